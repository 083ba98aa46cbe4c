#pragma once

#include <memory>
#include <utility>

#include "core/Services.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialHandler.h"

namespace Quorvane {

/// Puts a tutorial of the test's own in the place of the game's, under every type that the game hands it out as, so
/// that the screens read the same one that the test drives.
inline TutorialHandler& ReplaceTutorial(TutorialConfig config, TutorialHandler::StepFactory factory) {
    const auto made = std::make_shared<TutorialHandler>(std::move(config), std::move(factory));
    auto& services = Host().Get<Services>();
    services.Set(Services::IndexOf<TutorialHandler>(), made.get(), made, nullptr);
    services.Set(Services::IndexOf<ITutorialHandler>(), static_cast<ITutorialHandler*>(made.get()), made, nullptr);
    return *made;
}

}  // namespace Quorvane
