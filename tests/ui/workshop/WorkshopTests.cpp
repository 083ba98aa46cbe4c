/*
 * Plays the workshop of a new player's only ship: upgrades of parts and guns, the look of sails
 * and flags, the compass dial, and the layout of the sections. Most tests open the workshop in
 * their fixture, start something through its own methods or a tap, and play until the ship's state
 * in the backend shows the result. The rules for prices, texts and table lookups are called
 * directly with made-up data instead. Where an upgrade has to end, the test moves the fixture's
 * clock rather than waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "core/boot/Boot.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRules.h"
#include "model/builders/ShipDummy.h"
#include "model/data/Shop.h"
#include "model/rules/Reward.h"
#include "platform/render/Display.h"
#include "support/LayoutFaults.h"
#include "support/Pointer.h"
#include "support/WholeGame.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/workshop/CompassAnimScript.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UICustomization.h"
#include "ui/workshop/UIShipPartUpgrade.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"
#include "ui/workshop/UpgradeRestrictionPopup.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopInfoPanels.h"

using namespace Quorvane;
using namespace Moravel::Models;
using SkinsUIMapper::SailsEffectsMap;
using testing::ElementsAre;
using testing::Field;
using testing::FloatEq;

namespace {

/// The port of a new player, whose first ship is id 0, with the workshop open on its selection.
struct WorkshopInPort : testing::Test, WholeGame {
    // A fatal failure in here keeps the test's body from running, so the tests may take an open
    // workshop for granted. The final play gives the workshop time to settle before it is looked
    // at.
    void SetUp() override {
        ASSERT_TRUE(LaunchToPort());
        ClosePopups();
        App::UI().ShowWorkshop();
        Play(1.5);
    }

    // These look the object up at each call instead of keeping it, so a condition that PlayUntil
    // repeats reads the current state.
    UIWorkshop& Workshop() { return *App::UI().Workshop; }
    const StateShip& Ship() { return App::Backend().GetPlayerShip(0); }
    int Gold() { return App::Backend().Player().Money.Gold; }

    // Starts the step from level 0 to level 1, whose price stands in the entry at index 1. It
    // returns once the backend's ship is upgrading, for at most 5 seconds; a failure here leaves
    // only this helper.
    void StartHullUpgrade() {
        const auto* price = Workshop().GetPartData(WorkshopTab::Hull).PartLevelsData.at(1)->Price->As<MoneyPrice>();
        Workshop().OnPartUpgradeStart(*price, WorkshopTab::Hull);
        ASSERT_TRUE(PlayUntil([&] { return Ship().Hull.IsUpgrading(App::PlayerData()); }, 5));
    }
};

// A fleet of one ship steps round to the same ship: both arrows answer and name her.
TEST_F(WorkshopInPort, TheShipStepperAnswersWithASingleShip) {
    ASSERT_EQ(App::Backend().Player().Ships.size(), 1U);
    UIWorkshopShipChangePanel& stepper = *Workshop().shipChangePanel;
    std::vector<int> shown;
    // Held in a variable until the end of the test, so that both taps are heard.
    const Subscription following = stepper.OnShipChange.Subscribe([&](int id) { shown.push_back(id); });
    Tap(*stepper.nextShipButton);
    Play(0.5);
    Tap(*stepper.prevShipButton);
    Play(0.5);
    // One event for each tap, both with id 0: a stepper that kept silent because the ship stays
    // the same would leave the list empty.
    EXPECT_THAT(shown, ElementsAre(0, 0));
    EXPECT_EQ(App::Backend().CurrentShip(), 0);
}

// Had the popup stayed open, its skip would have started the next level's upgrade and charged for it.
TEST_F(WorkshopInPort, TheRestrictionPopupClosesWhenTheCountdownEndsAndChargesNothing) {
    StartHullUpgrade();
    UpgradeRestrictionPopupData data;
    data.data = Workshop().GetPartData(WorkshopTab::Hull);
    data.stat = WorkshopTab::Hull;
    App::PopupWindowService().ShowPopup(Workshop().restrictionPopup, data, true);
    Play(0.5);
    ASSERT_NE(dynamic_cast<UpgradeRestrictionPopup*>(App::PopupWindowService().CurrentPopup()), nullptr);

    // Read after the upgrade has begun, so what the hull itself cost is already gone and any
    // difference later comes from the popup.
    const int gold = Gold();
    // Moves the clock by the whole upgrade time at once, then plays a little so that the countdown
    // notices and the level is raised.
    clock.Skip(TimeSpan::FromSeconds(data.data.PartLevelsData.at(1)->Upgradetime));
    Play(2.5);
    EXPECT_EQ(App::PopupWindowService().CurrentPopup(), nullptr);
    EXPECT_EQ(Gold(), gold);
    // Level 1 with no upgrade running shows both that the first step was completed and that no
    // second one began.
    EXPECT_EQ(Ship().Hull.Level, 1);
    EXPECT_FALSE(Ship().Hull.IsUpgrading(App::PlayerData()));
}

TEST_F(WorkshopInPort, ASkipCostsTheInstantPriceForTheShareOfTimeLeft) {
    HullLevelData next;
    next.Upgradetime = 600;
    next.Instant = std::make_shared<MoneyPrice>("gold", 10);
    // The price is the share of time left, rounded up: 301 of 600 seconds at 10 gold is 5.02 and
    // costs 6, while 300 costs exactly 5. An end that is already past, as with -20, costs nothing
    // rather than a negative sum.
    for (const auto& [left, price] : {std::pair(301, 6), {300, 5}, {0, 0}, {-20, 0}}) {
        PartLevelState state{.Level = 1, .Time = App::PlayerData().Now().AddSeconds(left)};
        EXPECT_EQ(PartUpgradeSkipPrice(state, next), price) << left << " s left";
    }
}

TEST_F(WorkshopInPort, TheCountdownDropsWholeDaysAfterTheFirst) {
    using T = TimeSpan;
    // Only the two largest units are shown and the rest is dropped, not rounded: the 20 minutes
    // vanish beside a day, the 7 seconds beside the hours. Seconds carry no unit and no leading
    // zero, hence "4min:5".
    EXPECT_EQ(PartUpgradeTimeText(T::FromDays(1) + T::FromHours(3) + T::FromMinutes(20)), "1d:3h");
    EXPECT_EQ(PartUpgradeTimeText(T::FromHours(3) + T::FromMinutes(20) + T::FromSeconds(7)), "3h:20min");
    EXPECT_EQ(PartUpgradeTimeText(T::FromMinutes(4) + T::FromSeconds(5)), "4min:5");
}

// A lost roll is paid for and answers success: only a raised level is a success for the player and the analytics.
TEST_F(WorkshopInPort, OnlyARaisedLevelCountsAsAWonGunUpgrade) {
    PlayerData& player = App::PlayerData();
    const UpgradeWeaponActionData data{0, "main", "ft36", "damage"};
    // The rule is applied straight to the player's data, and the last argument decides the roll,
    // so neither luck nor the backend takes part.
    const TransactionResult won = ActionRules::UpgradeWeapon(player, data, true);
    ASSERT_TRUE(won.Success);
    EXPECT_TRUE(WeaponUpgradeTook(won, 0, "main", "ft36", "damage"));
    // The same won transaction is asked about another characteristic: the answer has to depend on
    // which level was raised, not merely on success.
    EXPECT_FALSE(WeaponUpgradeTook(won, 0, "main", "ft36", "range"));

    // Read between the two rolls, so the drop below is the payment for the lost roll alone.
    const int silver = player.Player().Money.Silver;
    const TransactionResult lost = ActionRules::UpgradeWeapon(player, data, false);
    ASSERT_TRUE(lost.Success);
    EXPECT_FALSE(WeaponUpgradeTook(lost, 0, "main", "ft36", "damage"));
    EXPECT_LT(player.Player().Money.Silver, silver);
    // A transaction that was refused outright is no win either, and it has to be handled although
    // it brought no changes.
    EXPECT_FALSE(WeaponUpgradeTook(TransactionResult::Fail("Cant Pay the Price!"), 0, "main", "ft36", "damage"));
}

TEST_F(WorkshopInPort, AnUnboughtCalibreShowsItsPriceAndIsNotMounted) {
    Workshop().SetWorkShopMode(WorkshopMode::CannonUpgrade);
    Play(1);
    UICannonsUpgrade& guns = *Workshop().cannonsUpgrade;
    // Only the tab is switched, nothing is bought. The gun mounted on the ship therefore has to be
    // the same as before, which the check of Installed shows.
    guns.SetState(WorkshopCannonType::PremiumCannon);
    Play(1);
    const auto& info = *guns.cannonInfoPanel;
    EXPECT_TRUE(info.buyButton->GetNode().IsActiveInTree());
    EXPECT_FALSE(info.alreadyInstalledButton->IsActiveInTree());
    EXPECT_EQ(info.headerText->GetText(), "46-pounder");
    EXPECT_EQ(Ship().Main.Installed, "ft36");

    // Going back to the mounted calibre has to swap the two buttons again, so neither may keep its
    // state from the tab seen before.
    guns.SetState(WorkshopCannonType::NormalCannon);
    Play(1);
    EXPECT_FALSE(info.buyButton->GetNode().IsActiveInTree());
    EXPECT_TRUE(info.alreadyInstalledButton->IsActiveInTree());
}

// Bad data: a level below the first of a list of one. The bar shows the one level as the last, and reads no further.
TEST_F(WorkshopInPort, AGunCharacteristicOfOneLevelIsShownAsItsLastWhateverTheLevelSays) {
    Workshop().SetWorkShopMode(WorkshopMode::CannonUpgrade);
    Play(1);
    auto& bars = Workshop().cannonsUpgrade->cannonsUpgradePanels;
    // The bar is looked up by the characteristic it shows and not by its position, so the order of
    // the panels may change.
    const auto holder =
        std::ranges::find(bars, CannonUpgradeType::Damage, [](const auto& bar) { return bar.UpgradePanel->valueType; });
    ASSERT_NE(holder, bars.end());
    UIWorkshopCannonsUpgradePanel& bar = *holder->UpgradePanel;
    // Static, so that its address remains good after the body of the test has ended and while the
    // fixture takes the game down.
    static CannonData oneLevel;  // The bar keeps it.
    oneLevel.Damage.resize(1);
    oneLevel.Damage[0].Value = 12;
    bar.SetUp(oneLevel);
    // Covers a level below the list, the one valid index and one beyond the end. No time is played
    // after UpdateInfo, so the buttons have to change within the call itself.
    for (const int level : {-1, 0, 3}) {
        CannonState state;
        state.Damage.Level = level;
        bar.UpdateInfo(&state);
        EXPECT_TRUE(bar.maxLevelButton->IsActive()) << level;
        EXPECT_FALSE(bar.upgradeButton->GetNode().IsActive()) << level;
    }
}

// An effect kind that the panel has no row for is left out, and the rows after it are still filled.
TEST_F(WorkshopInPort, ASkinEffectThatTheInfoPanelDoesNotKnowIsLeftOut) {
    UIWorkshopCustomizationInfoPanel& panel = *Workshop().customization->customizationInfoPanel;
    // MAX_VALUE stands for a kind without a row, and it is put in the middle so that giving up at
    // it would lose Damage.
    panel.ActivateTargetFields(std::vector<SailsEffectSimpleData>{
        {SailsEffectsMap::Health, 0.1f}, {SailsEffectsMap::MAX_VALUE, 0.2f}, {SailsEffectsMap::Damage, 0.05f}});
    std::vector<std::pair<SailsEffectsMap, std::string>> shown;
    // Walks the panel's own rows, so the expected order is that of the rows and not of the list
    // passed in. The texts are matched in part, which leaves the sign in front of the figure open.
    for (const auto& row : panel.infoDatas) {
        if (row.RootObject->IsActive()) shown.emplace_back(row.StatType, row.Value->GetText());
    }
    EXPECT_THAT(shown, ElementsAre(testing::Pair(SailsEffectsMap::Health, testing::HasSubstr("10%")),
                                   testing::Pair(SailsEffectsMap::Damage, testing::HasSubstr("5%"))));
}

// Makes an entry as the shop's data holds it: a price in gold and a reward that names the effect
// by number and its kind, "skins" or "flags".
SkinItemData Item(int effect, int price, const char* kind) {
    SkinItemData item;
    item.Price = std::make_shared<MoneyPrice>("gold", price);
    auto reward = std::make_shared<SkinReward>();
    reward->Effect = effect;
    reward->Kind = kind;
    item.Reward = reward;
    return item;
}

TEST_F(WorkshopInPort, CustomisationEntriesComeFromTheEffectsData) {
    const UIWorkshopCustomizationHelper helper;
    ShipDummy ship;
    // The ship owns and wears skin 7 and flies flag 0; the entries below are judged as bought or
    // set against these values.
    ship.Skins = {7};
    ship.Skin = 7;
    ship.Flag = 0;

    const SailsItemData plain = helper.GetSailsUIItemData(ship, Item(0, 0, "skins"), 0);
    EXPECT_TRUE(plain.IsBought) << "free, though not in the owned list";
    EXPECT_FALSE(plain.IsSet);
    // For sails, no bonus means a list that is present but empty, so the pointer is checked before
    // it is followed.
    ASSERT_TRUE(plain.Effects);
    EXPECT_TRUE(plain.Effects->empty());

    // The last argument comes back unchanged as BdIndex, while the name and the effects follow
    // from the reward's effect, here 10.
    const SailsItemData royal = helper.GetSailsUIItemData(ship, Item(10, 220, "skins"), 3);
    EXPECT_EQ(royal.Name, SailsSkinType::Royal);
    EXPECT_EQ(royal.BdIndex, 3);
    EXPECT_FALSE(royal.IsBought);
    ASSERT_TRUE(royal.Effects);
    EXPECT_THAT(*royal.Effects, ElementsAre(Field(&SailsEffectSimpleData::Kind, SailsEffectsMap::Health),
                                            Field(&SailsEffectSimpleData::Kind, SailsEffectsMap::Damage),
                                            Field(&SailsEffectSimpleData::Kind, SailsEffectsMap::Reload)));
    // The reload bonus is negative, unlike a plain gain, and it is compared as a float because
    // -0.03 has no exact binary form.
    EXPECT_THAT(royal.Effects->back().Value, FloatEq(-0.03f));

    // Costs 100, so it is bought only because 7 is in the owned list, and set because 7 is also
    // the skin worn.
    const SailsItemData octopus = helper.GetSailsUIItemData(ship, Item(7, 100, "skins"), 5);
    EXPECT_TRUE(octopus.IsBought);
    EXPECT_TRUE(octopus.IsSet);

    const FlagItemData plainFlag = helper.GetFlagsUIITemData(ship, Item(0, 0, "flags"), 0);
    // Unlike sails, a flag has at most one effect, and a bonus of 0 leaves it unset instead of
    // giving an effect with the value 0.
    EXPECT_FALSE(plainFlag.Effect) << "its bonus is 0";
    EXPECT_TRUE(plainFlag.IsSet);
    const FlagItemData france = helper.GetFlagsUIITemData(ship, Item(2, 400, "flags"), 2);
    EXPECT_EQ(france.Name, "France");
    ASSERT_TRUE(france.Effect);
    EXPECT_EQ(france.Effect->Kind, SkinsUIMapper::FlagsEffectsMap::Exp);

    SkinItemData chests = Item(1, 0, "skins");
    // Only a price in money can be turned into an entry; any other kind has to throw rather than
    // pass for a free item.
    chests.Price = std::make_shared<ChestPrice>();
    EXPECT_THROW(helper.GetSailsUIItemData(ship, chests, 1), std::invalid_argument);
}

TEST(CustomisationTables, NameKindsAndFigures) {
    EXPECT_EQ(SkinsUIMapper::GetSailsEffectKindId("sailhealth"), SailsEffectsMap::Durability);
    // Lookup is case sensitive. A name that is not found answers with the end marker, MAX_VALUE
    // for effects and MaxSkin for sails, so callers have to test for it before using the result.
    EXPECT_EQ(SkinsUIMapper::GetSailsEffectKindId("Sailhealth"), SailsEffectsMap::MAX_VALUE);
    EXPECT_EQ(SkinsUIMapper::GetSailsEffectNameId("Templar"), SailsSkinType::Templar);
    EXPECT_EQ(SkinsUIMapper::GetSailsEffectNameId("Undead"), SailsSkinType::MaxSkin);
    EXPECT_EQ(SkinsUIMapper::GetFlagEffectKindId("experience"), SkinsUIMapper::FlagsEffectsMap::Exp);

    // Figures are rounded up to whole percents: the float nearest to 0.15 lies slightly above it,
    // so a hundred times it passes 15 and reads 16, while 0.25 is exact. The plus has no space
    // before it, the minus has one.
    const std::pair<float, std::string> figures[] = {
        {0.25f, "+ 25%"}, {-0.5f, " - 50%"}, {0.15f, "+ 16%"}, {-0.1f, " - 10%"}};
    for (const auto& [value, text] : figures) {
        EXPECT_EQ(UIWorkshopCustomizationInfoPanel::GetEffectValueString(value), text) << value;
    }

    SailsItemData cheap, dear;
    cheap.Price = 100;
    dear.Price = 300;
    // The result is a three-way comparison by price, here 300 against 100, so sorting with it puts
    // the cheaper item first; equal prices give 0.
    EXPECT_EQ(SkinsUIMapper::SkinDataComparer(dear, cheap), 1);
    EXPECT_EQ(SkinsUIMapper::SkinDataComparer(cheap, dear), -1);
    EXPECT_EQ(SkinsUIMapper::SkinDataComparer(cheap, cheap), 0);
}

}  // namespace

namespace {

UIShipPartUpgradeData Wheel(double now, double next) {
    // The result points into this vector, which is therefore static and never resized. Each call
    // writes new figures into the same two levels, so a result from an earlier call changes with
    // it. The first entry is the current level and needs no price.
    static std::vector<HandweelLevelData> levels(2);
    levels[0].Maneuverability = now;
    levels[1].Maneuverability = next;
    levels[1].Price = std::make_shared<MoneyPrice>("silver", 150);
    return {"ship_stats_turn", {}, {&levels[0], &levels[1]}};
}

// The single-part widget shows the wheel in thousands, rounded half to even.
TEST_F(WorkshopInPort, TheSinglePartWidgetShowsTheWheelInThousands) {
    auto& widget = engine->Instantiate("UIShipPartUpgrade", &Boot::Canvas()).Require<UIShipPartUpgrade>();
    widget.Spawn(nullptr);
    widget.Show();
    Play(0.1);
    EXPECT_EQ(widget.statName->GetText(), "Hull strength") << "the name it has without a part";

    widget.Setup(Wheel(1250, 1300));
    EXPECT_EQ(widget.state, UIShipPartUpgrade::State::Ready);
    EXPECT_EQ(widget.statName->GetText(), "Handling");
    // 1250 is 1.25 thousand, a tie that goes to the even 1.2, and 1300 is 1.3. The gain of 50, or
    // 0.05 thousand, is shown as 0.1.
    EXPECT_EQ(widget.statValues->GetText(), "1.2 / <color=#FBC459FF>1.3</color> <color=#79F22FFF>(+0.1)</color>");
    EXPECT_EQ(widget.upgradeStartPriceText->GetText(), "150");
    EXPECT_TRUE(widget.upgradeStartButton->GetNode().IsActiveInTree());
    EXPECT_FALSE(widget.upgradeSkipButton->GetNode().IsActiveInTree());
}

}  // namespace

namespace {

TEST_F(WorkshopInPort, EachSectionFitsTheScreen) {
    for (const auto section : {WorkshopMode::Selection, WorkshopMode::ShipUpgrade, WorkshopMode::CannonUpgrade,
                               WorkshopMode::Customisation}) {
        Workshop().SetWorkShopMode(section);
        Play(2);
        EXPECT_THAT(LayoutFaults(Workshop().GetNode()), testing::IsEmpty()) << EnumName(section);
        const auto& shown = engine->Get<Platform::Widgets>().Visible();
        // A section that showed nothing would have no layout faults, so at least nine visible
        // widgets have to belong to the workshop as well.
        EXPECT_GT(std::ranges::count_if(shown,
                                        [&](const auto& widget) { return widget.node->IsUnder(Workshop().GetNode()); }),
                  8)
            << EnumName(section);
    }
}

}  // namespace

namespace {

/// The workshop in a window of each shape that the game suits.
struct WorkshopShapes : testing::TestWithParam<glm::ivec2>, WholeGame {
    // Passes the window's size to the launch, which the other workshop fixture leaves out; the
    // steps after it are the same.
    void SetUp() override {
        Launch(1, GetParam());
        ASSERT_TRUE(ReachPort());
        ClosePopups();
        App::UI().ShowWorkshop();
        Play(1.5);
    }
};

// On a screen taller than 16:9 the column of panels beside the ship had the full height, and its backing showed as an
// empty band above and below them.
TEST_P(WorkshopShapes, ThePanelsBesideTheShipAreBackedNoFurtherThanTheyReach) {
    UIWorkshop& workshop = *App::UI().Workshop;
    const std::pair<WorkshopMode, Ref<UIWorkshopBackgroundAnimation>> sections[] = {
        {WorkshopMode::ShipUpgrade, workshop.shipUpgradeTab->shipUpgradeTabAnimations->backgroundAnimation},
        {WorkshopMode::CannonUpgrade, workshop.cannonsUpgrade->upgradeTabAnimations->backgroundAnimation},
    };
    for (const auto& [section, backing] : sections) {
        workshop.SetWorkShopMode(section);
        Play(2);
        const Rect backed = RectTransform::Of(backing->GetNode()).ScreenRect();
        // Starting from the infinities lets the first panel set both edges. If no panel is active,
        // their difference stays minus infinity and the check fails instead of passing unnoticed.
        float top = -Math::Infinity, bottom = Math::Infinity;
        for (Node* panel : backing->GetNode().Parent()->Children()) {
            // The backing is a sibling of the panels. Counted among them, it would be measured
            // against itself and could not fail.
            if (panel == &backing->GetNode() || !panel->IsActiveInTree()) continue;
            const Rect rect = RectTransform::Of(*panel).ScreenRect();
            top = std::max(top, rect.y + rect.height);
            bottom = std::min(bottom, rect.y);
        }
        // With y growing upwards, panels at 100 to 300 and 320 to 500 reach over 400, so the
        // backing may be at most 401 high; the extra pixel allows for rounding.
        EXPECT_LE(backed.height, top - bottom + 1) << EnumName(section);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WorkshopShapes, testing::ValuesIn(ScreenShapes));

// What the one-at-a-time rule names when another part is asked for.
TEST_F(WorkshopInPort, TheHullIsNamedFirstAmongTheUpgradingParts) {
    EXPECT_EQ(Workshop().GetUpgradingMode(WorkshopTab::Sail), WorkshopTab::Unknown);
    const auto* wheel = Workshop().GetPartData(WorkshopTab::Wheel).PartLevelsData.at(1)->Price->As<MoneyPrice>();
    Workshop().OnPartUpgradeStart(*wheel, WorkshopTab::Wheel);
    ASSERT_TRUE(PlayUntil([&] { return Ship().Handweel.IsUpgrading(App::PlayerData()); }, 5));
    // The argument is the part being asked for, and the answer is the one that stands in its way.
    // Unknown means that nothing does.
    EXPECT_EQ(Workshop().GetUpgradingMode(WorkshopTab::Sail), WorkshopTab::Wheel);
    // Starts the hull while the wheel is still under way, which OnPartUpgradeStart allows when
    // called directly. The hull began later and is named all the same, so the order is fixed and
    // not one of time.
    StartHullUpgrade();
    EXPECT_EQ(Workshop().GetUpgradingMode(WorkshopTab::Sail), WorkshopTab::Hull);
    // Guns are outside the rule: asked for the cannon, the answer is Unknown although two parts
    // are being upgraded.
    EXPECT_EQ(Workshop().GetUpgradingMode(WorkshopTab::Cannon), WorkshopTab::Unknown);
}

}  // namespace

namespace {

// Nothing in the game opens the dial; a screen that wants one makes it from its template.
TEST_F(WorkshopInPort, TheDialShowsAWonRollOnceAndRemovesItself) {
    const Ref<Node> root = engine->Instantiate("CompassAnimScript", &Boot::Canvas());
    auto& dial = root->Require<CompassAnimScript>();
    // Set before the first play, in which the dial works out the angles of its arrows from this
    // chance.
    dial.chanceRate = 30;
    Play(0.1);
    // A chance of 30 takes 108 of the 360 degrees, and the arrow keeps 5 percent of that, 5.4,
    // from either end. The other 252 degrees belong to failure with margins of 12.6, which gives
    // 120.6 and 347.4. The angles are negative.
    EXPECT_GE(dial.angleForCompassSuccessArrow, -102.6f);
    EXPECT_LE(dial.angleForCompassSuccessArrow, -5.4f);
    EXPECT_GE(dial.angleForCompassFailArrow, -347.4f);
    EXPECT_LE(dial.angleForCompassFailArrow, -120.6f);

    const int silver = App::Backend().Player().Money.Silver;
    // The second press comes before any time has passed, while the first roll is still under way,
    // and has to be ignored.
    dial.PressUpgradeButton(dial.modeUpgrade);
    dial.PressUpgradeButton(dial.modeUpgrade);
    // The first level of damage always takes.
    ASSERT_TRUE(PlayUntil([&] { return dial.success; }, 5));
    EXPECT_EQ(Ship().Main.Ft36.Damage.Level, 1);
    EXPECT_LT(App::Backend().Player().Money.Silver, silver);
    // The handle turns empty once the node is gone. From here on the reference to the dial must
    // not be used, so the last check reads the ship instead.
    EXPECT_TRUE(PlayUntil([&] { return !root; }, 20)) << "the arrow came to rest and the dial faded";
    EXPECT_EQ(Ship().Main.Ft36.Damage.Level, 1) << "one press, one roll";
}

}  // namespace
