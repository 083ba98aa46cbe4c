#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Lifetime.h"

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

    /// Names the result of the battle that begins now, for an offline one; an online one's result comes from the room
    /// server. The backend gives a permit under that name when it lets the battle be fought offline, and judges the
    /// result by it, however the player's counts move while the result waits. Empty when online.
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
    void Retry(bool mayPay);
    /// Asks the next Retry that may pay to have the backend pay. For a payment that never reached it.
    void PayLater() { _payDue = true; }
    /// Has the backend pay the battle that has just ended, once its player has taken the reward. A result that is not
    /// on the backend yet (kept on the device, or a room server's that has not come) is paid once it is, on the same
    /// terms; for an online battle the backend is looked at every few seconds (by `Poll`) until it counts the battle,
    /// for as long as a room server's result may still come.
    void Collect(bool doubled, bool coreTutorial, bool online);
    /// Looks whether a room server's result that is owed has come, and has it paid. Called every few seconds.
    void Poll(bool mayPay);
    bool AwaitsRoomResult() const { return _roomBattles.has_value(); }

    /// Of every account.
    int Count() const;
    /// Of the player signed in: offline battles that the backend has not counted yet.
    int Waiting() const;
    bool IsSending() const { return _sending; }

    /// A result that had waited was refused when it was sent again, and its reward is lost.
    Event<> EarlierRefused;
    /// The game's copy of the player was read again from the backend, which had stored or paid something late.
    Event<> Followed;

private:
    struct Entry {
        std::string key;
        std::string account;
        std::string body;  // In hexadecimal.
        /// The backend's permit from the battle's beginning; empty for one fought without.
        std::string permit;
    };
    /// How a payment that found nothing yet is asked for again.
    struct Terms {
        bool doubled = false;
        bool coreTutorial = false;
    };

    std::vector<Entry> Load() const;
    void Save(const std::vector<Entry>& entries) const;
    std::string Account() const;
    /// Sends the oldest of this account's, and the next when that is stored.
    void SendNext(bool retried);
    void OnSent(const std::string& key, Outcome outcome, bool retried);
    void Pay();
    /// Reads the player's document again and puts it in the place of the game's copy.
    void Follow();
    void OwePayment(bool doubled, bool coreTutorial, std::optional<int> roomBattles);
    void OnFollowed(const std::string& account, const std::string& document);

    Backend& _backend;
    bool _sending = false;
    bool _payDue = false;
    bool _mayPay = false;
    /// The key of the one that `Send` was asked for, and what to tell its caller.
    std::string _awaitedKey;
    std::function<void(Outcome)> _done;
    /// The battle being fought offline, and its permit once the backend has given it.
    std::string _battleKey;
    std::string _permit;
    Terms _terms;
    bool _following = false;
    /// The count of battles at which the backend has every room server's result that is owed, and how many more
    /// looks it gets.
    std::optional<int> _roomBattles;
    int _looksLeft = 0;
};

}  // namespace Quorvane
