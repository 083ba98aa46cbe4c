/*
 * Draws one ship for the main menu in two forms, a selectable card and a panel of figures. Each
 * class keeps the ship id given to Init, and its Refresh reads the data for that id again, also
 * when the language changes. Ownership decides the main split in both: an owned ship shows its
 * upgrade level, while one not owned is measured against the shipyard's level. Choices travel
 * outwards as events carrying the ship id, ItemToggled from the card and FavoriteChanged from the
 * panel.
 */
#include "ui/port/UIMainMenuShipItem.h"

#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/rules/Effect.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

namespace {

// Upgrade levels are asked for only when the ship is owned. No level and level zero both give the
// plain name, while level 3 appends a lime +3.
std::string NameWithLevel(int shipId, const std::string& name) {
    const auto level = BackendServices::Backend().HasShip(shipId)
                           ? BackendServices::Backend().TotalUpgradeLevels(shipId)
                           : std::nullopt;
    return level.value_or(0) > 0 ? Format(UIMainMenuShipItem::SHIP_NAME_UPGRADED_FORMAT, name, *level)
                                 : Format(UIMainMenuShipItem::SHIP_NAME_FORMAT, name);
}

/// Halves go to the even neighbour, at `decimals` places.
std::string RoundedEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Scaling moves the wanted decimals before the point, where nearbyint rounds them under the
    // default rounding mode. At one decimal, 12.25 becomes 122.5, then 122, and prints as 12.2; at
    // none, 2.5 prints as 2 and 3.5 as 4.
    const double rounded = std::nearbyint(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded, decimals);
}

}  // namespace

// The card

void UIMainMenuShipItem::OnStart() {
    if (!itemToggle) itemToggle = GetNode().Require<Toggle>();
}

void UIMainMenuShipItem::OnDestroy() {
    if (Boot::Exists()) Boot::Localization().OnChanged.RemoveAll(*this);
}

void UIMainMenuShipItem::Init(int id) {
    shipId = id;
    // Looked up here as well as in OnStart, so Init does not depend on OnStart having run.
    if (!itemToggle) itemToggle = GetNode().Require<Toggle>();
    // Drops every listener on the toggle, so a card given another ship does not report twice.
    itemToggle->ValueChanged.Clear();
    // Marks the player's current ship without notifying, so filling the cards does not look like a
    // selection.
    itemToggle->SetIsOnWithoutNotify(BackendServices::Backend().Player().CurrentShip == id);
    itemToggle->ValueChanged.Add(*this, [this](bool on) {
        // Only switching on is reported; the card that loses the selection stays silent.
        if (on) ItemToggled.Raise(shipId);
    });
    Refresh();
    // Removing before adding keeps one language subscription however often Init runs.
    Boot::Localization().OnChanged.RemoveAll(*this);
    Boot::Localization().OnChanged.Add(*this, [this] { Refresh(); });
}

// Goes through the notifying setter, unlike Init, so switching the card on this way can raise
// ItemToggled.
void UIMainMenuShipItem::ForceToggle(bool makeOn) {
    if (itemToggle) itemToggle->SetIsOn(makeOn);
}

void UIMainMenuShipItem::RefreshStar() {
    SetVisible(favoritedIcon, BackendServices::Backend().IsShipFavorited(shipId));
}

