/*
 * Resolves a consumable's texts through one fixed table. Each public function finds its entry with
 * Find, then returns a key from it or a localized text, and the texts with figures take them from
 * the common data. A lookup that fails at either stage is logged and gives an empty string.
 */
#include "ui/shop/ConsumablesHelper.h"

#include "backend/BackendServices.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"

namespace Quorvane::ConsumablesHelper {

namespace {

constexpr std::string_view SpeedBuff = "speedBuff";
constexpr std::string_view Bomb = "bomb";

/// The static data knows a consumable by its name, and the shop by its alias.
struct Consumable {
    std::string_view name, alias;
    std::string_view nameKey, descriptionKey;
};

constexpr Consumable Consumables[] = {
    {SpeedBuff, "buff_speed", "bank_speed_buff", "bank_speed_buff_stats"},
    {"sailcloth", "repair_sail", "bank_repair_sail", "bank_repair_stats"},
    {"plank", "repair_hull", "bank_repair_hull", "bank_repair_stats"},
    {Bomb, Bomb, "bank_ammo_bombs_new", "bank_bombs_description"},
};

// Matches either column exactly, so "plank" and "repair_hull" give the same entry. The pointer
// leads into the constant table and stays valid.
const Consumable* Find(std::string_view kind) {
    for (const Consumable& consumable : Consumables) {
        if (kind == consumable.name || kind == consumable.alias) return &consumable;
    }
    Log::Error("No consumable of type {}", kind);
    return nullptr;
}

std::string WithFigures(std::string_view key, const Consumable& consumable) {
    for (const auto& resource : BackendServices::CommonData().Resources.Consumables) {
        // A substring match: the first resource whose name contains the table's name supplies the
        // figures.
        if (Strings::Contains(resource.Name, consumable.name)) return Loc(key, resource.Amount, resource.Duration);
    }
    Log::Error("cant find consumable of type {} in App.CommonData.Resources.Consumables", consumable.name);
    return {};
}

}  // namespace

std::string GetNameKey(std::string_view kind) {
    const Consumable* consumable = Find(kind);
    return std::string(consumable ? consumable->nameKey : "");
}

std::string GetDescriptionKey(std::string_view kind) {
    const Consumable* consumable = Find(kind);
    return std::string(consumable ? consumable->descriptionKey : "");
}

std::string GetDescription(std::string_view kind) {
    const Consumable* consumable = Find(kind);
    if (!consumable) return {};
    // The bomb's text is localized without figures, so it needs no entry in the common data.
    if (consumable->name == Bomb) return Loc(consumable->descriptionKey);
    return WithFigures(consumable->descriptionKey, *consumable);
}

// Empty for bombs, a text with figures for the speed buff, and just the name for the two repair
// kinds.
std::string GetShortDescription(std::string_view kind) {
    const Consumable* consumable = Find(kind);
    if (!consumable || consumable->name == Bomb) return {};
    if (consumable->name == SpeedBuff) return WithFigures("speed_buff_short_desc", *consumable);
    return Loc(consumable->nameKey);
}

}  // namespace Quorvane::ConsumablesHelper
