#pragma once

namespace Quorvane {

/// The section of the workshop on view.
enum class WorkshopMode { None, Selection, CannonUpgrade, ShipUpgrade, Customisation };

/// A ship's part, or another tab of the workshop.
enum class WorkshopTab { Hull, Sail, Wheel, Cannon, Falconet, Customization, Unknown };

/// The four guns that the workshop offers.
enum class WorkshopCannonType { NormalCannon, PremiumCannon, NormalFalconet, PremiumFalconet };

}  // namespace Quorvane