void UIMainMenuShipItem::Refresh() {
    const auto* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    // For an unknown ship the card keeps whatever it showed before.
    if (!data) return;
    // Premium ships get one of two backs, split by rank: rank 5 shows the first and rank 4 the
    // second. Other ships show neither.
    SetVisible(premiumPremiumBack, data->Premium && data->Rank > 4);
    SetVisible(premiumExoticBack, data->Premium && data->Rank <= 4);

    const NewUIShipYard* shipyard = UIServices::UI().NewUiShipYard.Get();
    // The -1 stand for a missing shipyard and never reach the texts, because the level check below
    // returns first in that case.
    const int needed = shipyard ? shipyard->GetTotalNeededSparePartFromId(shipId) : -1;
    const int collected = shipyard ? shipyard->GetCurrentSparePartFromId(shipId) : -1;

    nameOfShip->SetText(NameWithLevel(shipId, data->Name));
    RefreshStar();
    SetVisible(nationFlag, data->NationId != -1);
    if (data->NationId != -1) nationFlag->SetSprite(PresentationServices::ViewData().GetNationFlagFromID(shipId));
    shipImage->SetSprite(PresentationServices::ViewData().ShipIcon(shipId));
    shipRankText->SetText(PresentationServices::ViewData().RankToString(data->Rank));
    shipClassImage->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);

    // Back to the plain look of an owned ship, since the card may have shown a locked or
    // unfinished one before. The branches below switch on only what they need.
    for (const auto& mark : {shipyardLockImage, newShipIcon}) SetVisible(mark, false);
    SetVisible(shipyardLockLevelText, false);
    for (const auto& part : {shardsPrice, progressHighlight}) SetVisible(part, false);
    SetVisible(backFrameAvailable, true);
    if (BackendServices::Backend().HasShip(shipId)) return;

    const auto current = shipyard ? shipyard->GetCurrentShipyardLevel() : std::nullopt;
    const auto required = shipyard ? shipyard->GetRequiredShipyardLevel(shipId) : std::nullopt;
    // Without both levels neither the lock nor the price can be chosen, so the card keeps the
    // plain look set above.
    if (!current || !required) {
        return Log::Warning("Nulls encountered! Ship {} id {}: curShipyardLvl = {}, requiredShipyardLevel = {}",
                            data->Name, shipId, current ? std::to_string(*current) : "null",
                            required ? std::to_string(*required) : "null");
    }
    // An equal level is enough. With 100 parts needed, 0 gathered shows the new ship icon and a
    // bare 0, 30 shows 30 / 100, and 100 leaves only the highlight.
    if (*current >= *required) {
        SetVisible(progressHighlight, true);
        if (collected < 1) {
            SetVisible(shardsPrice, true);
            SetVisible(newShipIcon, true);
            shardsPriceValueText->SetText(Format(SHIP_FRESH_PRICE_FORMAT, collected));
        } else if (collected < needed) {
            SetVisible(shardsPrice, true);
            shardsPriceValueText->SetText(Format(SHIP_SHARD_PRICE_FORMAT, collected, needed));
        }
    } else {
        SetVisible(shipyardLockImage, true);
        SetVisible(shipyardLockLevelText, true);
        shipyardLockLevelText->SetText(Loc("main_header_level") + " " + std::to_string(*required));
        SetVisible(backFrameAvailable, false);
    }
}

// The figures

void UIMainMenuShipStats::OnStart() {
    UIServices::UIManager().Bind(favoriteButton, UIEnums::UIMainMenu_ShipStats_Favorite,
                                 [this] { FavoriteShip(true); });
    // Both buttons are bound under the same UI id, and the final 1 sets this binding apart from
    // the first.
    UIServices::UIManager().Bind(
        unFavoriteButton, UIEnums::UIMainMenu_ShipStats_Favorite, [this] { FavoriteShip(false); }, 1);
    Boot::Localization().OnChanged.Add(*this, [this] { Refresh(); });
}

void UIMainMenuShipStats::OnDestroy() {
    if (Boot::Exists()) Boot::Localization().OnChanged.RemoveAll(*this);
}

void UIMainMenuShipStats::Init(int id) {
    shipId = id;
    // Starts from an empty record so that no figures of the previous ship carry over.
    shipInfo = {};
    Refresh();
}

// Does nothing until Init has given a ship. The new state is stored and the buttons swapped before
// the event is raised, so listeners meet the finished change.
void UIMainMenuShipStats::FavoriteShip(bool value) {
    if (shipId == -1) return;
    Log::Info("Favoriting ship {} == {}", shipId, value ? "True" : "False");
    shipInfo.SetIsFavored(value);
    SetVisible(favoriteButton, !value);
    SetVisible(unFavoriteButton, value);
    FavoriteChanged.Raise(shipId);
}

