#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "server/rest/Request.h"
#include "server/rooms/IBattleBackend.h"

namespace httplib {
class ThreadPool;
}

namespace Server {

/// Makes a room server's calls to the backend from a few threads of its own. Its destructor finishes those still
/// queued.
///
/// A battle result that the backend could not store (it answered 5xx, or could not be reached) is offered again,
/// later and later, until it is stored or refused: the player earned it, and a full disk or a restarting backend
/// must not take it away. Those still waiting when the room server stops are logged as lost.
class RestBattleBackend final : public IBattleBackend {
public:
    using Clock = std::chrono::steady_clock;

    /// The first wait before a result is offered again; it doubles up to `longestWait`.
    RestBattleBackend(Transport transport, std::string roomKey, Clock::duration firstWait = std::chrono::seconds(1),
                      Clock::duration longestWait = std::chrono::seconds(60));
    ~RestBattleBackend() override;

    void GetBattleSettings(const ::Contracts::BattleSettingsRequest& request,
                           Done<::Contracts::BattleSettingsResponse> done) override;
    void StartBattle(int roomNumber, const std::string& battleToken, Done<::Contracts::BattleInput> done) override;
    void ApplyBattle(const std::string& battleToken, const ::Contracts::BattleResult& result,
                     Done<std::monostate> done) override;

private:
    /// A result on its way to the backend.
    struct Delivery {
        Request request;
        Done<std::monostate> done;
        Clock::duration wait;
        Clock::time_point due;
    };

    template <class Answer>
    void Call(const char* path, std::string body, Done<Answer> done);
    void Deliver(Delivery delivery);
    void RetryLater(Delivery delivery);
    void RunRetries(std::stop_token stop);

    Transport _transport;
    std::string _roomKey;
    Clock::duration _firstWait, _longestWait;
    std::unique_ptr<httplib::ThreadPool> _threads;

    std::mutex _retryLock;
    std::condition_variable_any _retryWake;
    std::deque<Delivery> _retries;  // Guarded by _retryLock.
    std::jthread _retrier;          // Last, so that it stops before the rest goes.
};

}  // namespace Server
