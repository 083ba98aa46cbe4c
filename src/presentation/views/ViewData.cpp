/*
 * Answers what picture, colour, template or path belongs to a ship, flag, gun, rank or offer.
 * OnSpawn checks that names are unique and spawns the balls and guns ahead of use; after that the
 * methods are mostly plain lookups in lists or among the sprites. A missing picture or path gives
 * an empty value, while a missing gun or an unknown ball type throws.
 */
#include "presentation/views/ViewData.h"

#include <algorithm>
#include <set>

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/boot/Boot.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Sprites.h"

namespace Quorvane {
namespace {

constexpr char DefaultShipTemplate[] = "Corvette_01";
// Premium ships of rank 4 get the premium background, those of rank 5 and above the exotic one.
constexpr int FirstExoticRank = 5;

// A linear search in which the first match wins. The pointer leads into the list itself, so it is
// valid only until that list changes.
template <class Record, class Key>
const Record* FindBy(const std::vector<Record>& records, Key Record::* field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

// Takes either a member pointer or a function, through std::invoke. Two records with empty names
// count as duplicates too.
template <class Record, class NameOf>
void RequireUnique(const std::vector<Record>& records, NameOf nameOf) {
    std::set<std::string> names;
    for (const Record& record : records) {
        const std::string& name = std::invoke(nameOf, record);
        if (!names.insert(name).second) throw std::logic_error(Format("View Data Duplicated Name \"{0}\"", name));
    }
}

// An index outside the list gives an empty sprite, so callers can pass numbers from the data
// unchecked.
Sprite SpriteAt(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite{};
}

// An unknown ship gives an empty name, which OrDefaultShip then replaces. ShipIcon for such an id
// therefore looks up "Corvette_01_icon".
std::string TemplateOf(int shipId) {
    const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipId);
    return ship ? ship->Template : std::string();
}

std::string OrDefaultShip(const std::string& shipTemplate) {
    return shipTemplate.empty() ? DefaultShipTemplate : shipTemplate;
}

void LogMissingIcon(const std::string& name) {
    Log::Error("ViewData: Named Icon Not Found: \"{}\"", name);
}

}  // namespace

void ViewData::OnSpawn() {
    // Comes first, so that a duplicate name throws before anything is spawned.
    CheckNames();
    for (const ObjectTemplate& ball : {ballNormal, ballChain, ballBomb, ballSupport}) {
        // A ball template may be left unset and is then skipped.
        if (ball) Boot::PreSpawn(ball);
    }
    for (const GunViewData& gun : guns) Boot::PreSpawn(gun.view);
    WarmUpEffects();
}

void ViewData::CheckNames() const {
    // Guns must differ in the name of their template as well as in their own name, which is the
    // one GunTemplate searches by.
    RequireUnique(guns, [](const GunViewData& gun) { return gun.view.name; });
    RequireUnique(guns, &GunViewData::name);
    RequireUnique(namedIcons, &NamedIcon::name);
    RequireUnique(chestUIStates, &ChestUIStates::name);
}

Sprite ViewData::ShipIcon(const std::string& shipTemplate) const {
    return FindIconByName(OrDefaultShip(shipTemplate) + "_icon");
}

Sprite ViewData::ShipIcon(int shipId) const {
    return ShipIcon(TemplateOf(shipId));
}

Sprite ViewData::ShipSpecialIcon(const std::string& shipTemplate) const {
    const Sprite special = FindIconByName(OrDefaultShip(shipTemplate) + "_Item");
    // Ships without an "_Item" picture fall back to their ordinary icon.
    return special ? special : ShipIcon(shipTemplate);
}

Sprite ViewData::ShipSpecialIcon(int shipId) const {
    return ShipSpecialIcon(TemplateOf(shipId));
}

// Unlike ShipIcon, this does not put the default ship in place of an empty name, so a gap in the
// data shows up as false and a log entry.
bool ViewData::CheckShipIconAvailable(const std::string& shipTemplate) const {
    const std::string name = shipTemplate + "_icon";
    if (FindIconByName(name)) return true;
    Log::Error("There is no sprite with name {} in shipsHD!", name);
    return false;
}

bool ViewData::CanShowShip(const std::string& shipTemplate) const {
    const Templates& templates = GetEngine().GetTemplates();
    // The menu name must keep the form that ShipViewData::MenuTemplatePath builds, or ships would
    // be hidden although their model exists. Only a missing icon is logged here; a missing
    // template just gives false.
    return CheckShipIconAvailable(shipTemplate) && templates.Has(shipTemplate) &&
           templates.Has("Menu/" + shipTemplate + "_Menu");
}

Sprite ViewData::GetBackground(int shipId) const {
    const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipId);
    // Rank plays no part for ships that are not premium, and an unknown ship gets the common
    // background as well.
    if (!ship || !ship->Premium) return commonSprite;
    return ship->Rank < FirstExoticRank ? premiumSprite : exoticSprite;
}

std::string ViewData::GetShipNameFromID(int shipID) const {
    const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipID);
    return ship ? ship->Name : std::string();
}

