/*
 * Sends the game's requests to the backend and keeps reads of the player in order with changes to
 * it. A change is registered, waits for any log-in under way, goes out through Put and ends in
 * OnChangeAnswered, which settles the counts and then lets waiting requests go. Reads of the
 * player document wait until no change is on the way and are repeated if one went out meanwhile.
 * When answers may have crossed, CopyInDoubt is raised once the last change is done.
 */
#include "backend/ApiController.h"

#include <cstdlib>

#include "backend/ReadAnswer.h"
#include "backend/auth/AuthController.h"
#include "backend/http/HttpAdv.h"
#include "base/Guid.h"
#include "base/Strings.h"
#include "model/data/Tops.h"
#include "model/rest/AuthContracts.h"
#include "model/rest/RestContracts.h"
#include "platform/scene/Workers.h"
#include "platform/storage/CredentialStore.h"

namespace Quorvane {
namespace {

using Models::JsonValue;
using Models::TransactionResult;

constexpr char RememberedBearer[] = "authHeaderValue";

TransactionResult MissingAction() {
    Log::Error("ApiController PostAction: requested action == null!");
    return TransactionResult::Fail("Requested action == null!");
}

// Each way that an answer can be bad ends in a failed result and not in an exception: empty text,
// text that does not parse, and a result that itself says it failed.
TransactionResult ReadActionAnswer(const std::string& text, const std::string& url, const std::string& actionData) {
    if (text.empty()) {
        Log::Error("ApiController PostAction: Server returned null or empty string! {} send data={}", url, actionData);
        return TransactionResult::Fail("Server returned null or empty string!");
    }
    TransactionResult result;
    try {
        result = ParseAnswer<TransactionResult>(text);
    } catch (const Models::JsonError& error) {
        result = TransactionResult::Fail(std::string("error ") + error.what());
    }
    if (!result.Success) {
        Log::Error("Action {} returned failed result! data={}, msg={}. result={}", url, actionData, result.Message,
                   result.Result.Dump());
    }
    return result;
}

std::vector<Rest::ServerData> ReadServers(const std::string& text) {
    const JsonValue table = JsonValue::Parse(text);
    if (!table.IsObject()) throw Models::JsonError("the server list is not an object");
    std::vector<Rest::ServerData> servers;
    for (const auto& [name, server] : table.Members()) {
        // The table is keyed by server name, but _id is a member of the document itself and
        // describes no server.
        if (name != "_id") servers.push_back(Json::Convert<Rest::ServerData>(server));
    }
    return servers;
}

// An answer that parses but is no object, such as a list, becomes a null value, so the caller has
// to test for that.
JsonValue ReadObject(const std::string& text) {
    const JsonValue value = JsonValue::Parse(text);
    return value.IsObject() ? value : JsonValue();
}

JsonValue ReadContainer(const std::string& text) {
    const JsonValue value = JsonValue::Parse(text);
    return value.IsObject() || value.IsArray() ? value : JsonValue();
}

}  // namespace

ApiController::ApiController(std::string domain, IHttpConnection& connection, Bearer bearer)
    : _domain(std::move(domain)), _connection(connection), _bearer(std::move(bearer)) {}

void ApiController::CallError(const std::string& errorMessage) {
    Log::Warning("ApiController CallError: errorMessage = {}", errorMessage);
    OnError.Raise(errorMessage);
}

// Holds the bearer as it is at this moment. Unlike CacheHeaderValue, it does not fall back on the
// remembered one.
HttpHeaders ApiController::Authorization() const {
    return {{IAuthController::HeaderKey, _bearer()}};
}

// Wraps a caller's error callback, which may be empty, so that the caller hears of the error first
// and the listeners of OnError after it.
TextCallback ApiController::Failure(TextCallback onError) {
    return Guard([this, onError](const std::string& text) {
        if (onError) onError(text);
        CallError(text);
    });
}

template <class T>
TextCallback ApiController::ReadOnWorker(T (*read)(const std::string&), Callback<T> onLoad, TextCallback onFailure) {
    return Guard([=, this](const std::string& text) {
        // Uses only its own copies of the text and the reader, and nothing of the controller. A
        // JsonError is carried out as an empty value with its message, so that it reaches
        // onFailure and does not escape from the work.
        const auto work = [=]() -> std::pair<std::optional<T>, std::string> {
            try {
                return {read(text), {}};
            } catch (const Models::JsonError& error) {
                return {std::nullopt, error.what()};
            }
        };
        Host().Get<Workers>().Run(*this, work, [=](const auto& outcome) {
            if (!outcome.first) return onFailure(outcome.second);
            if (onLoad) onLoad(*outcome.first);
        });
    });
}

// Before a log-in the bearer may be just "Bearer ", and then the one remembered from an earlier
// run is sent. A signed one is stored when it differs from what is remembered, which spares a
// write for each request.
std::string ApiController::CacheHeaderValue() {
    auto& credentials = Host().Get<CredentialStore>();
    const std::string current = _bearer();
    const std::string remembered = credentials.Read(RememberedBearer).value_or("");
    // Every signed token starts with "ey"; "Bearer " alone has none.
    if (!Strings::Contains(current, "ey")) return remembered;
    if (current != remembered) credentials.Write(RememberedBearer, current);
    return current;
}

/// One change of the player, from the moment that a caller asks for it until the caller has had its answer.
struct ApiController::Change {
    /// Empty for a log-in, which its caller sends.
    ChangeSender send;
    // Gets the answer's text and whether the change crossed another one, in which case the figures
    // in the answer may not fit the copy.
    FiguresCallback onAnswer;
    TextCallback onFailure;
    // Made once for each change and kept when it is sent again, so that the backend can recognise
    // the repeat.
    std::string id = Guid::New().ToString();
    bool logIn = false;
    /// A battle's result, which the copy takes nothing from: its answer leaves the copy as it was.
    bool leavesCopy = false;
    // Set at the first Put, so that a repeat does not enter the counts again.
    bool sent = false;
    // Allows a single repeat; a second failure goes to the caller.
    bool repeated = false;
    /// Whether no other change was out when it went, and its place among all that were sent.
    bool quiet = false;
    std::uint64_t index = 0;
};

// Counts the change from the moment it is asked for, even if it still waits for a log-in, and so
// holds back reads of the player. Each call needs one OnChangeAnswered to match it, or those reads
// wait for ever.
std::shared_ptr<ApiController::Change> ApiController::Register(FiguresCallback onAnswer, TextCallback onFailure) {
    auto change = std::make_shared<Change>();
    change->onAnswer = std::move(onAnswer);
    change->onFailure = std::move(onFailure);
    ++_changesOnTheWay;
    return change;
}

void ApiController::SendChange(ChangeSender send, FiguresCallback onAnswer, TextCallback onFailure) {
    auto change = Register(std::move(onAnswer), std::move(onFailure));
    change->send = std::move(send);
    // What waits here is on the way but not yet out: it gets its index and its quiet mark when it
    // is really sent.
    WhenLoggedIn([this, change] { Put(change); });
}

// The transport calls one of a request's two callbacks, once.
void ApiController::Put(const std::shared_ptr<Change>& change) {
    if (!std::exchange(change->sent, true)) {
        change->quiet = _changesOut == 0;
        change->index = ++_changesSent;
        ++_changesOut;
    }
    // A log-in ends here: it has been counted, and its caller sends the request with the callbacks
    // from AsLogIn.
    if (!change->send) return;
    // Lets the callbacks find out whether the controller still exists. If it is gone, they touch
    // none of its counts but still answer the caller.
    const auto alive = Watch();
    TextCallback onAnswer = [this, alive, change](const std::string& text) {
        if (!alive.expired()) return OnChangeAnswered(change, text, true, false);
        // With no counts left to compare, the change is reported as crossed, which is the careful
        // answer.
        if (change->onAnswer) change->onAnswer(text, true);
    };
    TextCallback onFailed = [this, alive, change](const std::string& text) {
        if (alive.expired()) {
            if (change->onFailure) change->onFailure(text);
            return;
        }
        // No answer came, or not all of one (a code below 300 fails only so), and the backend may well have applied
        // it. The same request under the same id is answered as the first was, or served now if the first never
        // reached the backend. A log-in is not kept so, and a battle's result goes again under its own key.
        const bool unanswered = std::strtol(text.c_str(), nullptr, 10) < 300;
        // The error text starts with the status code: "503 ..." gives 503 and is a real refusal,
        // while text without a number gives 0 and counts as unanswered. The exchange stands last,
        // so the change is marked as repeated only if it really goes again.
        if (unanswered && !change->logIn && !change->leavesCopy && !std::exchange(change->repeated, true)) {
            Log::Warning("No answer came to a change of the player ({}): it is sent again under the same id", text);
            // Waits for a log-in that may have begun since. The change stays counted all this
            // time, so reads remain held back.
            return WhenLoggedIn([this, change] { Put(change); });
        }
        OnChangeAnswered(change, text, false, unanswered);
    };
    change->send({{HttpAdv::HEADER_X_CORRELATION_ID, change->id}}, std::move(onAnswer), std::move(onFailed));
}

void ApiController::OnChangeAnswered(const std::shared_ptr<Change>& change, const std::string& text, bool success,
                                     bool unanswered) {
    // The counts fall before the caller is told, so that a change it sends from its callback can
    // count as quiet.
    --_changesOnTheWay;
    --_changesOut;
    // Say change 1 goes out alone and change 2 follows before its answer. Change 1 was quiet, but
    // the last index is now 2 and not 1; change 2 was not quiet. So both count as crossed,
    // whichever answer comes first.
    const bool crossed = !change->quiet || _changesSent != change->index;
    // A change that had no answer may have been applied all the same; one that the backend refused was not.
    if ((crossed || unanswered) && !change->leavesCopy) _inDoubt = true;
    const auto after = [this, change] {
        // Falls only after the caller has dealt with the log-in's answer, so the requests that
        // waited are sent with the bearer that the caller has set by then.
        if (change->logIn) --_logInsOnTheWay;
        AfterAnswer();
    };
    // The caller gives the copy the change here, and may send the next one: what waits goes after that.
    try {
        if (success && change->onAnswer) change->onAnswer(text, crossed);
        if (!success && change->onFailure) change->onFailure(text);
    } catch (...) {
        // Runs even when a callback throws; otherwise the log-in count would stay up and the
        // waiting requests would never go.
        after();
        throw;
    }
    after();
}

void ApiController::WhenLoggedIn(std::function<void()> send) {
    // More than one log-in may be under way; the queue is let go when the last of them is done.
    if (_logInsOnTheWay > 0) return _afterLogIn.push_back(std::move(send));
    send();
}

void ApiController::AfterAnswer() {
    if (_logInsOnTheWay == 0) {
        // The list is emptied before the calls, since one of them may start a log-in and so add to
        // it again.
        for (auto& send : std::exchange(_afterLogIn, {})) send();
    }
    // The doubt is kept until the last change is answered, so several crossing changes lead to one
    // new reading and not to one each.
    if (_changesOnTheWay > 0) return;
    if (std::exchange(_inDoubt, false)) {
        Log::Info("The game cannot tell that its copy of the player holds what the backend did: it is read again");
        CopyInDoubt.Raise();
    }
    // Looks at the count again, because a listener of CopyInDoubt may have started another change.
    SendWaitingReads();
}

void ApiController::SendPost(const std::string& url, const std::string& data, TextCallback onSuccess,
                             TextCallback onFailure) {
    SendChange(
        [this, url, data](HttpHeaders headers, TextCallback onAnswer, TextCallback onFailed) {
            // Read when the request goes out and not when it was asked for: a change that waited
            // for a log-in must carry the new bearer.
            headers.emplace_back(IAuthController::HeaderKey, CacheHeaderValue());
            _connection.SendPost(url, data, std::move(headers), std::move(onAnswer), std::move(onFailed));
        },
        [onSuccess = std::move(onSuccess)](const std::string& text, bool) {
            if (onSuccess) onSuccess(text);
        },
        std::move(onFailure));
}

void ApiController::SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers,
                             TextCallback onSuccess, TextCallback onFailure) {
    auto change = Register(
        [onSuccess = std::move(onSuccess)](const std::string& text, bool) {
            if (onSuccess) onSuccess(text);
        },
        std::move(onFailure));
    // Set before Put can run. It keeps the result from being repeated under the change's id and
    // from putting the copy in doubt, but the result still counts as a change and holds back
    // reads.
    change->leavesCopy = true;
    change->send = [this, url, data, own = std::move(headers)](HttpHeaders headers, TextCallback onAnswer,
                                                               TextCallback onFailed) {
        // The caller's own headers, which can include the key that a later attempt is known by,
        // come first; the bearer and the change's id are added to them.
        HttpHeaders all = own;
        all.emplace_back(IAuthController::HeaderKey, CacheHeaderValue());
        all.insert(all.end(), headers.begin(), headers.end());
        _connection.SendPost(url, data, std::move(all), std::move(onAnswer), std::move(onFailed));
    };
    WhenLoggedIn([this, change] { Put(change); });
}

