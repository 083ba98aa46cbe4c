/*
 * Plays the shop inside a complete game with its own backend, and checks the roulette of the
 * chests, the bank's tabs, the offer windows and how all of these lie on different screen shapes.
 * Tests of the running game call Start first, then reach the screens through App and alternate
 * between acting, playing some time and reading the nodes. The filter that counts shown offers and
 * the choice of an offer's window are tested at the end without a game. Small builders in between
 * make the offers and rewards that several tests share.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/App.h"
#include "model/PlayerData.h"
#include "model/json/Json.h"
#include "model/rules/Reward.h"
#include "model/state/Player.h"
#include "platform/device/Device.h"
#include "platform/render/Display.h"
#include "platform/storage/KeyValueStore.h"
#include "presentation/views/ViewData.h"
#include "support/LayoutFaults.h"
#include "support/Pointer.h"
#include "support/StoredPlayer.h"
#include "support/WholeGame.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIRoot.h"
#include "ui/shop/FreeGoldInBank.h"
#include "ui/shop/OfferWindow.h"
#include "ui/shop/OffersService.h"
#include "ui/shop/UIAdditionalSalesItem.h"
#include "ui/shop/UIBank.h"
#include "ui/shop/UIChestContentPrfb.h"
#include "ui/shop/UIChestItem.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UICurrencyBank.h"
#include "ui/shop/UIMoneyExchangePopup.h"
#include "ui/shop/UIPriceButton.h"

using namespace Quorvane;

namespace {

/// The port, for a captain whose stored document the test may change before the game starts.
struct ShopGame : WholeGame {
    // The order matters: preferences and the tutorial step are stored before StartGame, so the
    // game finds them already set when it starts. The ASSERT leaves only this method when the port
    // is not reached; the calling test goes on, so look for the first failure in the log.
    void Start(const std::function<void(Server::Account&)>& edit = {}, glm::ivec2 window = {1280, 720}) {
        // The engine gets the fixture's own clock and a fixed seed, so time is under the test's
        // control and random draws start from the same point in each run.
        engine.emplace(EngineOptions{.dataDir = folder.Path(), .clock = &clock, .seed = 1});
        engine->Emplace<Display>(DisplayOptions{.width = window.x, .height = window.y});
        engine->Get<Preferences>().SetString("terms_of_use_accepted", "true");
        engine->Get<Preferences>().SetInt("GoogleLoginDontShowMore", 1);
        TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
        RegisterContent(*engine);
        // The stored document is edited on disk while the servers are down, so that no running
        // server holds or overwrites an older state. The account is found by the device id, which
        // is why the engine has to exist by now. BackendUrl is asked only after the restart.
        if (edit) {
            StopServers();
            Server::EditStoredPlayer(folder.Path() / "server", engine->Get<Device>().Id(), clock, edit);
            StartServers();
        }
        StartGame({.backendUrl = BackendUrl()});
        ASSERT_TRUE(ReachPort());
        // Half a second lets the popups of the arrival come up before they are closed; the short
        // play afterwards lets the closing take effect before a test looks at the screen.
        Play(0.5);
        ClosePopups();
        Play(0.1);
    }

    /// The reward events of opened chests, oldest first.
    std::vector<std::string> OpenedChestRewards() const {
        // Reads the journal as one JSON document per line, and parses just the lines that mention
        // open_chest. A journal that cannot be opened gives an empty list, which is why the caller
        // asserts that the list is not empty before it takes the last entry.
        std::vector<std::string> rewards;
        std::ifstream journal(folder.Path() / "analytics.jsonl");
        for (std::string line; std::getline(journal, line);) {
            if (line.find("open_chest") == std::string::npos) continue;
            const auto event = Models::JsonValue::Parse(line);
            // The reward may stand at the top of the event or one object down, under whatever key:
            // {"reward":"ships/16"} and {"data":{"reward":"ships/16"}} both add "ships/16".
            // IsObject is tested first so that Find is asked of objects only.
            for (const auto& [key, value] : event.Members()) {
                if (value.IsObject() && value.Find("reward").IsString())
                    rewards.push_back(value.Find("reward").AsString());
                if (key == "reward" && value.IsString()) rewards.push_back(value.AsString());
            }
        }
        return rewards;
    }
};

// Does not start the game by itself: each test calls Start, because the edit of the account has to
// be given before the game runs.
struct ShopInPort : testing::Test, ShopGame {};

/// The middle of the roulette's window, where the marker stands, lies on the card of the prize.
void ExpectLineStopsOnThePrize(UIChestView& view) {
    // Call this once the line has come to rest. The failed ASSERTs return from this function
    // alone, so the loop that calls it carries on with its next step.
    ASSERT_FALSE(view.WonKey().empty());
    const auto card = view.RewardItems().find(view.WonKey());
    ASSERT_NE(card, view.RewardItems().end()) << view.WonKey();
    // Both rectangles are taken in screen space, so the card can be compared with the window
    // although it moves along with the line. With a window at x 400 and 600 wide the marker is at
    // 700, and a card from 650 to 800 passes; a marker exactly on a card's edge does not.
    const Rect window = RectTransform::Of(*view._rtRewardLine->Parent()).ScreenRect();
    const Rect prize = RectTransform::Of(card->second->GetNode()).ScreenRect();
    const float marker = window.x + window.width / 2;
    EXPECT_GT(marker, prize.x) << view.WonKey();
    EXPECT_LT(marker, prize.x + prize.width) << view.WonKey();
}

TEST_F(ShopInPort, ChestsStopOnThePrizeTheBackendGrantedAndNameAWonShip) {
    Start([](Server::Account& account) { account.player.Update("chests/vip", 30000); });
    UIChestView& view = *App::UI().ChestView;
    const auto& player = App::PlayerData().Player();
    int openings = 0;
    // Opens chests until the ship comes up, with a bound so that a run without her ends. The ship
    // is tested first, so openings counts the rounds begun: a win in the third round leaves 3. If
    // the bound ends the loop, the ASSERT after it fails.
    while (!player.Ships.contains(16) && openings++ < 100) {
        view.Init(ChestsType::vip, true, false);
        // Nothing is tapped here: with true as its second argument, Init runs the opening by
        // itself up to the button that takes the prize.
        ASSERT_TRUE(PlayUntil([&] { return view.getButton->GetNode().IsActiveInTree(); }, 30));
        ExpectLineStopsOnThePrize(view);
        // The prize on show is what the opening changed.
        EXPECT_FALSE(App::PlayerData().Read<Models::JsonValue>(view.WonKey()).IsNull());
        // Taking the prize has to hide the view, so that the next Init starts from a closed view
        // as it would in play.
        view.getButton->Clicked.Raise();
        Play(0.1);
        EXPECT_FALSE(view.Showed());
    }
    ASSERT_TRUE(player.Ships.contains(16));
    EXPECT_EQ(view.WonKey(), "ships/16");
    // Named after the ship, not after the reward that followed her in the list once she had been given.
    ASSERT_FALSE(OpenedChestRewards().empty());
    // rfind with position 0 looks at the start of the text only, so this is a prefix test:
    // "ships/16" may be followed by more text but not preceded by any.
    EXPECT_EQ(OpenedChestRewards().back().rfind("ships/16", 0), 0u) << OpenedChestRewards().back();
    // The ship must not come in the first round, or the test would say nothing of a view that is
    // used again after an earlier prize.
    EXPECT_GT(openings, 1);
}

TEST_F(ShopInPort, AShipSoldForChestsIsOfferedWithTheCommonLook) {
    Start();
    // The offer is made by hand and shown directly, so the test does not depend on the backend
    // having such an offer for this player.
    OfferWindowPopupData data;
    data.offer.Id = "chest_ship";
    data.offer.Data.Price = std::make_shared<Models::MoneyPrice>("gold", 100);
    data.offer.Data.Reward = std::make_shared<Models::ShipBuyReward>(17);
    App::PopupWindowService().ShowPopup(ObjectTemplate{"ShipOfferWindow"}, data, false);
    Play(0.2);
    // The cast gives null both when no popup is open and when it is of another type, so the one
    // ASSERT covers both.
    auto* window = dynamic_cast<ShipOfferWindow*>(App::PopupWindowService().CurrentPopup());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ship._shipBackground->GetSprite().name, App::ViewData().commonSprite.name);
    EXPECT_FALSE(window->ship._shipName->GetText().empty());
}

TEST_F(ShopInPort, TheBankOpensOnTheTabOfAKeyAndBuildsItsCardsOnceInOrderOfWhatTheyGive) {
    Start();
    UIBank& bank = *App::UI().Bank;
    const std::pair<std::string, BankMode> tabs[] = {{"point", BankMode::Point},   {"gold", BankMode::Gold},
                                                     {"items", BankMode::Items},   {"sales", BankMode::Sales},
                                                     {"silver", BankMode::Silver}, {"chest", BankMode::Chest}};
    for (const auto& [key, mode] : tabs) {
        App::UI().ShowBank(key);
        EXPECT_EQ(bank.Category(), mode) << key;
    }
    // "harbour" is not among the keys above. The loop ended on "chest", so the bank stood on that
    // tab before the call and has to be on it afterwards.
    App::UI().ShowBank("harbour");
    EXPECT_EQ(bank.Category(), BankMode::Chest);

    // With the visit in the loop, the gold tab is opened three times. Cards added at each opening
    // would make 12 controllers instead of 4, so the count proves that they are built once.
    App::UI().ShowBank(BankMode::Gold);
    App::UI().ShowBank(BankMode::Silver);
    App::UI().ShowBank(BankMode::Gold);
    Play(0.1);
    const auto& cards = bank.goldBank->Controllers();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(bank.goldBank->_content->ChildCount(), 5);  // With the free gold.
    // Compares neighbours only, which is enough for the whole row to be in ascending order; equal
    // values may stand side by side.
    for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_LE(cards[i - 1]->RewardValue, cards[i]->RewardValue);
}

// Wraps a reward in an offer with a fixed id and a price of 150, for tests that care about the
// window and not about the terms.
OfferWindowPopupData OfferOf(Models::RewardPtr reward, const char* priceKind = "gold") {
    OfferWindowPopupData data;
    data.offer.Id = "test";
    data.offer.Data.Price = std::make_shared<Models::MoneyPrice>(priceKind, 150);
    data.offer.Data.Reward = std::move(reward);
    return data;
}

/// One reward that gives all of `rewards`.
Models::RewardPtr AllOf(std::vector<Models::RewardPtr> rewards) {
    // Keeps the rewards in the order given and takes over the list, so the caller's pointers are
    // moved in rather than copied.
    auto reward = std::make_shared<Models::AndReward>();
    reward->Rewards = std::move(rewards);
    return reward;
}

// The layout test shows an amount of 12, while the test of window choice passes 0 because only the
// type of the reward counts there.
Models::RewardPtr Planks(int value) {
    auto plank = std::make_shared<Models::ConsumableReward>();
    plank->Kind = "plank";
    plank->Value = value;
    return plank;
}

// The parameter is the size of the window in pixels, and each test hands it to Start; a test that
// leaves it out would run at 1280 by 720 each time.
struct ShopLayouts : testing::TestWithParam<glm::ivec2>, ShopGame {};

TEST_P(ShopLayouts, FitTheScreen) {
    using namespace Models;
    Start([](Server::Account& account) { account.player.Update("money/silver", 500); }, GetParam());
    UIRoot& ui = App::UI();
    for (const char* tab : {"sales", "gold", "silver", "chest", "point", "items"}) {
        ui.ShowBank(tab);
        Play(0.2);
        EXPECT_THAT(LayoutFaults(ui.Bank->GetNode()), testing::IsEmpty()) << tab;
    }
    // With false as its second argument the view waits for its buy button, so the layout is
    // measured at rest. Each chest is hidden again before the next is shown in the same view.
    for (const ChestsType chest : {ChestsType::bronze, ChestsType::silver, ChestsType::gold, ChestsType::vip}) {
        ui.ChestView->Init(chest, false, false);
        Play(0.3);
        EXPECT_THAT(LayoutFaults(ui.ChestView->GetNode()), testing::IsEmpty()) << ChestKind(chest);
        ui.ChestView->Hide();
    }
    ui.ShowMoneyExchangePopup(2000, Rest::ExchangePriceType::Gold, Rest::ExchangePriceType::Silver, {});
    Play(0.2);
    EXPECT_THAT(LayoutFaults(ui.MoneyExchangePopup->GetNode()), testing::IsEmpty());
    ui.MoneyExchangePopup->Hide();

    const auto plank = Planks(12);
    // Each template is named outright beside a reward of the kind it displays, so the test covers
    // the window itself and does not pass through the choice made by GetWindowType.
    const std::pair<const char*, RewardPtr> windows[] = {
        {"MoneyOfferWindow", std::make_shared<MoneyReward>("silver", 4000)},
        {"SilverGoldOfferWindow",
         AllOf({std::make_shared<MoneyReward>("silver", 6500), std::make_shared<MoneyReward>("gold", 100)})},
        {"ShipOfferWindow", std::make_shared<ShipBuyReward>(31)},
        {"ConsumablesOfferWindow", AllOf({plank})},
        {"ShipAndMoneyOffer",
         AllOf({std::make_shared<ShipBuyReward>(29), std::make_shared<MoneyReward>("silver", 6500)})},
    };
    for (const auto& [name, reward] : windows) {
        App::PopupWindowService().ShowPopup(ObjectTemplate{name}, OfferOf(reward), false);
        Play(0.2);
        auto* popup = App::PopupWindowService().CurrentPopup();
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_THAT(LayoutFaults(popup->GetNode()), testing::IsEmpty()) << name;
        // Closed and given a moment before the next one, so that CurrentPopup in the following
        // round cannot still be this window.
        popup->Close();
        Play(0.1);
    }
}

// The four chests share their panel's width rather than huddle at its left; while a chest's line runs, what it may
// hold stays beside it, and the prize takes its place only when the line stops.
TEST_P(ShopLayouts, TheChestsFillTheirPanelAndTheirContentsStayInViewWhileTheLineRuns) {
    Start([](Server::Account& account) { account.player.Update("money/gold", 1000); }, GetParam());
    UIRoot& ui = App::UI();
    ui.ShowBank("chest");
    Play(0.2);
    std::vector<Node*> chests;
    // The cards are of two types, and only both searches together give the four chests.
    for (auto* card : ui.Bank->panelChests->FindAllInChildren<UIChestItem>()) chests.push_back(&card->GetNode());
    for (auto* card : ui.Bank->panelChests->FindAllInChildren<UIChestProgressItem>())
        chests.push_back(&card->GetNode());
    ASSERT_EQ(chests.size(), 4U);
    // Grows into the box around all cards. The first card replaces the empty rectangle instead of
    // being joined to it, since the join would stretch the box to the screen's origin: cards at
    // 100 to 300 and 350 to 550 give 100 to 550, not 0 to 550.
    Rect cards{};
    for (Node* card : chests) {
        const Rect rect = RectTransform::Of(*card).ScreenRect();
        cards = cards.Empty() ? rect
                              : Rect::FromCorners(glm::min(cards.Min(), rect.Min()), glm::max(cards.Max(), rect.Max()));
    }
    const Rect panel = RectTransform::Of(*ui.Bank->panelChests).ScreenRect();
    // On a panel 1000 wide the cards have to span more than 800, and their common middle may be at
    // most 50 away from the panel's.
    EXPECT_GT(cards.width, 0.8f * panel.width);
    EXPECT_NEAR(cards.Center().x, panel.Center().x, 0.05f * panel.width);

    UIChestView& view = *ui.ChestView;
    view.Init(ChestsType::silver, false, false);
    Play(0.3);
    Tap(*view.buyButton->button);
    // The wait ends when the animator enters Spin, and the half second after it puts the checks in
    // the middle of the run, before the line could stop by itself.
    ASSERT_TRUE(PlayUntil([&] { return view.animator->State() == "Spin"; }));
    Play(0.5);
    EXPECT_TRUE(view.previewPanel->IsActiveInTree());
    EXPECT_FALSE(view.specialResultPanel->IsActiveInTree());
    // Skipping stops the line where it stands; the prize is shown in its panel.
    ASSERT_TRUE(view.skipButton->GetNode().IsActiveInTree());
    // Read just before the click with no time played in between, so the exact comparison below
    // notices even a small step that the line takes after the skip.
    const Vec2 stopped = RectTransform::Of(*view._rtRewardLine).AnchoredPosition();
    view.skipButton->Clicked.Raise();
    ASSERT_TRUE(PlayUntil([&] { return view.getButton->GetNode().IsActiveInTree(); }));
    EXPECT_EQ(RectTransform::Of(*view._rtRewardLine).AnchoredPosition(), stopped);
    EXPECT_FALSE(view.previewPanel->IsActiveInTree());
    EXPECT_TRUE(view.specialResultPanel->IsActiveInTree());
}

// The cards of the sales and of the two currencies, five at most, lie wholly inside their panel and in its middle,
// as those of the other tabs do, rather than run off its edge on a narrow screen or huddle at its left on a wide one.
TEST_P(ShopLayouts, TheCardsOfEachTabLieWhollyInTheirPanelAndInItsMiddle) {
    Start([](Server::Account& account) { account.player.Update("money/silver", 500); }, GetParam());
    UIRoot& ui = App::UI();
    UIBank& bank = *ui.Bank;
    const std::pair<const char*, Ref<Node>> tabs[] = {
        {"sales", bank.panelSales}, {"gold", bank.panelGold}, {"silver", bank.panelSilver}};
    for (const auto& [tab, panel] : tabs) {
        ui.ShowBank(tab);
        Play(0.3);
        std::vector<Node*> cards;
        for (auto* card : panel->FindAllInChildren<UIAdditionalSalesItem>()) cards.push_back(&card->GetNode());
        for (auto* card : panel->FindAllInChildren<UIBankItemView>()) cards.push_back(&card->GetNode());
        // The free gold counts only while it is shown; a hidden card would widen the box around
        // the row and shift the middle that is measured below.
        for (auto* card : panel->FindAllInChildren<FreeGoldInBank>()) {
            if (card->GetNode().IsActiveInTree()) cards.push_back(&card->GetNode());
        }
        // A panel without cards would pass the loop below unchecked, so a minimum is demanded
        // first.
        ASSERT_GE(cards.size(), 3U) << tab;
        const Rect inside = RectTransform::Of(*panel).ScreenRect();
        Rect all{};
        for (Node* card : cards) {
            const Rect rect = RectTransform::Of(*card).ScreenRect();
            // What a scrolled row shows ends at its viewport.
            if (const auto* scroll = card->FindInParents<Platform::ScrollView>()) {
                const Rect shown = scroll->viewport->ScreenRect();
                EXPECT_EQ(rect.Intersection(shown).width, rect.width) << tab << ": " << card->Name() << " is cut";
            }
            // A card is whole when cutting it to the panel leaves its width unchanged: one from
            // 900 to 1100 in a panel that ends at 1050 keeps 150 of its 200 and fails. Heights are
            // not compared.
            EXPECT_EQ(rect.Intersection(inside).width, rect.width) << tab << ": " << card->Name() << " is cut";
            all = all.Empty() ? rect
                              : Rect::FromCorners(glm::min(all.Min(), rect.Min()), glm::max(all.Max(), rect.Max()));
        }
        EXPECT_NEAR(all.Center().x, inside.Center().x, 0.02f * inside.width) << tab;
    }
}

// Runs each TEST_P of ShopLayouts once for each entry of ScreenShapes.
INSTANTIATE_TEST_SUITE_P(EveryShape, ShopLayouts, testing::ValuesIn(ScreenShapes));

Rest::OfferDataResponse Offer(std::string id, int maxShowAmount, int priority = 0) {
    Rest::OfferDataResponse offer;
    offer.Id = std::move(id);
    offer.MaxShowAmount = maxShowAmount;
    offer.Priority = priority;
    return offer;
}

TEST(ShowedOffersFilter, KeepsItsCountsUnderTheIdsAsGivenAcrossRuns) {
    TempFolder folder;
    const auto file = folder.Path() / "preferences.db";
    struct Case {
        Rest::OfferDataResponse offer;
        std::vector<bool> shownAtEachLoad;
    };
    // A limit of -1 refuses the offer from the start, 0 sets no limit, and a positive number is
    // the count of showings allowed: with 2, the third load is refused.
    const Case cases[] = {
        {Offer("Never", -1), {false, false, false}},
        {Offer("Always", 0), {true, true, true}},
        {Offer("SummerSale", 2), {true, true, false}},
    };
    for (const auto& [offer, shown] : cases) {
        for (bool expected : shown) {
            // A new filter each time stands for a new run of the game.
            KeyValueStore preferences(file);
            ShowedOffersFilter filter(preferences);
            EXPECT_EQ(filter.CanShowOffer(offer), expected) << offer.Id;
            // Only a showing is recorded, not the question, though the question is put twice in
            // each run. The refused third load therefore leaves SummerSale at 2, while Always
            // reaches 3.
            if (filter.CanShowOffer(offer)) filter.OnOfferShowed(offer);
        }
    }
    KeyValueStore preferences(file);
    const auto stored = Models::JsonValue::Parse(preferences.GetString(ShowedOffersFilter::SHOWED_OFFERS_PREF_NAME));
    EXPECT_EQ(stored.Find("SummerSale").AsInteger(), 2);
    EXPECT_EQ(stored.Find("Always").AsInteger(), 3);
    // The id is the key letter for letter; a key with its first letter lowered would lose the
    // counts already stored.
    EXPECT_TRUE(stored.Find("summerSale").IsNull());
}

TEST(OffersService, ChoosesTheWindowByTheReward) {
    using namespace Models;
    const auto money = [](const char* kind) { return std::make_shared<MoneyReward>(kind, 100); };
    const auto ship = std::make_shared<ShipBuyReward>(29);
    const auto plank = Planks(0);
    // One ship goes with one or two money rewards, but not with four or with planks. SilverGold
    // takes exactly one of each currency: two silvers, or a third kind beside the pair, give None.
    const std::pair<RewardPtr, OfferWindowType> table[] = {
        {money("silver"), OfferWindowType::Money},
        {ship, OfferWindowType::Ship},
        {plank, OfferWindowType::Consumable},
        {AllOf({ship, money("silver")}), OfferWindowType::ShipAndMoney},
        {AllOf({ship, money("silver"), money("gold")}), OfferWindowType::ShipAndMoney},
        {AllOf({ship, money("silver"), money("gold"), money("silver"), money("gold")}), OfferWindowType::None},
        {AllOf({ship, plank}), OfferWindowType::None},
        {AllOf({money("silver"), money("gold")}), OfferWindowType::SilverGold},
        {AllOf({money("silver"), money("silver")}), OfferWindowType::None},
        {AllOf({money("silver"), money("gold"), money("point")}), OfferWindowType::None},
    };
    for (const auto& [reward, kind] : table) {
        Rest::OfferDataResponse offer;
        offer.Data.Reward = reward;
        EXPECT_EQ(OffersService::GetWindowType(offer), kind) << Json::Serialize(reward);
    }
}

}  // namespace