Sprite ViewData::GetNationFlag(OriginCountry country) const {
    // The enum value is the position in the list, so the order of the flags has to follow
    // OriginCountry. NationId is used in the same way below.
    return SpriteAt(NationFlagsPortUI, static_cast<int>(country));
}

Sprite ViewData::GetNationFlagFromID(int shipID) const {
    const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipID);
    return ship ? SpriteAt(NationFlagsPortUI, ship->NationId) : Sprite{};
}

Sprite ViewData::RankIcon(int rank) const {
    // Ranks past either end take the nearest icon: with 8 icons, rank 12 shows the one at index 7
    // and rank -1 the one at index 0.
    return SpriteAt(ranks, Math::Clamp(rank, 0, static_cast<int>(ranks.size()) - 1));
}

std::string ViewData::RankToString(int rank) const {
    return Utils::ArabicNumToRomanText(rank);
}

Sprite ViewData::GetRatingPlace(int index) const {
    return SpriteAt(ratingPlaceIcons, index);
}

Sprite ViewData::FindIconByName(const std::string& iconName) const {
    return GetEngine().Get<Sprites>().Find(iconName);
}

Sprite ViewData::GetNamedIcon(const std::string& name) const {
    const NamedIcon* named = FindBy(namedIcons, &NamedIcon::name, name);
    // An entry in namedIcons wins over a sprite of the same name, even if its icon is empty; the
    // sprites are searched only when there is no entry.
    const Sprite icon = named ? named->icon : FindIconByName(name);
    if (!icon) LogMissingIcon(name);
    return icon;
}

std::vector<Sprite> ViewData::GetChestUIStates(const std::string& name) const {
    if (const ChestUIStates* states = FindBy(chestUIStates, &ChestUIStates::name, name)) return states->icon;
    LogMissingIcon(name);
    return {};
}

const SkinUIData& ViewData::GetSkin(SailsSkinType type) const {
    // The skin's data is built from its type on the first request and kept for later ones.
    return _skins.try_emplace(type, type).first->second;
}

const FlagsViewData* ViewData::GetViewDataOfFlagType(FlagType flag) const {
    return FindBy(flagsViewDatas, &FlagsViewData::FlagType, flag);
}

void ViewData::FillMaterialFlag(Material& material, FlagType flag) const {
    const FlagsViewData* view = GetViewDataOfFlagType(flag);
    // A flag without an entry or without a picture leaves the material with the texture it had.
    const auto source = view ? GetEngine().Get<Sprites>().SourceOf(view->FlagSprite) : nullptr;
    if (source) material.SetMainTexture(source->texture);
}

bool ViewData::TryFillImageFlag(Image& image, FlagType flag) const {
    const FlagsViewData* view = GetViewDataOfFlagType(flag);
    if (view) image.SetSprite(view->FlagSprite);
    // The answer tells whether the flag has an entry. When it is false, the image has not been
    // touched.
    return view != nullptr;
}

std::string ViewData::GetPathToOffer(OfferWindowType type) const {
    const OfferViewData* view = FindBy(offers, &OfferViewData::windowType, type);
    return view ? view->templatePath : std::string();
}

std::string ViewData::GetPathToDaily(Models::DailyViewType type) const {
    const DailyViewData* view = FindBy(daily, &DailyViewData::windowType, type);
    return view ? view->templatePath : std::string();
}

Color ViewData::TeamOrEnemyIndicatorCategoryColor(bool enemy) const {
    return enemy ? enemyShipIndicatorCategoryColor : teamShipIndicatorCategoryColor;
}

Color ViewData::TeamOrEnemyIndicatorHullColor(bool enemy, bool dark) const {
    if (enemy) return dark ? enemyShipIndicatorHullDarkColor : enemyShipIndicatorHullColor;
    return dark ? teamShipIndicatorHullDarkColor : teamShipIndicatorHullColor;
}

Color ViewData::TeamOrEnemyIndicatorSailColor(bool enemy, bool dark) const {
    if (enemy) return dark ? enemyShipIndicatorSailDarkColor : enemyShipIndicatorSailColor;
    return dark ? teamShipIndicatorSailDarkColor : teamShipIndicatorSailColor;
}

const ObjectTemplate& ViewData::GunTemplate(const std::string& name) const {
    const GunViewData* gun = FindBy(guns, &GunViewData::name, name);
    if (!gun) throw std::out_of_range(Format("Gun View \"{0}\" Not Found", name));
    return gun->view;
}

// A new ball type needs a case here and a place in the list in OnSpawn. The template returned may
// be unset, as OnSpawn allows for that.
const ObjectTemplate& ViewData::BallTemplate(Contracts::CannonballType type) const {
    switch (type) {
        case Contracts::CannonballType::Support: return ballSupport;
        case Contracts::CannonballType::Normal: return ballNormal;
        case Contracts::CannonballType::Chain: return ballChain;
        case Contracts::CannonballType::Bomb: return ballBomb;
        default: throw std::invalid_argument(Format("Unsupported Ball Type \"{0}\"", type));
    }
}

}  // namespace Quorvane
