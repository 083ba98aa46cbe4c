#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "model/ModelFwd.h"
#include "model/json/JsonMembers.h"

namespace Quorvane {

class Backend;

/// The results of offline battles that the backend has not stored yet. They are kept on the device until it has, and
/// sent again, oldest first, whenever `Retry` is called: the game does so at each answer of the backend, every few
/// seconds while any wait, and at each start. Each one goes under a key of its own, so that the backend stores it once
/// however often it comes; that makes sending again safe when only the answer was lost.
///
/// A result belongs to the account that fought the battle, and waits while another one is logged in.
class UnsentBattleResults : public Lifetime {
public:
    enum class Outcome {
        Stored,
        /// Not stored yet: the backend could not be reached, or could not store it. It is sent again.
        Kept,
        /// Refused for good, and dropped.
        Refused,
    };

    explicit UnsentBattleResults(Backend& backend);

    /// Names the battle that begins now. The backend keeps its result under that name, whether the game sends it
    /// (offline) or its room server does (online, by the battle token that the backend issued under it), and the
    /// battle's payment names it, so that each result is paid on its own battle's terms whatever order they come in.
    /// The backend also gives a permit under that name when it lets the battle be fought offline, and judges an
    /// offline result by it, however the player's counts move while the result waits.
    std::string BeginBattle(bool offline);
    const std::string& BattleKey() const { return _battleKey; }
    /// What the backend gave for the battle named `key`: its permit, or nothing.
    void Permit(const std::string& key, std::string permit);

    /// Keeps the MessagePack result and sends it after those that wait before it. `done` hears what became of it, once
    /// this attempt is over.
    void Send(std::vector<std::uint8_t> result, std::function<void(Outcome)> done);
    /// Sends what waits. Once the backend has stored something again, or a payment failed on the way, it has the
    /// backend pay, but only when `mayPay`: a battle that is still being fought pays its own results at its end.
    /// After each payment made late the game's copy of the player is read again from the backend.
    ///
    /// After a result or a payment that the backend could not take, nothing goes again until a rest is over, which
    /// grows while such failures go on (`RetryWait`), however often this is called meanwhile; `Rested` tells when.
    void Retry(bool mayPay);
    /// Asks the next Retry that may pay to have the backend pay. For a payment that never reached it.
    void PayLater() { _payDue = true; }
    /// An online battle has begun in a room: its room server will bring its result to the backend, even if the game
    /// is closed before the battle's end. Its payment is owed from now on, on plain terms until its reward is taken,
    /// and kept on the device, so that a result that the room stores after a new start is paid in that sitting.
    void RoomBattleBegun(bool coreTutorial);
    /// Has the backend pay the battle that has just ended, once its player has taken the reward. A result that is not
    /// on the backend yet (kept on the device, or a room server's that has not come) is paid once it is, on the same
    /// terms, which are kept on the device with it; for an online battle the backend is looked at every few seconds
    /// (by `Poll`) for as long as a room server's result may still come.
    void Collect(bool doubled, bool coreTutorial, bool online);
    /// The battle that has just ended is to be paid on these terms, granted before its reward is taken (a video that
    /// doubles it): they are kept with its owed payment at once, so that a game closed before the collect still pays
    /// what the screen said.
    void KeepTerms(bool doubled, bool coreTutorial, bool online);
    /// Looks whether a room server's result that is owed has come, and has it paid. Called every few seconds.
    void Poll(bool mayPay);
    /// Of the player signed in.
    bool AwaitsRoomResult() const;
    /// The game's copy of the player may differ from the backend's (`ApiController::CopyInDoubt`): it is read again,
    /// once no change is on its way, outside battle.
    void FollowBackend();

    /// Of every account.
    int Count() const;
    /// Of the player signed in: offline battles that the backend has not counted yet.
    int Waiting() const;
    bool IsSending() const { return _sending; }

    /// A result that had waited was refused when it was sent again, and its reward is lost.
    Event<> EarlierRefused;
    /// The game's copy of the player was read again from the backend, which had stored or paid something late.
    Event<> Followed;
    /// A rest after a failure is over: what waits may go again.
    Event<> Rested;

private:
    struct Entry {
        std::string key;
        std::string account;
        std::string body;  // In hexadecimal.
        /// The backend's permit from the battle's beginning; empty for one fought without, and missing from those
        /// kept before permits were given.
        std::string permit;
        JSON_MEMBERS(key, account, body, permit)
    };
    /// A payment that the backend owes, on the terms that the battle's reward screen showed (plain for one whose
    /// reward was never taken). Each is asked for by its battle's name, and the backend pays only that battle's result
    /// on its terms, and those stored without a name.
    struct Owed {
        std::string id;
        std::string account;
        bool doubled = false;
        bool coreTutorial = false;
        /// The name of the battle, under which the backend keeps its result: the key of an offline battle's result,
        /// or the name that an online battle's token was issued under. Empty for a room server's result owed from
        /// before battles were named: such a one pays the results that came without a name, oldest first.
        std::string resultKey;
        /// For a room server's result: until when it may still come, in Unix seconds.
        std::int64_t until = 0;
        JSON_MEMBERS(id, account, doubled, coreTutorial, resultKey, until)
    };

    std::vector<Entry> Load() const;
    void Save(const std::vector<Entry>& entries) const;
    std::string Account() const;
    /// Sends the oldest of this account's, and the next when that is stored.
    void SendNext(bool retried);
    void OnSent(const std::string& key, Outcome outcome, bool retried);
    std::vector<Owed> LoadOwed() const;
    void SaveOwed(const std::vector<Owed>& owed) const;
    /// The owed payment of the battle that has just ended, made on plain terms if there is none yet; none for an
    /// offline result that was refused, or never sent.
    Owed* EndedBattle(std::vector<Owed>& owed, bool coreTutorial, bool online);
    /// Takes off what a payment paid, by its answer: the owed payment `id` when the result of the battle that it named
    /// was among them, and as many of those from before battles were named as results without a name were paid.
    void PaidOwed(const Moravel::Models::TransactionResult& answer, const std::string& id);
    void Pay();
    /// Asks for the owed payments from `next` on, one after the other.
    void PayNext(std::vector<Owed> owed, std::size_t next, bool paidAny);
    /// The backend could not take a result or a payment: what waits rests before it goes again.
    void Rest();
    /// Reads the player's document again and puts it in the place of the game's copy.
    void Follow();
    void OnFollowed(const std::string& account, const std::string& document);

    Backend& _backend;
    bool _sending = false;
    bool _payDue = false;
    bool _mayPay = false;
    /// Late payments are being asked for; and whether the results that the backend holds are to be paid once the
    /// copy has followed it, which they are not after a round of late payments that paid none.
    bool _paying = false;
    bool _payAfterFollow = true;
    /// The key of the one that `Send` was asked for, and what to tell its caller.
    std::string _awaitedKey;
    std::function<void(Outcome)> _done;
    /// The battle being fought, and its permit once the backend has given it for one fought offline.
    std::string _battleKey;
    std::string _permit;
    /// The key of the result that the battle that has just ended sent, and whether the backend turned it down.
    std::string _sentKey;
    bool _sentRefused = false;
    /// The owed payment of the online battle being fought, until its reward is taken.
    std::string _roomBattle;
    bool _following = false;
    /// Failures in a row to have a result stored or paid, and whether what waits rests after the last of them.
    int _failures = 0;
    bool _resting = false;
    /// Tells the end of the latest rest from that of an earlier one.
    std::uint64_t _rests = 0;
    /// The backend has stored results that the game's copy does not count: it is read again once it may be.
    bool _followDue = false;
};

}  // namespace Quorvane
