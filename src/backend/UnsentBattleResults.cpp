#include "backend/UnsentBattleResults.h"

#include <algorithm>
#include <charconv>

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "base/RetryWait.h"
#include "core/boot/Boot.h"
#include "model/json/Json.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

constexpr char StoreKey[] = "unsent_battle_results";
constexpr char OwedKey[] = "owed_battle_payments";
constexpr char ApplyPath[] = "api/Battle/apply";
constexpr char IdempotencyHeader[] = "Idempotency-Key";
constexpr char PermitHeader[] = "Offline-Permit";
/// A room server's result is taken up to an hour after its battle.
constexpr double HoursForARoomResult = 1;

/// The records kept under `key` in the preferences; none when they cannot be read, which `complaint` logs.
template <class Record>
std::vector<Record> ReadKept(const char* key, const char* complaint) {
    const std::string text = Host().Get<Preferences>().GetString(key);
    if (text.empty()) return {};
    try {
        return Json::Deserialize<std::vector<Record>>(text);
    } catch (const Models::JsonError& error) {
        Log::Error("{}: {}", complaint, error.what());
        return {};
    }
}

template <class Record>
void Keep(const char* key, const std::vector<Record>& records) {
    auto& preferences = Host().Get<Preferences>();
    if (records.empty()) return preferences.DeleteKey(key);
    preferences.SetString(key, Json::Serialize(records));
}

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

/// How many results a payment paid, by its answer, in all or of the battle that it named; 0 when the backend did not
/// say.
std::int64_t BattlesPaid(const Models::TransactionResult& answer, const char* key) {
    const Models::JsonView paid = answer.Info.Find(key);
    return paid.IsInteger() ? paid.AsInteger() : 0;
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
    return ReadKept<Entry>(StoreKey, "The unsent battle results cannot be read, and are dropped");
}

void UnsentBattleResults::Save(const std::vector<Entry>& entries) const {
    Keep(StoreKey, entries);
}

std::vector<UnsentBattleResults::Owed> UnsentBattleResults::LoadOwed() const {
    return ReadKept<Owed>(OwedKey, "The battle payments owed cannot be read, and are paid on plain terms");
}

void UnsentBattleResults::SaveOwed(const std::vector<Owed>& owed) const {
    Keep(OwedKey, owed);
}

std::string UnsentBattleResults::Account() const {
    return _backend.PlayerData().Find("_id").Dump();
}

std::string UnsentBattleResults::BeginBattle(bool) {
    _battleKey = Guid::New().ToString();
    _permit.clear();
    // One that began before and never had its reward taken stays owed, on plain terms.
    _roomBattle.clear();
    return _battleKey;
}

void UnsentBattleResults::Permit(const std::string& key, std::string permit) {
    if (!key.empty() && key == _battleKey) _permit = std::move(permit);
}

void UnsentBattleResults::Send(std::vector<std::uint8_t> result, std::function<void(Outcome)> done) {
    auto entries = Load();
    std::string key = std::exchange(_battleKey, {});
    if (key.empty()) key = Guid::New().ToString();
    _sentKey = key;
    _sentRefused = false;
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
    if (_sending || _resting) return;
    SendNext(true);
}

void UnsentBattleResults::Rest() {
    const double wait = RetryWait(++_failures);
    _resting = true;
    Log::Warning("The backend did not take what waits for it; it goes again in {} s", wait);
    Boot::WaitTime(static_cast<float>(wait), *this, [this, rest = ++_rests] {
        if (rest != _rests) return;
        _resting = false;
        Rested.Raise();
    });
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
    if (outcome == Outcome::Refused) {
        Log::Error("The backend refused a battle result; its reward is lost");
        if (key == _sentKey) _sentRefused = true;
        auto owed = LoadOwed();
        if (std::erase_if(owed, [&](const Owed& payment) { return payment.resultKey == key; }) > 0) SaveOwed(owed);
    }
    if (outcome == Outcome::Refused && key != _awaitedKey) EarlierRefused.Raise();
    if (key == _awaitedKey) {
        _awaitedKey.clear();
        if (const auto done = std::exchange(_done, nullptr)) done(outcome);
    }
    if (outcome == Outcome::Kept) {
        _sending = false;
        return Rest();
    }
    _failures = 0;
    SendNext(retried);
}

