#pragma once

#include <optional>

#include "core/boot/TermsOfUseRequest.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

/// The first scene's request to accept the terms of use.
class UIRequestGDPR : public TermsOfUseRequest {
public:
    // Set by the layout.
    Ref<Button> termsOfUseButton;
    Ref<Button> acceptButton;
    std::string termsUrlLocKey = "gdpr_link_href";

    /// Opens a link as a language gives it: a web address, or a document that the game ships, named from its assets
    /// folder. Answers the address or file handed to the desktop, or nothing for a link that is refused.
    static std::optional<std::string> OpenPage(const std::string& link);
    /// Opens a link as `OpenPage` does. Where the desktop has nothing that opens links, gives the player's words for
    /// where its page is, those of `keys` + "_no_viewer" with the page's place as {0} and `name` as {1}; empty
    /// otherwise, and for a link that is refused.
    static std::string OpenLink(const std::string& link, const std::string& keys, const std::string& name = {});
    /// The player's words for a page at `where` that was handed to the desktop, as `OpenLink` gives them.
    static std::string PlaceOf(const std::string& where, const std::string& keys, const std::string& name = {});
    /// Opens the game's page in the store; where nothing opens links, tells the player in the dialog window where it
    /// is, in the words of `keys` as `OpenLink` takes them. Says nothing when the desktop refused the page.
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
