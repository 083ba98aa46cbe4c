/*
 * Runs the profile window: it fills the texts from the backend at each showing, and sends name
 * edits and account changes back. The account caption and the route a click takes both depend on
 * the stored `IsGoogleAuth` setting, so that setting is changed before the caption is redrawn.
 * Successful changes end by raising `PlayerStatsUpdate`, which lets other parts of the interface,
 * such as the player header, redraw.
 */
#include "ui/port/UIPlayerStats.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "battle/Match.h"
#include "battle/statistics/PlayerAccuracy.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/settings/Settings.h"
#include "model/CommonData.h"
#include "platform/device/Device.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/windows/UIDialogWindow.h"

namespace Quorvane {

namespace {

/// The backend counts a name's length in 16-bit units.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16. Nineteen Latin letters and one
    // such emoji make 21 units, one over the limit, though they are 20 code points.
    for (const char32_t point : Strings::Decode(text)) length += point > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void UIPlayerStats::OnCreate() {
    UIManager& manager = UIServices::UIManager();
    manager.Bind(btnBack, UIEnums::UIPlayerStats_BtnBack, [] { UIServices::UI().HideProfile(); });
    manager.Bind(btnClose, UIEnums::UIPlayerStats_BtnClose, [] { UIServices::UI().HideProfile(); });
    manager.Bind(_btnAccount, UIEnums::UIPlayerStats_Account, [this] { OnAccountClick(); });
    manager.Bind(btnCopyPlayerId, UIEnums::UIPlayerStats_BtnCopyPlayerId, [this] { OnBtnCopyPlayerId(); });
    textName->EditEnded.Add(this, &UIPlayerStats::UpdateName);
    UpdateAccState();
    Boot::Localization().OnChanged.Add(this, &UIPlayerStats::UpdateAccState);
}

void UIPlayerStats::OnShow() {
    UpdateStats();
    UpdateAccount();
    // Must follow UpdateAccount, which writes the unsubscribe caption whatever the state; this
    // call then picks the caption that fits the setting.
    UpdateAccState();
}

void UIPlayerStats::UpdateStats() {
    const Backend& backend = BackendServices::Backend();
    const Models::State::Player& player = backend.Player();
    textName->SetText(player.Name);
    textPlayerId->SetText(player.Id);
    const int level = backend.PlayerLevel();
    iconRank->SetSprite(PresentationServices::ViewData().RankIcon(level));
    textRank->SetText(Loc("player_profile_rank", level + 1));
    const auto& statistics = player.Statistics;
    textWins->SetText(ToText(statistics.Wins));
    textKills->SetText(ToText(statistics.Kills));
    textDamage->SetText(ToText(statistics.Damage));
    textBattles->SetText(ToText(statistics.Battles));
    // The accuracy comes from the match object. When there is none, the text reads as zero with
    // two decimals.
    const Match* match = CoreServices::Find<Match>();
    textAccuracy->SetText(ToText(match ? match->PlayerAccuracy().Accuracy() : 0.0, "F2") + "%");
    const auto& levels = BackendServices::CommonData().Levels;
    // With a `Max` of 10, level 8 looks up entry 9, while level 9 has no next entry and shows the
    // bare experience without a goal.
    const auto* next = level + 1 < levels.Max ? levels.Find(level + 1) : nullptr;
    textPoints->SetText(next ? Format("{0}/{1}", player.Experience, next->Exp) : ToText(player.Experience));
}

void UIPlayerStats::UpdateAccount() {
    textPlayerIdLabel->SetText(Loc("player_profile_player_id"));
    textCopyPlayerId->SetText(Loc("player_profile_btn_copy_player_id"));
    _textAccount->SetText(Loc("player_profile_btn_account_unsubscribe"));
}

void UIPlayerStats::UpdateAccState() {
    const bool bound = Settings::Inst().IsGoogleAuth.Bool();
    _textAccount->SetText(
        Loc(bound ? "player_profile_btn_account_unsubscribe" : "player_profile_btn_account_subscribe"));
}

void UIPlayerStats::UpdateName(const std::string& s) {
    if (s.empty() || Utf16Length(s) > NameLengthLimit) return;
    ChangeNameAction(BackendServices::PlayerData(), {.newName = s})
        .Execute(
            BackendServices::Backend(),
            [](const Models::TransactionResult&) {
                // The player header listens for this event and so picks up the new name.
                CoreServices::EventsManager().Raise(EventLogic::PlayerStatsUpdate);
            },
            true);
}

void UIPlayerStats::OnAccountClick() {
    // Blocks a second click while the change is under way. Each route below has to switch the
    // button on again: both successful ones after a short wait, the failed one at once.
    _btnAccount->SetInteractable(false);
    if (Settings::Inst().IsGoogleAuth.Bool()) {
        BackendServices::Backend().UnbindGoogle();
        // Cleared before the wait, so that UpdateAccState finds the new value and offers to
        // subscribe.
        Settings::Inst().IsGoogleAuth.SetBool(false);
        AnalyticsData::Event("social_disconnect", {{"social_name", "google"}, {"action", "disconnect"}});
        Boot::WaitTime(0.1f, *this, [this] {
            UpdateAccState();
            _btnAccount->SetInteractable(true);
            CoreServices::EventsManager().Raise(EventLogic::PlayerStatsUpdate);
        });
        return;
    }
    BackendServices::Backend().BindMyAccountWithGoogle(
        Guard([this] {
            // Set only once the binding has succeeded; a failure leaves the setting, and with it
            // the caption, as it was.
            Settings::Inst().IsGoogleAuth.SetBool(true);
            Boot::WaitTime(0.1f, *this, [this] {
                CoreServices::Flow().GotoMenu(true, false);
                _btnAccount->SetInteractable(true);
                // This wait takes no owner and its callback captures nothing, so it doesn't depend
                // on this window after the move to the menu.
                Boot::WaitTime(1, [] { CoreServices::EventsManager().Raise(EventLogic::PlayerStatsUpdate); });
            });
        }),
        Guard([this] {
            _btnAccount->SetInteractable(true);
            Log::Error("CANNOT BIND GOOGLE FROM SETTINGS");
            UISound::Post("UI_ClickButton");
        }));
}

void UIPlayerStats::OnBtnCopyPlayerId() {
    const std::string id = BackendServices::Backend().Player().Id;
    Device& device = Host().Get<Device>();
    device.SetClipboard(id);
    // The clipboard is read back for the log, which therefore shows what the device holds and not
    // merely what was sent.
    Log::Info("PlayerId probably have been copied to the buffer. playerId = {}, buffer = {}", id, device.Clipboard());
    UIServices::UI().DialogWindow->ShowMessage(Loc("player_profile_player_id_copied_message"));
    UISound::Post("UI_ClickButton");
}

}  // namespace Quorvane
