#pragma once

#include <cstdint>
#include <functional>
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

    /// Keeps the MessagePack result and sends it after those that wait before it. `done` hears what became of it, once
    /// this attempt is over.
    void Send(std::vector<std::uint8_t> result, std::function<void(Outcome)> done);
    /// Sends what waits. Once the backend has stored something again, or a payment failed on the way, it has the
    /// backend pay, but only when `mayPay`: a battle that is still being fought pays its own results at its end.
    void Retry(bool mayPay);
    /// Asks the next Retry that may pay to have the backend pay. For a payment that never reached it.
    void PayLater() { _payDue = true; }

    /// Of every account.
    int Count() const;
    bool IsSending() const { return _sending; }

    /// A result that had waited was refused when it was sent again, and its reward is lost.
    Event<> EarlierRefused;

private:
    struct Entry {
        std::string key;
        std::string account;
        std::string body;  // In hexadecimal.
    };

    std::vector<Entry> Load() const;
    void Save(const std::vector<Entry>& entries) const;
    std::string Account() const;
    /// Sends the oldest of this account's, and the next when that is stored.
    void SendNext(bool retried);
    void OnSent(const std::string& key, Outcome outcome, bool retried);
    void Pay();

    Backend& _backend;
    bool _sending = false;
    bool _payDue = false;
    bool _mayPay = false;
    /// The key of the one that `Send` was asked for, and what to tell its caller.
    std::string _awaitedKey;
    std::function<void(Outcome)> _done;
};

}  // namespace Quorvane
