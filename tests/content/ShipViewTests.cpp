/*
 * Plays ship views and battle effects in a booted game and checks what can be seen and heard of
 * them as time passes. Launch makes a view bound to an idle ship, Play moves the game on by some
 * seconds, and the tests then read the scene: sail shapes, materials, fires and posted sounds.
 * Several tests look both just before and just after the moment when something should change.
 * Others pin down who owns what, such as materials per ship, templates per view and pooled effects
 * per use.
 */
#include <gmock/gmock.h>

#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "battle/views/AnimShipDeath.h"
#include "content/Content.h"
#include "game/App.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"
#include "presentation/environment/WindSpark.h"
#include "presentation/views/EffectsViewData.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ShipViewData.h"
#include "presentation/views/ViewData.h"
#include "support/BootedGame.h"

using namespace Quorvane;
using testing::ElementsAre;

namespace {

struct ShipViews : testing::Test, BootedGame {
    ShipViews() {
        RegisterContent(engine);
        App::Provide<ViewData>(Boot::Create<ViewData>());
        Play(1);
    }

    /// Bound to a ship that is never started.
    ShipView& Launch(const std::string& name) {
        Node& owner = engine.AddRoot("Ship");
        // The node is switched off before Ship is added, so the ship finds itself on an inactive
        // node from the beginning and does not start.
        owner.SetActive(false);
        Ship& ship = owner.Add<Ship>();
        ShipView& view = ShipViewDataMap::Of(name).SpawnBattle(engine.AddRoot("Slot"))->Init(ship.ShipName());
        ShipCollider::BindParts(view, ship);
        return view;
    }

    static std::vector<SkinnedMeshRenderer*> SailsOf(const ShipView& view) {
        // Reads the second level of detail alone; the same sails in the other levels would
        // otherwise be counted again.
        return view.lods->Child(1).FindAllInChildren<SkinnedMeshRenderer>();
    }

