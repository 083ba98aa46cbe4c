#pragma once

#include <memory>

#include "server/rest/Request.h"
#include "server/rooms/IBattleBackend.h"

namespace httplib {
class ThreadPool;
}

namespace Server {

/// Makes a room server's calls to the backend from a few threads of its own. Its destructor finishes those still
/// queued.
class RestBattleBackend final : public IBattleBackend {
public:
    RestBattleBackend(Transport transport, std::string roomKey);
    ~RestBattleBackend() override;

    void GetBattleSettings(const ::Contracts::BattleSettingsRequest& request,
                           Done<::Contracts::BattleSettingsResponse> done) override;
    void StartBattle(int roomNumber, const std::string& battleToken, Done<::Contracts::BattleInput> done) override;
    void ApplyBattle(const std::string& battleToken, const ::Contracts::BattleResult& result,
                     Done<std::monostate> done) override;

private:
    template <class Answer>
    void Call(const char* path, std::string body, Done<Answer> done);

    Transport _transport;
    std::string _roomKey;
    std::unique_ptr<httplib::ThreadPool> _threads;
};

}  // namespace Server
