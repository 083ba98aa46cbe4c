#pragma once

// The kit that every screen is put together from; docs/ui.md shows how. A `key` is a key of the string table: leave it
// out for a text that the screen's code sets.

#include "ui/theme/Buttons.h"
#include "ui/theme/Containers.h"
#include "ui/theme/Controls.h"
#include "ui/theme/Displays.h"
#include "ui/theme/Windows.h"