// For a post that changes nothing of the player. It waits for a log-in but is not counted, has no
// id and is not sent again.
void ApiController::PostForReading(const std::string& url, const std::string& data, TextCallback onSuccess,
                                   TextCallback onFailure) {
    WhenLoggedIn([this, url, data, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        _connection.SendPost(url, data, {{IAuthController::HeaderKey, CacheHeaderValue()}}, onSuccess, onFailure);
    });
}

// From this call until one of the two returned callbacks has run, requests that need a log-in are
// queued. The caller must therefore send its request with both callbacks, or the queue is never
// let go.
std::pair<TextCallback, TextCallback> ApiController::AsLogIn(FiguresCallback onAnswer, TextCallback onFailure) {
    auto change = Register(std::move(onAnswer), std::move(onFailure));
    change->logIn = true;
    ++_logInsOnTheWay;
    // Only counts the log-in, because its `send` is empty.
    Put(change);
    const auto alive = Watch();
    return {[this, alive, change](const std::string& text) {
                if (!alive.expired()) return OnChangeAnswered(change, text, true, false);
                if (change->onAnswer) change->onAnswer(text, true);
            },
            [this, alive, change](const std::string& text) {
                if (!alive.expired())
                    return OnChangeAnswered(change, text, false, std::strtol(text.c_str(), nullptr, 10) < 300);
                if (change->onFailure) change->onFailure(text);
            }};
}

