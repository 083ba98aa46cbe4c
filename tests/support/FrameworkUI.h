#pragma once

#include <string>
#include <vector>

#include "game/App.h"
#include "platform/audio/AudioEngine.h"
#include "presentation/views/ViewData.h"
#include "support/BootedGame.h"
#include "support/LayoutFaults.h"
#include "support/Pointer.h"
#include "ui/UITemplates.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

/// A booted game with the UI root and its services, but none of the screens: make the one under test with `Boot`.
class FrameworkUI : public BootedGame {
public:
    explicit FrameworkUI(glm::ivec2 windowSize = {1280, 720}) : BootedGame(windowSize) {
        using namespace Quorvane;
        RegisterUITemplates(engine.GetTemplates());
        App::Make<UIManager>();
        App::Provide<ViewData>(Boot::Transform().Add<ViewData>());
        App::Provide<ICameraScreen>(
            App::Provide<UIRoot>(engine.Instantiate("UIRoot", &Boot::Canvas()).Require<UIRoot>()));
        App::Make<PopupWindowService>(*App::UI().TopContent);
        _listening = engine.Get<AudioEngine>().Posted.Subscribe(
            [this](std::string_view name, Node&) { sounds.emplace_back(name); });
        Play(0.1);
    }

    void PressBack() {
        engine.Get<Platform::Input>().InjectKey(Platform::Key::Escape, true);
        engine.Get<Platform::Input>().InjectKey(Platform::Key::Escape, false);
        DeliverInput(engine);
    }

    void Type(std::string text) {
        engine.Get<Platform::Input>().InjectText(std::move(text));
        DeliverInput(engine);
    }

    /// The visible texts, from back to front.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& widget : engine.Get<Platform::Widgets>().Visible()) {
            if (!widget.text.empty()) texts.push_back(widget.text);
        }
        return texts;
    }

    /// The sound events posted so far.
    std::vector<std::string> sounds;

private:
    Subscription _listening;
};
