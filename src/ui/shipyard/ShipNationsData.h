/*
 * Two tables turn a nation into her flag and her filter button. The value of `OriginCountry` is
 * the index into both, so their entries must stand in that enum's order.
 */
#pragma once

#include <iterator>

#include "presentation/views/Skins.h"
#include "presentation/views/ViewRecords.h"
#include "ui/framework/UIEnums.h"

/// What goes with each nation, by `OriginCountry`.
namespace Quorvane::ShipNationsData {

constexpr FlagType FlagsAccordance[] = {FlagType::UK,     FlagType::France, FlagType::StAndrews, FlagType::Netherlands,
                                        FlagType::Sweden, FlagType::Spain,  FlagType::USA,       FlagType::Pirate,
                                        FlagType::Undead, FlagType::Asia};

/// The shipyard's filter buttons.
constexpr UIEnums CountryToButton[] = {UIEnums::UIShipYard_Britain, UIEnums::UIShipYard_France,
                                       UIEnums::UIShipYard_Russia,  UIEnums::UIShipYard_Netherlands,
                                       UIEnums::UIShipYard_Sweden,  UIEnums::UIShipYard_Spain,
                                       UIEnums::UIShipYard_Usa,     UIEnums::UIShipYard_Pirate,
                                       UIEnums::UIShipYard_Undead,  UIEnums::UIShipYard_Asia};

// Relies on `Asia` being the last nation: her value 9 gives 10. A nation added after her needs
// this line changed as well.
constexpr size_t Countries = static_cast<size_t>(OriginCountry::Asia) + 1;
// Catches a missing or extra entry when compiling, but not two entries that have changed places.
static_assert(std::size(FlagsAccordance) == Countries && std::size(CountryToButton) == Countries,
              "one entry for each nation");

}  // namespace Quorvane::ShipNationsData