// Like the SendPost of text, but the caller also learns whether the change crossed another, and so
// whether it can trust the figures for its copy.
void ApiController::SendPostOfFigures(const std::string& url, const std::string& data, FiguresCallback onAnswer,
                                      TextCallback onFailure) {
    SendChange(
        [this, url, data](HttpHeaders headers, TextCallback onFigures, TextCallback onFailed) {
            headers.emplace_back(IAuthController::HeaderKey, CacheHeaderValue());
            _connection.SendPost(url, data, std::move(headers), std::move(onFigures), std::move(onFailed));
        },
        std::move(onAnswer), std::move(onFailure));
}

// Goes out at once and without a bearer, even during a log-in.
void ApiController::SendGet(const std::string& url, TextCallback onSuccess, TextCallback onFailure) {
    _connection.SendGet(url, {}, std::move(onSuccess), std::move(onFailure));
}

void ApiController::GetWithAuth(const std::string& url, TextCallback onSuccess, TextCallback onFailure) {
    WhenLoggedIn([this, url, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        // The headers are made inside the callback, so a read that waited for a log-in carries the
        // bearer of that log-in.
        _connection.SendGet(url, Authorization(), onSuccess, onFailure);
    });
}

void ApiController::PostAction(const Rest::ActionRequest* actionRequest, Callback<TransactionResult> resultAction) {
    // Stands in for a missing callback, so that the paths below can call it without a test.
    if (!resultAction) resultAction = [](const TransactionResult&) {};
    if (!actionRequest) return resultAction(MissingAction());

    const std::string url = PlayerUrl() + "/action";
    const std::string actionData = Json::Serialize(*actionRequest);
    const auto onAnswer = [=](const std::string& text) { resultAction(ReadActionAnswer(text, url, actionData)); };
    const auto onFailure = [=](const std::string& text) {
        Log::Info("PostAction SendPost ERROR! url = {}, actionData = {}. error = {}", url, actionData, text);
        // The caller gets a failed result first; then Failure passes the bare error text on to
        // CallError.
        resultAction(TransactionResult::Fail(RequestFailed + text));
    };
    SendChange(
        [this, url, actionData](HttpHeaders headers, TextCallback onSuccess, TextCallback onFailed) {
            headers.insert(headers.begin(), Authorization().front());
            _connection.SendPost(url, actionData, std::move(headers), std::move(onSuccess), std::move(onFailed));
        },
        [onAnswer](const std::string& text, bool) { onAnswer(text); }, Failure(onFailure));
}