void UnsentBattleResults::PaidOwed(const Models::TransactionResult& answer, const std::string& id) {
    const std::string account = Account();
    const std::int64_t named = BattlesPaid(answer, Models::OutcomeKeys::NamedBattlesPaid);
    std::int64_t unnamed = BattlesPaid(answer, Models::OutcomeKeys::BattlesPaid) - named;
    auto owed = LoadOwed();
    const auto before = owed.size();
    std::erase_if(owed, [&](const Owed& payment) {
        if (payment.account != account) return false;
        if (!payment.resultKey.empty()) return named > 0 && payment.id == id;
        return unnamed-- > 0;
    });
    if (owed.size() != before) SaveOwed(owed);
}

void UnsentBattleResults::Pay() {
    if (!_mayPay) return;
    if (!_payDue) {
        if (_followDue) Follow();
        return;
    }
    if (_paying) return;
    _payDue = false;
    // Each owed payment has its own battle paid, on its own terms; one whose result has not come yet is paid none
    // and stays owed. With none owed, a result stored and never paid (its game closed on the reward screen, say) is
    // paid plainly.
    std::vector<Owed> owed = LoadOwed();
    std::erase_if(owed, [account = Account()](const Owed& payment) { return payment.account != account; });
    if (owed.empty()) owed.push_back({});
    _paying = true;
    PayNext(std::move(owed), 0, false);
}

void UnsentBattleResults::PayNext(std::vector<Owed> owed, std::size_t next, bool paidAny) {
    if (next == owed.size()) {
        _paying = false;
        // Paid before an answer was lost, perhaps: the copy follows the backend either way. What is still unpaid
        // then waits for results that have not come, unless this round paid something.
        _payAfterFollow = paidAny;
        _followDue = true;
        Follow();
        return;
    }
    // As it is kept now: a collect may have paid it meanwhile, or a video doubled it.
    Owed terms = owed[next];
    if (!terms.id.empty()) {
        const auto kept = LoadOwed();
        const auto now = std::ranges::find(kept, terms.id, &Owed::id);
        if (now == kept.end()) return PayNext(std::move(owed), next + 1, paidAny);
        terms = *now;
    }
    // With none owed the payment names no battle, and pays every result. One owed from before battles were named
    // names none either way: it asks for the results that came without a name.
    std::optional<std::string> battle;
    if (!terms.id.empty()) battle = terms.resultKey;
    Log::Info("Paying the battle results that the backend stored late{}", terms.doubled ? ", doubled" : "");
    const auto onPaid = [this, owed, next, paidAny](const Models::TransactionResult& answer) {
        // One that never reached the backend is asked for again (`PayLater`); one that did may have been paid before
        // its answer was lost, so the game's copy may be behind the backend's either way.
        if (!answer.Success) {
            _paying = false;
            if (_payDue) Rest();
            if (paidAny) _followDue = true;
            return;
        }
        _failures = 0;
        PaidOwed(answer, owed[next].id);
        PayNext(owed, next + 1, paidAny || BattlesPaid(answer, Models::OutcomeKeys::BattlesPaid) > 0);
    };
    _backend.ApplyBattleResult(Guard(onPaid), terms.doubled, terms.coreTutorial, std::move(battle));
}

void UnsentBattleResults::RoomBattleBegun(bool coreTutorial) {
    if (!_roomBattle.empty()) return;
    _roomBattle = Guid::New().ToString();
    auto owed = LoadOwed();
    const auto until = _backend.PlayerData().Now().AddSeconds(HoursForARoomResult * 3600).UnixSeconds();
    owed.push_back({_roomBattle, Account(), false, coreTutorial, _battleKey, until});
    SaveOwed(owed);
}

