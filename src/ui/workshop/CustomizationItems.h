#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "presentation/views/Skins.h"

namespace Moravel::Models {
struct MoneyPrice;
struct ShipSkinsData;
struct SkinItemData;
struct SkinReward;
}  // namespace Moravel::Models

// The sail skins and flags of the customisation tab, and the tables that turn the static data's names into ours.
namespace Quorvane {

namespace SkinsUIMapper {

/// What a sail skin changes. The numbers index icon tables and info rows.
enum class SailsEffectsMap { Range, Reload, Damage, Health, Durability, MaxSpeed, TurnTime, MAX_VALUE };
/// What a flag changes.
enum class FlagsEffectsMap { Exp, Money, MAX_VALUE };

inline constexpr char DEFAULT_SKIN_NAME[] = "Default";
inline constexpr char CONQUISTADOR_SKIN_NAME[] = "Conquistador";
inline constexpr char DEMOCRACY_SKIN_NAME[] = "Democracy";
inline constexpr char DEMON_SKIN_NAME[] = "Demon";
inline constexpr char DRAGON_SKIN_NAME[] = "Dragon";
inline constexpr char LILY_SKIN_NAME[] = "Lily";
inline constexpr char NEPTUNE_SKIN_NAME[] = "Neptune";
inline constexpr char OCTOPUS_SKIN_NAME[] = "Octopus";
inline constexpr char PHOENIX_SKIN_NAME[] = "Phoenix";
inline constexpr char PIRATE_SKIN_NAME[] = "Pirate";
inline constexpr char ROYAL_SKIN_NAME[] = "Royal";
inline constexpr char SPADES_SKIN_NAME[] = "Spades";
inline constexpr char TEMPLAR_SKIN_NAME[] = "Templar";

/// By price: 1, -1 or 0.
int SkinDataComparer(const auto& a, const auto& b) {
    return (a.Price > b.Price) - (a.Price < b.Price);
}
/// Exact and case-sensitive; anything else is `MAX_VALUE`.
SailsEffectsMap GetSailsEffectKindId(std::string_view kind);
/// A template name of the effects data; anything else is `MaxSkin`.
SailsSkinType GetSailsEffectNameId(std::string_view templateName);
FlagsEffectsMap GetFlagEffectKindId(std::string_view kind);

}  // namespace SkinsUIMapper

/// One entry of the customisation strip: a sail skin or a flag that the ship on view can wear.
class IUICustomizationElementContent {
public:
    virtual ~IUICustomizationElementContent() = default;

    int SortKey = 0;
    /// Selected in its sub-tab.
    bool IsChosen = false;
    /// Fitted to the ship.
    bool IsSet = false;
    /// Owned, or free.
    bool IsBought = false;
    int Price = 0;
    /// The position in the ship's list of the skins data: what a purchase names.
    int BdIndex = 0;
    /// The position in the effects data: what the ship stores, and what fitting names.
    int EffectIndex = 0;
};

struct SailsEffectSimpleData {
    SkinsUIMapper::SailsEffectsMap Kind{};
    /// A share: 0.25 is a quarter more.
    float Value = 0;
};

struct FlagsEffectSimpleData {
    SkinsUIMapper::FlagsEffectsMap Kind{};
    float Value = 0;
};

struct SailsItemData final : IUICustomizationElementContent {
    SailsSkinType Name = SailsSkinType::Default;
    /// The non-zero effects in the data's order; none when the effect is not a group.
    std::optional<std::vector<SailsEffectSimpleData>> Effects;
};

struct FlagItemData final : IUICustomizationElementContent {
    /// The effects data's template name.
    std::string Name;
    std::optional<FlagsEffectSimpleData> Effect;
};

/// Builds the entries of the strip from the static data and the ship on view. Keeps nothing.
class UIWorkshopCustomizationHelper {
public:
    /// Throws for a price that is not money.
    SailsItemData GetSailsUIItemData(const Models::ShipDummy& currentShip, const Models::SkinItemData& item,
                                     int index) const;
    FlagItemData GetFlagsUIITemData(const Models::ShipDummy& currentShip, const Models::SkinItemData& item,
                                    int index) const;

    void SetCurrencyAndPrice(IUICustomizationElementContent& content, const Models::MoneyPrice* moneyPrice,
                             const Models::SkinItemData& item) const;
    void SetEffectsForSails(SailsItemData& content, const Models::SkinReward& reward) const;
    void SetEffectsForFlags(FlagItemData& content, const Models::SkinReward& reward) const;
};

}  // namespace Quorvane
