/*
 * Fills one ViewData with fixed looks: colours, sprite names, chest stages, camera shakes and
 * window names. Lay calls the helpers in turn, and they all write to the same object; the chest
 * icons also depend on what Sprites holds at that moment. Lists grown with push_back, such as ship
 * types, ranks, flags and chests, would hold doubled entries if Lay ran twice on one object,
 * whereas assigned fields would just be overwritten.
 */
#include "content/ViewDataTemplate.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "content/ViewAssets.h"
#include "content/sounds/Sounds.h"
#include "model/Names.h"
#include "model/data/Awards.h"
#include "platform/widgets/Sprites.h"
#include "presentation/cameras/CameraShakeEffects.h"
#include "ui/theme/Palette.h"

namespace Quorvane {
namespace {

namespace Colors = Theme::Colors;

void FillColors(ViewData& views) {
    // The dark hull and sail shades are derived from the base colours by this factor, so a change
    // to Ally, Enemy or Sails carries over to its dark variant.
    constexpr float Dark = 0.4f;
    const Color enemySails = Color::Hex(0xf6c9a8);
    views.teamColor = views.teamShipIndicatorCategoryColor = views.teamShipIndicatorHullColor = Colors::Ally;
    views.teamShipIndicatorHullDarkColor = Colors::Ally.Scaled(Dark);
    views.teamShipIndicatorSailColor = Colors::Sails;
    views.teamShipIndicatorSailDarkColor = Colors::Sails.Scaled(Dark);
    views.enemyColor = views.enemyShipIndicatorCategoryColor = views.enemyShipIndicatorHullColor = Colors::Enemy;
    views.enemyShipIndicatorHullDarkColor = Colors::Enemy.Scaled(Dark);
    views.enemyShipIndicatorSailColor = enemySails;
    views.enemyShipIndicatorSailDarkColor = enemySails.Scaled(Dark);
    views.teamDeadColor = Color::Hex(0x227265, 0.6f);
    views.enemyDeadColor = Color::Hex(0x842d22, 0.6f);
}

void FillShipMarks(ViewData& views) {
    constexpr int HighestRank = 5;
    // The last is the tutorial's class.
    for (const Sprite mark : {"ship_light", "ship_medium", "ship_heavy", "ship_light"})
        views.shipTypes.push_back({mark, mark, mark});
    // Counting from 0 makes the position equal to the rank: positions 0 and 1 both hold rank_1,
    // and position 5 holds rank_5, six entries in all.
    for (int rank = 0; rank <= HighestRank; ++rank) views.ranks.push_back(Format("rank_{0}", std::max(rank, 1)));
    for (const OriginCountry country : EnumValues<OriginCountry>()) {
        if (country != OriginCountry::NoCountry)
            views.NationFlagsPortUI.push_back("flag_" + Strings::ToLower(EnumName(country)));
    }
    views.commonSprite = "card";
    views.premiumSprite = "card_premium";
    views.exoticSprite = "card_exotic";
    // Reads the two sprite names back from the registry, so it must come after they are assigned
    // above.
    views.ShipRarityColors = {Colors::Parchment, Colors::Gold, views.commonSprite, views.premiumSprite};
}

/// A stage of opening without a picture of its own, "gold_chest_2", shows the closed chest.
void FillChests(ViewData& views, const Sprites& sprites) {
    constexpr int OpeningStages = 3;
    using namespace Models::ChestsKinds;
    for (const std::string kind : {Bronze, Silver, Gold, Vip}) {
        const std::string closed = kind + "_chest";
        ChestUIStates states{"chest_" + kind, {closed}};
        // Each stage adds exactly one icon, whether or not its picture exists, so later stages
        // keep their positions. With only gold_chest_1 and gold_chest_3 present, the three added
        // are gold_chest_1, gold_chest and gold_chest_3.
        for (int stage = 1; stage <= OpeningStages; ++stage) {
            const std::string opening = Format("{0}_{1}", closed, stage);
            states.icon.push_back(sprites.Has(opening) ? opening : closed);
        }
        views.chestUIStates.push_back(std::move(states));
    }
}

void FillCameraShakes(ViewData& views) {
    views.cameraShakeEffects = std::make_shared<CameraShakeEffects>(CameraShakeEffects{
        .ShipBallShoot = {.Magnitude = 0.25f, .Roughness = 9, .FadeOutTime = 0.3f},
        .ShipCollide = {.Magnitude = 1.2f, .Roughness = 5, .FadeInTime = 0.05f, .FadeOutTime = 0.9f},
        .ShipLightDamageReceived = {.Magnitude = 0.4f, .Roughness = 8, .FadeOutTime = 0.35f},
        .ShipHeavyDamageReceived = {.Magnitude = 0.9f, .Roughness = 7, .FadeOutTime = 0.6f},
    });
}

}  // namespace

void Lay(ViewData& views, Node& root) {
    FillColors(views);
    FillShipMarks(views);
    // The fallback to the closed chest is decided here, once: a chest picture registered after
    // this call does not replace it.
    FillChests(views, root.GetEngine().Get<Sprites>());
    views.ratingPlaceIcons = {"place_1", "place_2", "place_3"};
    views.ShipCharIconsCustomize = {"range", "reload", "damage", "hull", "sail", "speed", "wheel"};
    views.PlayerCharIconsCustomize = {"experience", "silver"};
    FillViewAssets(views);
    FillCameraShakes(views);
    FillSoundAssets(views);
    views.offers = {{OfferWindowType::Money, "MoneyOfferWindow"},
                    {OfferWindowType::Consumable, "ConsumablesOfferWindow"},
                    {OfferWindowType::SilverGold, "SilverGoldOfferWindow"},
                    {OfferWindowType::Ship, "ShipOfferWindow"},
                    {OfferWindowType::ShipAndMoney, "ShipAndMoneyOffer"}};
    views.daily = {{Models::DailyViewType::Seven, "Daily/DailySevenPopup"},
                   {Models::DailyViewType::Thirty, "Daily/UIDailyPopup"}};
}

}  // namespace Quorvane
