/*
 * Runs the leaderboard window and the dialog for a prize won in one. OnCreate gives each
 * leaderboard open to the player a header; turning one on goes through SetTop to Refresh, which
 * asks the backend and passes the rows to SetData. The member kind names the board shown and
 * decides whether an answer is still wanted. The items list must stay in order of place, podium
 * first, because SetData matches rows to it by index.
 */
#include "ui/port/UIRatings.h"

#include <mutex>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/TopsController.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/localization/LocText.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/json/Serializers.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/shop/UIResorceView.h"

namespace Quorvane {

namespace {

/// The rewards that a prize is made of: those of an "and", or itself.
std::vector<const IRewardView*> ViewsOf(const Models::Reward* reward) {
    // The result points into the reward, which must outlive it. Children without a view are
    // skipped, and only one level is opened: an "and" inside an "and" is not taken apart.
    std::vector<const IRewardView*> views;
    if (!reward) return views;
    if (reward->Type == "and") {
        for (const auto& child : reward->Children()) {
            if (const auto* view = ViewOf(child)) views.push_back(view);
        }
    } else if (const auto* view = reward->As<IRewardView>()) {
        views.push_back(view);
    }
    return views;
}

}  // namespace

void UIRatingsItem::SetData(int place, const Models::PlayerTopState& state, const Models::Reward* reward) {
    GetNode().SetActive(true);
    player->SetText(state.Name);
    points->SetText(ToText(state.Score));
    // Places count from 0, so 10 is the eleventh row and shows "11". Earlier rows keep the picture
    // or badge that the layout gave them.
    if (place >= 10 && textPlace) {
        textPlace->SetText(ToText(place + 1));
        if (iconPlace) iconPlace->SetActive(false);
    }
    resorces->DeInit();
    for (const IRewardView* view : ViewsOf(reward)) resorces->View(ToText(view->GetValue()), view->GetIcon());
}

// The place is text because it may also be ">1000" or dashes. The prize is left as it was.
void UIRatingsItem::SetUserData(const std::string& place, const std::string& name, int score) {
    GetNode().SetActive(true);
    if (textPlace) textPlace->SetText(place);
    player->SetText(name);
    points->SetText(ToText(score));
}

// Leaves the row visible with dashes, so a short leaderboard still shows its full table.
void UIRatingsItem::DeInit() {
    if (textPlace) textPlace->SetText({});
    player->SetText("---");
    points->SetText("---");
    resorces->DeInit();
}

void UIRatings::OnCreate() {
    Boot::Localization().OnChanged.Add(this, &UIRatings::OnUpdateLocalization);
    const auto hide = [this] {
        Hide();
        UISound::Post("UI_ClickBack");
    };
    UIServices::UIManager().Bind(back, UIEnums::UIRatings_back, hide);
    UIServices::UIManager().Bind(close, UIEnums::UIRatings_close, hide);

    for (const auto& header : topsHeaders) header->GetNode().SetActive(false);
    Models::PlayerData& player = BackendServices::PlayerData();
    std::size_t listed = 0;
    for (const auto& [name, top] : BackendServices::CommonData().TopsData) {
        // Checked before a header is taken, so a closed leaderboard leaves no gap. Once the
        // headers run out, further leaderboards are left out.
        if (top.Condition && !top.Condition->Check(player)) continue;
        if (listed >= topsHeaders.size()) break;
        Toggle& header = *topsHeaders[listed++];
        // The name is captured by copy because the handler outlives the loop. A toggle also
        // reports being turned off, which must not load anything.
        header.ValueChanged.Add(*this, [this, name](bool on) {
            if (on) SetTop(name);
        });
        if (top.HasDescription()) _locDescription[name] = top.Description;
        const auto children = header.GetNode().Children();
        if (children.size() > 2) {
            if (auto* title = children[2]->Get<LocText>()) title->SetKey(top.Name);
        }
        header.GetNode().SetActive(true);
    }

    for (Node* row : tableItems->Children()) {
        if (auto* item = row->Get<UIRatingsItem>()) items.emplace_back(*item);
    }
    // Puts the podium before the table rows, so that items[0] to items[2] are the first three
    // places and items[3] the fourth.
    items.insert(items.begin(), {place1, place2, place3});
}

void UIRatings::OnShow() {
    if (kind.empty()) {
        SetTop("damage");
    } else {
        // SetTop would return early for the board already shown, so reopening the window asks for
        // fresh rows directly.
        Refresh(kind);
    }
}

void UIRatings::SetTop(const std::string& newKind) {
    if (newKind == kind) return;
    // Set before the request, since the answer is compared with it and would otherwise be dropped
    // if it came at once.
    kind = newKind;
    Refresh(newKind);
}

void UIRatings::Refresh(const std::string& topName) {
    // An answer that comes after the player has turned to another tab belongs under its own header, not this one.
    const auto onRows = [this, topName](const TopsController::Rows& rows) {
        if (topName == kind) SetData(rows);
    };
    BackendServices::Backend().TopsController().Refresh(
        topName, Guard(onRows), [](const std::string& error) { Log::Info("Rating error : {}", error); });
    UISound::Post("UI_ClickTourneyList");
}

void UIRatings::SetData(const std::vector<Models::PlayerTopState>& data) {
    placePlayer->GetNode().SetActive(false);
    for (const auto& item : items) item->DeInit();

    const Models::TopData& top = BackendServices::Backend().GetTopData(kind);
    _awarded = top.Awarded;
    const int rewards = static_cast<int>(top.Rewards.size());
    for (int i = 0; i < std::ssize(data) && i < std::ssize(items); ++i) {
        const Models::Reward* reward = nullptr;
        // With 3 rewards and 10 awarded places, indices 0 to 2 get their own, 3 to 9 repeat the
        // last one, and from 10 on there is none.
        if (i < rewards) {
            reward = top.Rewards[i].get();
        } else if (i < _awarded && rewards > 0) {
            reward = top.Rewards.back().get();
        }
        items[i]->SetData(i, data[i], reward);
    }

    Models::PlayerData& player = BackendServices::PlayerData();
    const std::string& id = player.Player().Id;
    const auto own = std::ranges::find_if(data, [&](const auto& row) { return Strings::Contains(row.PlayerId, id); });
    const int score = top.GetValue(player);
    std::string place;
    if (own != data.end()) {
        // Counted over all the rows received, not just those that fit the table: index 56 gives
        // "57" even if the table ends at 20.
        place = ToText(own - data.begin() + 1);
    } else {
        place = score != 0 ? ">1000" : "---";
    }
    placePlayer->SetUserData(place, player.Player().Name, score);
    OnUpdateLocalization();
}

void UIRatings::OnUpdateLocalization() {
    // Built anew from keys each time, so it serves both new rows and a change of language. SetData
    // must have stored _awarded first.
    std::string text = Loc("ratings_get_to_top", _awarded);
    if (const auto found = _locDescription.find(kind);
        found != _locDescription.end() && !Strings::Contains(found->second, "rating_teamwins_description")) {
        text += "\n" + Loc(found->second);
    }
    description->SetText(text);
}

void TopAwardMessageView::ShowDialogWindow() const {
    // Held in a local until the call below returns, because the views passed to it point into this
    // reward.
    const Models::RewardPtr reward = Reward(BackendServices::PlayerData());
    const std::string text = Loc("top_rating_reward_description", Prize + 1, "\"" + Loc("ratings_top_" + Top) + "\"");
    UIServices::UI().DialogWindow->ShowRewardMessage(text, ViewsOf(reward.get()), [] {
        if (const auto& messages = UIServices::UI().MessageContoller) messages->NextMessage();
    });
}

void RegisterMessageViews() {
    static std::once_flag registered;
    // Runs the registration once, however often and from whichever thread this is called.
    std::call_once(registered,
                   [] { Models::MessageSerializer().Register<TopAwardMessageView>(Models::MessageTypes::TopAward); });
}

}  // namespace Quorvane
