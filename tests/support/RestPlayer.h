/*
 * Lets a test play through the backend's REST interface with nothing but a transport. Logging in
 * fills `session`, and each later request carries the access token from there, so the order is
 * login first, then reads and actions. The transport is handed in, and `OverHttp` makes one for a
 * backend on loopback.
 */
#pragma once

#include <functional>

#include "model/actions/ActionRunner.h"
#include "model/rest/AuthContracts.h"
#include "server/rest/HttpTransport.h"
#include "server/rest/Model.h"

namespace Server {

inline Transport OverHttp(int port) {
    return HttpTransport(fmt::format("http://127.0.0.1:{}/", port));
}

/// A player who speaks the backend's protocol without the game.
class RestPlayer {
public:
    explicit RestPlayer(Transport transport, std::string deviceId = Guid::New().ToString())
        : deviceId(std::move(deviceId)), _transport(std::move(transport)) {
        // A player that exists is logged in, since a refused login throws out of the constructor.
        LogIn();
    }

    void LogIn() {
        // This goes through `Post` too, so it carries whatever token `session` holds, the default
        // one at the first login.
        const auto answer = Post("api/auth/token", Json::Serialize(GTokenAndAndroidId{NoToken, deviceId}));
        if (answer.status != 200) throw std::runtime_error("Cannot log in: " + answer.body);
        session = Json::Deserialize<AuthResponse>(answer.body);
    }

    Response Get(const std::string& path) const { return _transport({"GET", path, session.tokens.access_token}); }
    Response Post(const std::string& path, const std::string& body = {}) const {
        return _transport({"POST", path, session.tokens.access_token, body});
    }

    /// A failure too when the request itself failed.
    template <class Data = ActionData>
    TransactionResult Act(const std::string& action, const Data& data = {}) const {
        const auto answer = Post("api/player/action",
                                 Json::Serialize(ActionRequest{.action_name = action, .parameters = GetParams(data)}));
        // With another status than 200 the body is taken as the failure's message, not parsed.
        return answer.status == 200 ? Json::Deserialize<TransactionResult>(answer.body)
                                    : TransactionResult::Fail(answer.body);
    }

    JsonValue Document() const { return JsonValue::Parse(Get("api/player").body); }
    State::Player State() const { return Json::Convert<State::Player>(Document()); }

    std::string deviceId;
    AuthResponse session;

private:
    Transport _transport;
};

}  // namespace Server
