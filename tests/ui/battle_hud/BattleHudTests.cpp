#include <gtest/gtest.h>

#include "battle/BattleMessages.h"
#include "battle/Match.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "core/boot/Boot.h"
#include "core/events/Messenger.h"
#include "game/App.h"
#include "presentation/cameras/SceneCamera.h"
#include "support/Duel.h"
#include "support/WholeGame.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/UIIndicators.h"
#include "ui/battle_hud/UIKillIndicator.h"
#include "ui/battle_hud/UIShipIndicators.h"
#include "ui/battle_hud/UIShipSight.h"
#include "ui/battle_hud/UIStatus.h"
#include "ui/battle_hud/UITable.h"
#include "ui/battle_hud/damage/DamageLabels.h"
#include "ui/framework/UIRoot.h"

using namespace Quorvane;

namespace {

/// A new player's offline battle against bots, from the moment the battle screen shows.
struct BattleHud : testing::Test, WholeGame {
    void SetUp() override {
        ASSERT_TRUE(LaunchToPort());
        App::GoToBattle(0, 1);
        ASSERT_TRUE(PlayUntil([] { return App::UI().Status && App::UI().Status->boxStart->IsActiveInTree(); }, 120));
    }

    static UIStatus& Status() { return *App::UI().Status; }

    static UIShipSight* Sight() {
        for (Node* node : App::UI().Indicators->shipsTexts->Children()) {
            if (auto* sight = node->Get<UIShipSight>()) return sight;
        }
        return nullptr;
    }

    /// The hit numbers on screen, from the oldest.
    static std::vector<UIDamageHitText*> Numbers() {
        std::vector<UIDamageHitText*> shown;
        for (auto* number : Host().FindAll<UIDamageHitText>()) {
            if (number->dmgText->GetNode().IsActiveInTree() && !number->dmgText->GetText().empty())
                shown.push_back(number);
        }
        return shown;
    }
};

// The start count shows every second down to 0, shows 0 last and goes at the tick after it; the sight shows all the
// while.
TEST_F(BattleHud, TheStartCountShowsZeroLastAndTheSightShowsThroughIt) {
    std::vector<std::string> shown;
    bool sightHidden = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!Status().boxStart->IsActiveInTree()) return true;
            const std::string now = Status().textStart->GetNode().Require<Text>().GetText();
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            const UIShipSight* sight = Sight();
            sightHidden |= !sight || !sight->box->IsActiveInTree();
            return false;
        },
        30));
    ASSERT_GE(shown.size(), 2u);
    const int first = std::stoi(shown.front().substr(shown.front().find_last_not_of("0123456789") + 1));
    for (int seconds = first, at = 0; seconds >= 0; --seconds, ++at) {
        ASSERT_LT(at, static_cast<int>(shown.size()));
        EXPECT_TRUE(shown[at].ends_with(" " + std::to_string(seconds))) << shown[at];
    }
    EXPECT_EQ(shown.size(), static_cast<size_t>(first + 1));
    EXPECT_FALSE(sightHidden);
}

// Each hit has a number of its own, even on the same part of the same ship at once: it rises faster and faster from
// the hit point, fades, and is gone after a second and a half.
TEST_F(BattleHud, EveryHitRisesInANumberOfItsOwn) {
    ASSERT_TRUE(PlayUntil([] { return App::Match().Started(); }, 30));
    const Duellists duel = ClearForDuel(150);
    ASSERT_TRUE(duel.enemy);
    Play(0.5);
    const Node& camera = Boot::SceneCamera().GetNode();
    const Vec3 hit = camera.Position() + camera.Forward() * 120.f;
    const auto raise = [&](int damage, Contracts::PartType part) {
        Messenger::Common().RaiseEvent(
            ShowHitDamage{.damage = damage, .hitPosition = hit, .hitPart = part, .target = duel.enemy});
    };

    raise(0, Contracts::PartType::Hull);
    raise(37, Contracts::PartType::Sail);
    raise(37, Contracts::PartType::Sail);
    raise(20, Contracts::PartType::Hull);
    Frame();
    auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[0]->dmgText->GetText(), "37");
    EXPECT_EQ(numbers[1]->dmgText->GetText(), "37");
    EXPECT_EQ(numbers[2]->dmgText->GetText(), "20");
    EXPECT_EQ(numbers[0]->dmgText->GetColor().b, numbers[0]->colorSailsHit.b);
    EXPECT_EQ(numbers[2]->dmgText->GetColor().r, numbers[2]->colorHullHit.r);
    // Both numbers of the sails stand on the same point: nothing moves them apart.
    const Vec2 hitOnScreen(ProjectToScreen(hit));
    for (auto* number : numbers) {
        EXPECT_LT(glm::distance(RectTransform::Of(number->GetNode()).ScreenPosition(), hitOnScreen), 1.f);
    }

    std::vector<float> heights;
    for (int frame = 0; frame < 4; ++frame) {
        heights.push_back(numbers[0]->dmgText->GetRect().AnchoredPosition().y);
        Frame();
    }
    for (size_t i = 2; i < heights.size(); ++i) EXPECT_GT(heights[i] - heights[i - 1], heights[i - 1] - heights[i - 2]);
    const float alpha = numbers[0]->dmgText->GetColor().a;
    EXPECT_LT(alpha, 1.f);
    EXPECT_GT(alpha, 0.f);

    Play(1.6);
    EXPECT_TRUE(Numbers().empty());
}

