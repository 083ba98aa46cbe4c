#pragma once

#include "core/Game.h"

namespace Quorvane {

/// "ThemeGallery" shows every themed widget, and "IconGallery" every common icon with its name.
void RegisterThemeTemplates(Templates& templates);

}  // namespace Quorvane
