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

    /// Opens the terms' link as a language gives it: a web address, or a document that the game ships, named from
    /// its assets folder. Gives the player's words for where the terms are, since no page may open and the game may
    /// never know it; empty for a link that is refused.
    static std::string OpenLink(const std::string& link);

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
