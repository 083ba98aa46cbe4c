#include "backend/UnsentBattleResults.h"

#include <algorithm>
#include <charconv>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "model/json/Json.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

constexpr char StoreKey[] = "unsent_battle_results";
constexpr char ApplyPath[] = "api/Battle/apply";
constexpr char IdempotencyHeader[] = "Idempotency-Key";
constexpr char PermitHeader[] = "Offline-Permit";
/// A room server's result is taken up to an hour after its battle; the backend is looked at every ten seconds.
constexpr int LooksForARoomResult = 360;

/// What the preferences keep of one result.
struct StoredEntry {
    std::string key;
    std::string account;
    std::string body;
    /// Missing from those kept before permits were given.
    std::string permit;
    JSON_MEMBERS(key, account, body, permit)
};

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 0xf];
    }
    return text;
}

std::vector<std::uint8_t> FromHex(const std::string& text) {
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
    return bytes;
}

/// A failure's text begins with the answer's status, 0 when none came. The backend's refusals are final, except for a
/// token that has run out, which a new log-in mends; a time-out or a backend that is busy or full may pass.
UnsentBattleResults::Outcome OutcomeOf(const std::string& failure) {
    long status = 0;
    std::from_chars(failure.data(), failure.data() + failure.size(), status);
    const bool refused = status >= 400 && status < 500 && status != 401 && status != 408 && status != 429;
    return refused ? UnsentBattleResults::Outcome::Refused : UnsentBattleResults::Outcome::Kept;
}

}  // namespace

UnsentBattleResults::UnsentBattleResults(Backend& backend) : _backend(backend) {}

int UnsentBattleResults::Count() const {
    return static_cast<int>(Load().size());
}

int UnsentBattleResults::Waiting() const {
    return static_cast<int>(std::ranges::count(Load(), Account(), &Entry::account));
}

std::vector<UnsentBattleResults::Entry> UnsentBattleResults::Load() const {
    const std::string text = Host().Get<Preferences>().GetString(StoreKey);
    if (text.empty()) return {};
    try {
        std::vector<Entry> entries;
        for (auto& [key, account, body, permit] : Json::Deserialize<std::vector<StoredEntry>>(text))
            entries.push_back({std::move(key), std::move(account), std::move(body), std::move(permit)});
        return entries;
    } catch (const Models::JsonError& error) {
        Log::Error("The unsent battle results cannot be read, and are dropped: {}", error.what());
        return {};
    }
}

void UnsentBattleResults::Save(const std::vector<Entry>& entries) const {
    auto& preferences = Host().Get<Preferences>();
    if (entries.empty()) return preferences.DeleteKey(StoreKey);
    std::vector<StoredEntry> stored;
    for (const auto& [key, account, body, permit] : entries) stored.push_back({key, account, body, permit});
    preferences.SetString(StoreKey, Json::Serialize(stored));
}

std::string UnsentBattleResults::Account() const {
    return _backend.PlayerData().Find("_id").Dump();
}

std::string UnsentBattleResults::BeginBattle(bool offline) {
    _battleKey = offline ? Guid::New().ToString() : std::string();
    _permit.clear();
    return _battleKey;
}

void UnsentBattleResults::Permit(const std::string& key, std::string permit) {
    if (!key.empty() && key == _battleKey) _permit = std::move(permit);
}

void UnsentBattleResults::Send(std::vector<std::uint8_t> result, std::function<void(Outcome)> done) {
    auto entries = Load();
    std::string key = std::exchange(_battleKey, {});
    if (key.empty()) key = Guid::New().ToString();
    entries.push_back({std::move(key), Account(), ToHex(result), std::exchange(_permit, {})});
    Save(entries);
    if (_done) _done(Outcome::Kept);  // Still on its way when the next battle has ended: it waits with this one.
    _awaitedKey = entries.back().key;
    _done = std::move(done);
    _mayPay = false;  // The battle that has just ended pays, once its player has seen the reward.
    if (!_sending) SendNext(false);
}

void UnsentBattleResults::Retry(bool mayPay) {
    _mayPay = mayPay;
    if (_sending) return;
    SendNext(true);
}

void UnsentBattleResults::SendNext(bool retried) {
    const auto entries = Load();
    const std::string account = Account();
    const auto next = std::ranges::find(entries, account, &Entry::account);
    if (next == entries.end()) {
        _sending = false;
        return Pay();
    }
    _sending = true;
    const std::string key = next->key;
    HttpHeaders headers{{"Accept", "application/x-msgpack"}, {IdempotencyHeader, key}};
    if (!next->permit.empty()) headers.emplace_back(PermitHeader, next->permit);
    _backend.Api().SendPost(
        CoreServices::BackendServer() + ApplyPath, FromHex(next->body), std::move(headers),
        Guard([this, key, retried](const std::string&) { OnSent(key, Outcome::Stored, retried); }),
        Guard([this, key, retried](const std::string& error) { OnSent(key, OutcomeOf(error), retried); }));
}

