#include "server/rest/RestBattleBackend.h"

#include <fmt/format.h>
#include <httplib.h>

#include "server/rest/RoomCalls.h"

namespace Server {
namespace {

constexpr size_t Threads = 4;

template <class Answer>
BackendReply<Answer> Read(const Response& response) {
    if (response.status != 200) return {.error = fmt::format("{} {}", response.status, response.body)};
    if constexpr (std::is_empty_v<Answer>) {
        return {Answer{}};
    } else {
        try {
            return {RoomCalls::FromBody<Answer>(response.body)};
        } catch (const MessagePack::FormatError& error) {
            return {.error = error.what()};
        }
    }
}

}  // namespace

RestBattleBackend::RestBattleBackend(Transport transport, std::string roomKey)
    : _transport(std::move(transport)),
      _roomKey(std::move(roomKey)),
      _threads(std::make_unique<httplib::ThreadPool>(Threads)) {}

RestBattleBackend::~RestBattleBackend() {
    _threads->shutdown();
}

template <class Answer>
void RestBattleBackend::Call(const char* path, std::string body, Done<Answer> done) {
    _threads->enqueue([this, request = Request{"POST", path, _roomKey, std::move(body)}, done = std::move(done)] {
        done(Read<Answer>(_transport(request)));
    });
}

void RestBattleBackend::GetBattleSettings(const ::Contracts::BattleSettingsRequest& request,
                                          Done<::Contracts::BattleSettingsResponse> done) {
    Call(RoomCalls::SettingsPath, RoomCalls::ToBody(request), std::move(done));
}

void RestBattleBackend::StartBattle(int roomNumber, const std::string& battleToken,
                                    Done<::Contracts::BattleInput> done) {
    Call(RoomCalls::EntryPath, RoomCalls::ToBody(RoomCalls::EntryRequest{battleToken, roomNumber}), std::move(done));
}

void RestBattleBackend::ApplyBattle(const std::string& battleToken, const ::Contracts::BattleResult& result,
                                    Done<std::monostate> done) {
    Call(RoomCalls::OutcomePath, RoomCalls::ToBody(RoomCalls::Outcome{battleToken, result}), std::move(done));
}

}  // namespace Server