    // One weight for each sail, in tree order: 100 is furled and 0 is fully set.
    static std::vector<float> Furling(const ShipView& view) {
        std::vector<float> weights;
        for (const auto* sail : SailsOf(view)) weights.push_back(sail->BlendShapeWeight(0));
        return weights;
    }
};

TEST_F(ShipViews, FiresShowTheHullsDamage) {
    ShipView& view = Launch("Corvette_01");
    std::string heard;
    engine.Get<AudioEngine>().Posted.Add(view, [&](std::string_view event, Node&) { heard = event; });
    // A fire is added at 0.75, 0.5 and 0.25, the limits included: 0.76 gives none, 0.75 one, 0.5
    // two, 0.25 three. Exactly 0 falls back to two, while the smallest ratio above it still shows
    // three. The steps go up as well as down, so fires must also go out.
    const std::pair<float, size_t> steps[] = {{0.76f, 0}, {0.75f, 1}, {0.25f, 3}, {0.5f, 2},
                                              {0, 2},     {1e-8f, 3}, {1, 0}};
    for (const auto& [ratio, fires] : steps) {
        view.SetHullsRatio(ratio);
        Play(5);
        EXPECT_EQ(view.firePlaces->FindAllInChildren<ShipFireEffect>().size(), fires) << ratio;
        // Emptying `heard` makes each step post its own event. Even the first step, where nothing
        // burned before, must post the stop.
        EXPECT_EQ(std::exchange(heard, ""), fires == 0 ? "Ship_Burn_Stop" : "Ship_Burn_Start") << ratio;
        for (const Node* place : view.firePlaces->Children()) EXPECT_LE(place->ChildCount(), 1);
    }
}

TEST_F(ShipViews, EachGearSetsOneMoreGroupOfSails) {
    for (const char* name : {"Frigate_01", "Frigate_17"}) {
        SCOPED_TRACE(name);
        ShipView& view = Launch(name);
        EXPECT_THAT(Furling(view), ElementsAre(100, 100, 100));
        // Index 2 sets the first two sails and leaves the third furled. Half a second in, the
        // first must be partway, which shows that it moves gradually; after two seconds it has
        // arrived.
        view.ShipSails().SetSpeedIndex(2);
        Play(0.5);
        EXPECT_THAT(Furling(view)[0], testing::AllOf(testing::Gt(20), testing::Lt(80)));
        Play(1.5);
        EXPECT_THAT(Furling(view), ElementsAre(0, 0, 100));
        view.ShipSails().SetSpeedIndex(0);
        Play(2);
        EXPECT_THAT(Furling(view), ElementsAre(100, 100, 100));
    }
}

TEST_F(ShipViews, DamageAndSkinsTouchOneShipOnly) {
    ShipView& view = Launch("Frigate_01");
    // Both views come from the same template. If damage or a skin were written to a material that
    // the two share, the sister's cutoff or texture would change as well.
    const ShipView& sister = Launch("Frigate_01");
    const auto clothOf = [](const ShipView& ship) { return SailsOf(ship).back()->SharedMaterial(); };
    const TexturePtr plain = clothOf(view)->MainTexture();

    view.SetSailsRatio(-1);
    view.SetSailsSkin(SailsSkinType::Dragon, ShipCategory::Medium);
    EXPECT_FLOAT_EQ(clothOf(view)->GetFloat("_Cutoff"), 0.99f);
    EXPECT_NE(clothOf(view)->MainTexture(), plain);
    EXPECT_EQ(clothOf(sister)->GetFloat("_Cutoff"), 0);
    EXPECT_EQ(clothOf(sister)->MainTexture(), plain);

    // MaxSkin marks the end of the list and is no skin, so it must throw. The view has to stay
    // usable after that: Default then brings back the first texture.
    EXPECT_THROW(view.SetSailsSkin(SailsSkinType::MaxSkin, ShipCategory::Medium), std::runtime_error);
    view.SetSailsSkin(SailsSkinType::Default, ShipCategory::Medium);
    EXPECT_EQ(clothOf(view)->MainTexture(), plain);
}

TEST_F(ShipViews, MixedSailsTakeTheirSkinsByName) {
    ShipView& view = Launch("Frigate_17");
    // With this flag the category passed in does not decide. Light is asked for, yet the first
    // sail must get the Medium picture, and the sail renamed to Awning ends with none.
    view.sailsAreFromDifferentClasses = true;
    SailsOf(view)[1]->GetNode().SetName("Awning");
    view.SetSailsSkin(SailsSkinType::Lily, ShipCategory::Light);
    EXPECT_EQ(SailsOf(view)[0]->SharedMaterial()->MainTexture(),
              ShipViewDataMap::Of("Frigate_17").LoadSkin(SailsSkinType::Lily, ShipCategory::Medium));
    EXPECT_EQ(SailsOf(view)[1]->SharedMaterial()->MainTexture(), nullptr);
}

TEST_F(ShipViews, ATemplateStaysLoadedUntilItsLastViewGoes) {
    ShipViewData& models = ShipViewDataMap::Of("Corvette_02");
    std::vector<bool> answers;
    const auto note = [&](bool loaded) { answers.push_back(loaded); };
    models.LoadBattleTemplateAsync(note);
    ShipViewDataMap::Of("Raft").LoadBattleTemplateAsync(note);
    // The answer never comes inside the first call, only once time has passed. When the template
    // is already loaded, the third call answers at once, as no Play stands between it and the
    // check.
    EXPECT_TRUE(answers.empty());
    Play(0.1);
    models.LoadBattleTemplateAsync(note);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_EQ(ShipViewDataMap::Of("Raft").SpawnMenu(engine.AddRoot("Slot")), nullptr);

    // These references turn empty when their views are destroyed, which the last check of this
    // test relies on. Two live views hold the template, so the first Deinit must leave it loaded
    // and the second must release it.
    const Ref<ShipView> first = Launch("Corvette_02"), second = Launch("Corvette_02");
    first->SetHullsRatio(0.1f);
    first->Deinit();
    EXPECT_TRUE(models.IsBattleTemplateLoaded());
    EXPECT_TRUE(engine.FindAll<ShipFireEffect>().empty());
    second->Deinit();
    EXPECT_FALSE(models.IsBattleTemplateLoaded());
    Play(0.1);
    EXPECT_FALSE(first || second);
}

TEST_F(ShipViews, AnEarlierUseOfAnEffectCannotCutALaterOneShort) {
    const auto& effects = App::ViewData().Effects();
    PlayingEffect first = effects.SpawnSplash({}, true);
    const Ref<BaseEffect> splash = engine.FindAll<BaseEffect>().at(0);
    Play(splash->lifeTime - 1);
    first.Deinit();
    EXPECT_FALSE(splash->IsEnabled());

    // Whatever order the pool lends in, this takes the same one out again.
    while (!splash->IsEnabled()) effects.SpawnSplash({}, true);
    // This handle belongs to a use that has ended, so it must not touch the new one. The splash is
    // still on one second before its time is up, and off 0.1 s after it.
    first.Deinit();
    Play(splash->lifeTime - 1);
    EXPECT_TRUE(splash->IsEnabled());
    Play(1.1);
    EXPECT_FALSE(splash->IsEnabled());
    EXPECT_THROW(effects.SpawnShipDeath({}, Math::Forward, ShipCategory::Tutorial), std::invalid_argument);
}

TEST_F(ShipViews, TheSinkingOutlastsItsTimerAndEndsUnderWater) {
    auto& death = engine.Instantiate(App::ShipDeathAnimName).Require<AnimShipDeath>();
    const ShipView& wreck = *ShipViewDataMap::Of("Ship_of_line_09").SpawnBattle(*death.anchor);
    death.anim->Play();
    Play(death.sinkTime + 0.5);
    EXPECT_TRUE(death.anim->IsPlaying());
    Play(10);
    // ASSERT stops at the first vertex above the sea, so a failure gives one message instead of
    // one for each vertex.
    for (const Vertex& vertex : wreck.HullMeshRenderer->mesh->Vertices())
        ASSERT_LT(death.anchor->TransformPoint(vertex.position).y, 0);
}

TEST_F(ShipViews, ASparkRidesTheWindAndFadesWhenItDrops) {
    Boot::PreSpawn<WindSpark>();
    auto& spark = Boot::Spawn<WindSpark>();
    spark.Init(8, Math::Right, 10);
    Play(1);
    // After one second the spark is 10 along x, so the last argument of Init is a speed. Once the
    // wind changes it takes about two seconds to go: it is there after 1.8 s and gone after 2.2 s.
    EXPECT_NEAR(spark.GetNode().Position().x, 10, 0.3);
    spark.WindChangedHandler({});
    Play(1.8);
    EXPECT_TRUE(spark.Spawned());
    Play(0.4);
    EXPECT_FALSE(spark.Spawned());
}

}  // namespace
