#pragma once

#include <initializer_list>
#include <string_view>

#include "ui/theme/Made.h"

namespace Quorvane::Theme {

// A tab, a choice and a card toggle join the nearest `ToggleGroup` above them, if there is one.

/// A row that holds tabs.
Made<ToggleGroup> Tabs(Parent parent);
Made<Toggle> Tab(Parent parent, std::string_view key, Sprite icon = {});
/// A round mark with a label: one of several.
Made<Toggle> Choice(Parent parent, std::string_view key = {});
/// A card with a gold frame while it is on. Put its content in it.
Made<Toggle> CardToggle(Parent parent);
/// The same on a node of the caller's, such as a template's root. It joins no group by itself.
Made<Toggle> AsCardToggle(Node& node);

Made<Toggle> Checkbox(Parent parent, std::string_view key = {});
/// A label at the left and an on/off switch at the right.
Made<Toggle> Switch(Parent parent, std::string_view key = {});

/// From 0 to 1 until its limits are set.
Made<Platform::Slider> Slider(Parent parent);

/// A slider of whole steps, one for each key, with the name of each step under its stop. A press on a name is a
/// press on the slider there, so the names choose the step as the knob does; `stops` holds a choice per step that
/// only shows it (they take no pointer), to be lit by the caller.
struct SteppedSliderParts {
    Made<Platform::Slider> slider;
    Made<Node> stops;
};
SteppedSliderParts SteppedSlider(Parent parent, std::initializer_list<std::string_view> keys);

struct InputOptions {
    std::string_view placeholderKey;
    int lines = 1;
    std::size_t characterLimit = 0;
    bool password = false;
};
Made<InputField> TextInput(Parent parent, const InputOptions& options = {});

}  // namespace Quorvane::Theme