void UIMainMenuShipStats::Refresh() {
    if (shipId == -1) return;
    shipInfo.SetShipForUI(shipId);
    const bool owned = BackendServices::Backend().HasShip(shipId);
    double hullBonus = 0, speedBonus = 0, rangeBonus = 0;
    const auto* data = BackendServices::CommonData().GetShipDataSafe(shipId);
    const Sprite classSprite = data ? PresentationServices::ViewData().ShipType(data->Category).right : Sprite{};
    const std::string upper = Strings::ToUpper(shipInfo.nameOfShip);
    if (owned) {
        const int skin = BackendServices::Backend().GetPlayerShip(shipId).Skin;
        const auto& skins = BackendServices::CommonData().EffectsData.Skins;
        // The skin index is checked against the list first, so an index below zero or past the end
        // means no bonus. Only a skin whose effect is an AndEffect contributes.
        const auto* combined = skin >= 0 && skin < static_cast<int>(skins.size())
                                   ? dynamic_cast<const Models::AndEffect*>(skins[skin].Effect.get())
                                   : nullptr;
        for (const auto& effect : combined ? combined->Effects : std::vector<Models::EffectPtr>{}) {
            const auto* ship = dynamic_cast<const Models::ShipEffect*>(effect.get());
            if (!ship || ship->Value == 0) continue;
            // The effect's value is a share of the base figure: 0.05 on a speed of 12 gives a
            // bonus of 0.6, and 12.6 is shown.
            if (ship->Kind == Models::ShipKindEffect::Health) hullBonus = ship->Value * shipInfo.hullStrenght;
            if (ship->Kind == Models::ShipKindEffect::MaxSpeed) speedBonus = ship->Value * shipInfo.maxSpeed;
            if (ship->Kind == Models::ShipKindEffect::Range)
                rangeBonus = ship->Value * shipInfo.distanceOfCurrentCannons;
        }
        // The name is put in capitals before the level is added, which leaves the colour tag as
        // written.
        nameOfShip->SetText(NameWithLevel(shipId, upper));
        const bool favorite = shipInfo.IsFavored();
        SetVisible(favoriteButton, !favorite);
        SetVisible(unFavoriteButton, favorite);
        shipClassIcon->SetSprite(classSprite);
    } else {
        unavailableShipName->SetText(upper);
        unavailableShipClassIcon->SetSprite(classSprite);
    }
    SetVisible(headerAvailable, owned);
    SetVisible(headerUnavailable, !owned);

    // Both footers start hidden and at most one comes back. An owned ship, or one whose levels are
    // unknown, shows neither.
    SetVisible(canBuildFooter, false);
    SetVisible(cannotBuildFooter, false);
    const NewUIShipYard* shipyard = UIServices::UI().NewUiShipYard.Get();
    const auto current = shipyard ? shipyard->GetCurrentShipyardLevel() : std::nullopt;
    const auto required = shipyard ? shipyard->GetRequiredShipyardLevel(shipId) : std::nullopt;
    if (!owned && current && required) {
        const bool tooLow = *current < *required;
        SetVisible(tooLow ? cannotBuildFooter : canBuildFooter, true);
        if (tooLow) requiredShipyardLevelText->SetText(Loc("main_menu_stats_cannot_build", *required));
    }

    // Bonuses are added before rounding, so a small one can still tip the shown digit. They stay
    // zero for a ship not owned. Firepower comes from its own calculation and gets no skin bonus
    // here.
    hullStrength->SetText(RoundedEven(shipInfo.hullStrenght + hullBonus, 0));
    dmg->SetText(fmt::format("{}", ShipParamsForUI::GetEffectiveFirepower(shipId)));
    speed->SetText(RoundedEven(shipInfo.maxSpeed + speedBonus, 1));
    mainCannonDistance->SetText(RoundedEven(shipInfo.distanceOfCurrentCannons + rangeBonus, 2));
}

}  // namespace Quorvane
