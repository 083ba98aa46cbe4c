#pragma once

namespace Quorvane {

/// A ship's part, or another tab of the workshop.
enum class WorkshopTab { Hull, Sail, Wheel, Cannon, Falconet, Customization, Unknown };

/// The four guns that the workshop offers.
enum class WorkshopCannonType { NormalCannon, PremiumCannon, NormalFalconet, PremiumFalconet };

}  // namespace Quorvane
