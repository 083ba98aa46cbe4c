#pragma once

namespace Quorvane {

/// Marks a class whose objects travel on the `Messenger`. Fill one by name: `QualityChanged{.quality = 2}`.
struct IMessage {};

}  // namespace Quorvane