// Ships' indicators stand over their ships, however close the ships lie to each other.
TEST_F(BattleHud, IndicatorsStandOverTheirShipsEvenWhereTheyOverlap) {
    ASSERT_TRUE(PlayUntil([] { return App::Match().Started(); }, 30));
    Duellists duel = ClearForDuel(200);
    ASSERT_TRUE(duel.own && duel.enemy);
    Ref<Ship> second;
    for (const auto& ship : App::PlayersHolder().AllShips()) {
        if (ship != duel.own && ship != duel.enemy) second = ship;
    }
    ASSERT_TRUE(second);
    // Where the view looks from her, one behind the other and broadside on, so that their labels fall on each other.
    // The view keeps its own bearing when she is moved, so it is read from the camera once it has settled.
    Play(0.5);
    const Vec3 ahead = glm::normalize(Math::Flat(Boot::SceneCamera().GetNode().Forward()));
    const float across = glm::degrees(std::atan2(ahead.x, ahead.z)) + 90;
    Moor(*duel.enemy, ahead * 220.f, across);
    Moor(*second, ahead * 240.f, across);
    Play(1.5);

    std::vector<Rect> captions;
    int checked = 0;
    for (auto* follower : Host().FindAll<UIShipIndicatorTexts>()) {
        const Ship* ship = follower->FollowedShip();
        if (ship != duel.enemy.Get() && ship != second.Get()) continue;
        ASSERT_TRUE(follower->box->IsActiveInTree());
        const Vec2 anchor(ProjectToScreen(ship->IndicatorSails().Position()));
        EXPECT_LT(glm::distance(RectTransform::Of(follower->GetNode()).ScreenPosition(), anchor), 1.f);
        captions.push_back(follower->textDistance->GetRect().ScreenRect());
        ++checked;
    }
    ASSERT_EQ(checked, 2);
    EXPECT_FALSE(captions[0].Intersection(captions[1]).Empty());
}

// A kill made while the kill feed is off waits in its queue and shows once the feed is on again.
TEST_F(BattleHud, AKillMadeWhileTheFeedIsOffShowsWhenItComesBack) {
    ASSERT_TRUE(PlayUntil([] { return App::Match().Started(); }, 30));
    ASSERT_FALSE(App::PlayersHolder().Enemies().empty());
    Ship* victim = App::PlayersHolder().Enemies().front()->Ship();
    ASSERT_TRUE(victim);
    UIKillIndicator& feed = *App::UI().KillIndicator;
    Node& node = feed.GetNode();
    ASSERT_TRUE(node.IsActiveInTree());
    node.SetActive(false);
    feed.AddKill(*victim);
    node.SetActive(true);
    EXPECT_TRUE(PlayUntil([&] { return feed.shipNameText->GetText() == victim->ShipName(); }, 1));
}

}  // namespace

namespace {

// The score table has five rows a side for a room of ten. With no one on the water yet (before a battle, in the port)
// none of them comes on: a row comes on only with the ship it shows.
TEST(ScoreTable, ARowComesOnOnlyWithAShip) {
    WholeGame game;
    ASSERT_TRUE(game.LaunchToPort());
    ASSERT_EQ(App::Match().GetSelectedBattleModeDataByMode()->MaxPlayers, 10);
    const UITable& table = *App::UI().Table;
    App::UI().ShowTableBattle();
    game.Play(0.2);
    int rows = 0, shown = 0;
    for (const Node* box : {table.boxTeam.Get(), table.boxEnemy.Get()}) {
        for (const UITableItem* row : box->FindAllInChildren<UITableItem>(Search::IncludeInactive)) {
            ++rows;
            shown += row->GetNode().IsActive();
        }
    }
    EXPECT_EQ(rows, 10);
    EXPECT_EQ(shown, 0);
}

}  // namespace