void UnsentBattleResults::OnSent(const std::string& key, Outcome outcome, bool retried) {
    if (outcome != Outcome::Kept) {
        auto entries = Load();
        std::erase_if(entries, [&](const Entry& entry) { return entry.key == key; });
        Save(entries);
        // A battle that has just ended is paid by its own end; one stored later is paid here.
        if (outcome == Outcome::Stored && retried) _payDue = true;
    }
    if (outcome == Outcome::Refused) Log::Error("The backend refused a battle result; its reward is lost");
    if (outcome == Outcome::Refused && key != _awaitedKey) EarlierRefused.Raise();
    if (key == _awaitedKey) {
        _awaitedKey.clear();
        if (const auto done = std::exchange(_done, nullptr)) done(outcome);
    }
    if (outcome == Outcome::Kept) {
        _sending = false;
        return;
    }
    SendNext(retried);
}

void UnsentBattleResults::Pay() {
    if (!_payDue || !_mayPay) return;
    _payDue = false;
    Log::Info("Paying the battle results that the backend stored late");
    const auto onPaid = [this](const Models::TransactionResult& answer) {
        // One that never reached the backend is asked for again (`PayLater`); one that did may have been paid before
        // its answer was lost, so the game's copy may be behind the backend's either way.
        if (!answer.Success) return;
        _terms = {};
        Follow();
    };
    _backend.ApplyBattleResult(Guard(onPaid), _terms.doubled, _terms.coreTutorial);
}

void UnsentBattleResults::Collect(bool doubled, bool coreTutorial, bool online) {
    const int battles = _backend.Battles();
    const auto onPaid = [=, this](const Models::TransactionResult& answer) {
        const bool failed = !answer.Success && answer.Message.starts_with(ApiController::RequestFailed);
        const Models::JsonView paid = answer.Info.Find(Models::OutcomeKeys::BattlesPaid);
        const bool none = answer.Success && paid.IsInteger() && paid.AsInteger() == 0;
        if (failed || none) OwePayment(doubled, coreTutorial, online ? std::optional(battles) : std::nullopt);
    };
    _backend.ApplyBattleResult(Guard(onPaid), doubled, coreTutorial);
}

void UnsentBattleResults::OwePayment(bool doubled, bool coreTutorial, std::optional<int> roomBattles) {
    _terms = {doubled, coreTutorial};
    if (!roomBattles) return;
    _roomBattles = roomBattles;
    _looksLeft = LooksForARoomResult;
}

void UnsentBattleResults::Poll(bool mayPay) {
    _mayPay = mayPay;
    if (!_roomBattles || !mayPay || _sending) return;
    if (--_looksLeft < 0) {
        Log::Warning("No room server brought the result of the last online battle");
        _roomBattles.reset();
        return;
    }
    Follow();
}

void UnsentBattleResults::Follow() {
    if (std::exchange(_following, true)) return;
    const std::string account = Account();
    _backend.Api().ReadPlayerDocument(
        Guard([this, account](const std::string& document) { OnFollowed(account, document); }),
        Guard([this](const std::string& error) {
            _following = false;
            Log::Warning("The player could not be read again from the backend: {}", error);
        }));
}

void UnsentBattleResults::OnFollowed(const std::string& account, const std::string& document) {
    _following = false;
    Models::JsonValue player;
    try {
        player = Models::JsonValue::Parse(document);
    } catch (const Models::JsonError& error) {
        return Log::Error("The backend's player cannot be read: {}", error.what());
    }
    // Another account has logged in meanwhile, or a battle has begun.
    if (Account() != account || player.Find("_id").Dump() != account || !_mayPay) return;
    Models::PlayerData& copy = _backend.PlayerData();
    copy.SetUser(std::move(player));
    Log::Info("The player was read again from the backend: {} battles", copy.Player().Statistics.Battles);
    if (_roomBattles && copy.Player().Statistics.Battles >= *_roomBattles) _roomBattles.reset();
    Followed.Raise();
    // A room server's result, or one stored and never paid.
    if (!copy.Player().BattleResults.empty()) {
        _payDue = true;
        Pay();
    }
}

}  // namespace Quorvane