UnsentBattleResults::Owed* UnsentBattleResults::EndedBattle(std::vector<Owed>& owed, bool coreTutorial, bool online) {
    const std::string account = Account();
    if (online) {
        const auto own = _roomBattle.empty() ? owed.end() : std::ranges::find(owed, _roomBattle, &Owed::id);
        if (own != owed.end()) return &*own;
        _roomBattle = Guid::New().ToString();
        const auto until = _backend.PlayerData().Now().AddSeconds(HoursForARoomResult * 3600).UnixSeconds();
        owed.push_back({_roomBattle, account, false, coreTutorial, _battleKey, until});
        return &owed.back();
    }
    if (_sentRefused || _sentKey.empty()) return nullptr;
    const auto own = std::ranges::find(owed, _sentKey, &Owed::resultKey);
    if (own != owed.end()) return &*own;
    owed.push_back({Guid::New().ToString(), account, false, coreTutorial, _sentKey, 0});
    return &owed.back();
}

void UnsentBattleResults::KeepTerms(bool doubled, bool coreTutorial, bool online) {
    auto owed = LoadOwed();
    Owed* own = EndedBattle(owed, coreTutorial, online);
    if (!own) return;
    own->doubled = doubled;
    own->coreTutorial = coreTutorial;
    SaveOwed(owed);
}

void UnsentBattleResults::Collect(bool doubled, bool coreTutorial, bool online) {
    // The terms go with the payment that is owed before it is asked for, so that a game closed before the answer
    // still pays what the reward screen said.
    const std::string account = Account();
    auto owed = LoadOwed();
    Owed* own = EndedBattle(owed, coreTutorial, online);
    const std::string id = own ? own->id : std::string();
    const bool earlier =
        std::ranges::any_of(owed, [&](const Owed& payment) { return payment.account == account && payment.id != id; });
    // Only this battle's result is paid on these terms; those of earlier battles are paid on their own.
    std::string battle;
    if (own) {
        own->doubled = doubled;
        own->coreTutorial = coreTutorial;
        battle = own->resultKey;
    }
    if (online) _roomBattle.clear();
    _sentKey.clear();
    SaveOwed(owed);

    const auto onPaid = [this, earlier, id](const Models::TransactionResult& answer) {
        // A payment that failed on the way is asked for again (`PayLater`), and one refused is not.
        if (!answer.Success) {
            if (_payDue) Rest();
            return;
        }
        _failures = 0;
        PaidOwed(answer, id);
        // It paid results that the game's copy never counted (a room's, stored after the game was closed in its
        // battle, say), or others owed are to be paid once they are found on the backend.
        if (earlier || BattlesPaid(answer, Models::OutcomeKeys::BattlesPaid) > 1) _followDue = true;
    };
    _backend.ApplyBattleResult(Guard(onPaid), doubled, coreTutorial, battle);
}

bool UnsentBattleResults::AwaitsRoomResult() const {
    const std::string account = Account();
    return std::ranges::any_of(LoadOwed(),
                               [&](const Owed& payment) { return payment.account == account && payment.until > 0; });
}

void UnsentBattleResults::Poll(bool mayPay) {
    _mayPay = mayPay;
    if (!mayPay || _sending) return;
    const std::string account = Account();
    auto owed = LoadOwed();
    const std::int64_t now = _backend.PlayerData().Now().UnixSeconds();
    const auto expired = [&](const Owed& payment) {
        return payment.account == account && payment.until > 0 && payment.until < now && payment.id != _roomBattle;
    };
    if (std::erase_if(owed, expired) > 0) {
        Log::Warning("No room server brought the result of an online battle");
        SaveOwed(owed);
    }
    if (_followDue || AwaitsRoomResult()) Follow();
}

void UnsentBattleResults::FollowBackend() {
    _followDue = true;
    if (_mayPay) Follow();
}

void UnsentBattleResults::Follow() {
    // The copy holds the battles whose results wait here, and the backend's document does not yet: it follows once
    // they are stored, when they are paid.
    if (_following || Waiting() > 0) return;
    _following = true;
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
    _followDue = false;
    Followed.Raise();
    // A room server's result, or one stored and never paid.
    if (std::exchange(_payAfterFollow, true) && !copy.Player().BattleResults.empty()) {
        _payDue = true;
        Pay();
    }
}

}  // namespace Quorvane
