#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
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
/// A battle result is kept until the backend has stored it or refused it for what it holds: the player earned it, and
/// a full disk, a restarting backend, a wrong room key or address, or an answer lost on the way must not take it away.
/// One that got no such answer is offered again, later and later, under the key it first went with, which the backend
/// remembers with the result, so that it is stored once however often it comes.
///
/// Each result is also written to a file of its own in `keptIn` before `ApplyBattle` returns, and so before the room
/// tells its players that their battle is over; the file goes once the backend has stored or refused the result. Those
/// still waiting when the room server stops, or dies, are sent again, under their keys, when it starts on the same
/// folder; an entry there that cannot be a result (not a plain file, or larger than any result) is set aside in its
/// `set-aside` folder, with a log line. Without a folder they are kept in memory only, and reported lost when it
/// stops; so are those that the folder could not take, which are written again at each attempt until it does.
class RestBattleBackend final : public IBattleBackend {
public:
    using Clock = std::chrono::steady_clock;

    /// The first wait before a result is offered again; it doubles up to `longestWait`. Throws one line when `keptIn`
    /// cannot be made or read as a folder; logs one when nothing can be written there.
    RestBattleBackend(Transport transport, std::string roomKey, std::filesystem::path keptIn,
                      Clock::duration firstWait = std::chrono::seconds(1),
                      Clock::duration longestWait = std::chrono::seconds(60));
    ~RestBattleBackend() override;

    void GetBattleSettings(const ::Contracts::BattleSettingsRequest& request,
                           Done<::Contracts::BattleSettingsResponse> done) override;
    void StartBattle(int roomNumber, const std::string& battleToken, Done<::Contracts::BattleInput> done) override;
    bool ApplyBattle(const std::string& battleToken, const ::Contracts::BattleResult& result,
                     Done<std::monostate> done) override;

private:
    /// A result on its way to the backend.
    struct Delivery {
        Request request;
        Done<std::monostate> done;
        Clock::duration wait;
        Clock::time_point due;
        int attempts = 0;
        /// An earlier attempt may have been stored: its answer never came.
        bool answerLost = false;
        /// On disk, so that it outlives the room server.
        bool kept = false;
    };

    template <class Answer>
    void Call(const char* path, std::string body, Done<Answer> done);
    /// Those kept by a room server that ran on this folder before, whose backend had not stored them.
    void SendKept();
    /// Moves an entry of the folder that cannot be a kept result aside, so that the next start passes it by too.
    void SetAside(const std::filesystem::path& entry, const std::string& trouble) const;
    void WarnIfUnwritable() const;
    std::filesystem::path KeptFile(const std::string& key) const;
    /// Durably, before it returns; false when it could not be written.
    bool Keep(const Request& request) const;
    void Forget(const std::string& key) const;
    void Deliver(Delivery delivery);
    void RetryLater(Delivery delivery);
    void RunRetries(std::stop_token stop);

    Transport _transport;
    std::string _roomKey;
    std::filesystem::path _keptIn;
    Clock::duration _firstWait, _longestWait;
    std::unique_ptr<httplib::ThreadPool> _threads;

    std::mutex _retryLock;
    std::condition_variable_any _retryWake;
    std::deque<Delivery> _retries;  // Guarded by _retryLock.
    std::jthread _retrier;          // Last, so that it stops before the rest goes.
};

}  // namespace Server