TransactionResult ApiController::PostActionSync(const Rest::ActionRequest* actionRequest) {
    if (!actionRequest) return MissingAction();
    const std::string url = PlayerUrl() + "/action";
    const std::string actionData = Json::Serialize(*actionRequest);
    Log::Info("PostActionSync SendPost Sending url = {}, actionData = {}", url, actionData);

    // The higher number makes SendRead drop a read that is under way and marks a change that is
    // out as crossed.
    ++_changesSent;  // Nothing else runs while it is out, but a read may be.
    const ServerResponse response = _connection.SendPostSync(url, actionData, Authorization());
    if (!response.netSuccess) {
        Log::Error("PostActionSync SendPost: NET ERROR! url = {}, actionData = {}, received = {}", url, actionData,
                   response.responseText);
        CallError(response.responseText);
        return TransactionResult::Fail(response.responseText);
    }
    TransactionResult result = ReadActionAnswer(response.responseText, url, actionData);
    // Both must agree: a body that reports success under code 409 still fails, since 409 / 100 is
    // 4, while 204 / 100 is 2.
    result.Success = result.Success && response.code / 100 == 2;
    return result;
}

void ApiController::PostCommand(const Rest::CommandRequest& command, Callback<TransactionResult> onResult,
                                TextCallback onFail) {
    const TextCallback failure = Failure(onFail);
    SendChange(
        [this, url = PlayerUrl() + "/command", body = Json::Serialize(command)](
            HttpHeaders headers, TextCallback onAnswer, TextCallback onFailed) {
            headers.insert(headers.begin(), Authorization().front());
            _connection.SendPost(url, body, std::move(headers), std::move(onAnswer), std::move(onFailed));
        },
        [onAnswer = ReadAnswer(onResult, failure)](const std::string& text, bool) { onAnswer(text); }, failure);
}

