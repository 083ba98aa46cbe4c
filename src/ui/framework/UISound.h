#pragma once

#include <string_view>

namespace Quorvane {

namespace UISound {

/// Posts a sound event such as "UI_ClickBack" on the UI root.
void Post(std::string_view event);

}  // namespace UISound

}  // namespace Quorvane
