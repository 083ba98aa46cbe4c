#pragma once

#include "core/boot/TermsOfUseRequest.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The first scene's request to accept the terms of use.
class UIRequestGDPR : public TermsOfUseRequest {
public:
    // Set by the layout.
    Ref<Button> termsOfUseButton;
    Ref<Button> acceptButton;
    /// Shown once the terms' button is pressed: where the terms are.
    Ref<Text> termsPlace;
    std::string termsUrlLocKey = "gdpr_link_href";

    /// Opens a link as a language gives it: a web address, or a document that the game ships, named from its assets
    /// folder. Gives the player's words for where its page is, since no page may open and the game may never know
    /// it; empty for a link that is refused. The words are those of `keys` + "_opening" where the desktop has a
    /// viewer of links and `keys` + "_no_viewer" where it has none, with the page's place as {0} and `name` as {1}.
    static std::string OpenLink(const std::string& link, const std::string& keys = "gdpr_link",
                                const std::string& name = {});
    /// The player's words for a page at `where` that was handed to the desktop, as `OpenLink` gives them.
    static std::string PlaceOf(const std::string& where, const std::string& keys = "gdpr_link",
                               const std::string& name = {});
    /// Opens the game's page in the store and tells the player, in the dialog window, where it is, in the words of
    /// `keys` as `OpenLink` takes them; says nothing when the desktop refused the page.
    static void OpenStorePage(const std::string& keys);

protected:
    void OnCreate() override;

private:
    void OpenTerms() const;
};

/// Marks the picture behind the first scene's windows.
class UIBootstrapper : public Component {};

void Lay(UIRequestGDPR& window, Node& root);
void Lay(UIBootstrapper& splash, Node& root);

}  // namespace Quorvane