void ApiController::GetTop(const std::string& topKind, Callback<Models::TopState> onLoadTop, TextCallback onError) {
    const TextCallback failure = Failure(onError);
    GetWithAuth(_domain + "api/top/" + topKind, ReadAnswer(onLoadTop, failure), failure);
}

void ApiController::GetServers(Callback<std::vector<Rest::ServerData>> onGetServers, TextCallback onError) {
    const TextCallback failure = Failure(onError);
    GetWithAuth(_domain + "api/servers", ReadAnswer(onGetServers, failure, ReadServers), failure);
}

void ApiController::GetServiceTokens(const std::string& battleKey, Callback<Rest::ServiceTokenResponse> onLoad,
                                     TextCallback onError) {
    const TextCallback failure = Failure(onError);
    // The reader's own complaint could quote a token.
    const TextCallback noData = [failure](const std::string&) { failure("ServiceTokens: No data"); };
    WhenLoggedIn([this, battleKey, onAnswer = ReadAnswer(onLoad, noData), failure] {
        HttpHeaders headers = Authorization();
        // The key lets a repeated request for the same battle be told from one for a new battle.
        // Without a key the header is left out, as an empty one would still be a value.
        if (!battleKey.empty()) headers.emplace_back("Idempotency-Key", battleKey);
        _connection.SendGet(_domain + "api/auth/battle", std::move(headers), onAnswer, failure);
    });
}

void ApiController::GetStatus(Callback<Rest::StatusResponse> onLoad, TextCallback onError) {
    const TextCallback failure = Failure(onError);
    SendGet(_domain + "status", ReadOnWorker(ParseAnswer<Rest::StatusResponse>, onLoad, failure), failure);
}

void ApiController::GetPlayer(Callback<JsonValue> onLoad) {
    // The caller gets no word of a failure; it goes to OnError. Unlike ReadPlayerDocument, this
    // read does not wait for changes on the way.
    GetWithAuth(PlayerUrl(), ReadAnswer(onLoad, Failure({}), ReadObject), Failure({}));
}

void ApiController::ReadPlayerDocument(TextCallback onRead, TextCallback onFailure) {
    // Queued even when it could go at once, so that there is one way out for both cases.
    _waitingReads.push_back({std::move(onRead), std::move(onFailure)});
    SendWaitingReads();
}

void ApiController::SendWaitingReads() {
    if (_changesOnTheWay > 0) return;
    // Taken out of the member first, because an answer can queue a read again while this loop
    // runs.
    for (DocumentRead& read : std::exchange(_waitingReads, {})) SendRead(std::move(read));
}

void ApiController::SendRead(DocumentRead read) {
    // Remembers how many changes had gone. If the number was 4 and is 5 at the answer, the
    // document may be from before or after the fifth change, so it is dropped and the read queued
    // until that change is answered.
    const auto onAnswer = [this, read, sentBefore = _changesSent](const std::string& text) {
        if (_changesSent == sentBefore) {
            if (read.onRead) read.onRead(text);
            return;
        }
        Log::Info("A change went to the backend while the player was being read: the player is read again");
        ReadPlayerDocument(read.onRead, read.onFailure);
    };
    // The failure callback can be moved out here because onAnswer holds its own copy of the read
    // for another try.
    GetWithAuth(PlayerUrl(), Guard(onAnswer), std::move(read.onFailure));
}

void ApiController::GetData(const std::string& collectionName, Callback<JsonValue> onLoad) {
    SendGet(_domain + "api/" + collectionName, ReadOnWorker(ReadContainer, onLoad, Failure({})), Failure({}));
}

void ApiController::ViewProfile(const std::string& profileToken, Callback<Rest::ProfileResponse> onLoadProfile) {
    // Uses the token it is given and not the player's bearer, so it has no need to wait for a
    // log-in.
    _connection.SendGet(_domain + "api/profile", {{IAuthController::HeaderKey, "Bearer " + profileToken}},
                        ReadAnswer(onLoadProfile, Failure({})), Failure({}));
}

void ApiController::LoadAll(ICache& cache, DataLoader::Handlers handlers) {
    // The capture copies the caller's handler before the new one takes its place, so the wrapper
    // does not call itself.
    handlers.onError = Guard([this, onError = handlers.onError](const std::string& text) {
        CallError(text);
        if (onError) onError(text);
    });
    const auto get = Guard(std::bind_front(&ApiController::GetWithAuth, this));
    std::make_shared<DataLoader>(get, _domain, cache, std::move(handlers))->UpdateAll();
}

}  // namespace Quorvane
