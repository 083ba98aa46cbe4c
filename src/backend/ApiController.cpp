#include "backend/ApiController.h"

#include "backend/ReadAnswer.h"
#include "backend/auth/AuthController.h"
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
        if (name != "_id") servers.push_back(Json::Convert<Rest::ServerData>(server));
    }
    return servers;
}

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

HttpHeaders ApiController::Authorization() const {
    return {{IAuthController::HeaderKey, _bearer()}};
}

TextCallback ApiController::Failure(TextCallback onError) {
    return Guard([this, onError](const std::string& text) {
        if (onError) onError(text);
        CallError(text);
    });
}

template <class T>
TextCallback ApiController::ReadOnWorker(T (*read)(const std::string&), Callback<T> onLoad, TextCallback onFailure) {
    return Guard([=, this](const std::string& text) {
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

std::string ApiController::CacheHeaderValue() {
    auto& credentials = Host().Get<CredentialStore>();
    const std::string current = _bearer();
    const std::string remembered = credentials.Read(RememberedBearer).value_or("");
    // Every signed token starts with "ey"; "Bearer " alone has none.
    if (!Strings::Contains(current, "ey")) return remembered;
    if (current != remembered) credentials.Write(RememberedBearer, current);
    return current;
}

std::pair<TextCallback, TextCallback> ApiController::AsChange(TextCallback onSuccess, TextCallback onFailure) {
    ++_changesOnTheWay;
    ++_changesSent;
    return {Answering(std::move(onSuccess)), Answering(std::move(onFailure))};
}

// The transport calls one of a request's two callbacks, once.
TextCallback ApiController::Answering(TextCallback callback) {
    return [this, alive = Watch(), callback = std::move(callback)](const std::string& text) {
        if (alive.expired()) {
            if (callback) callback(text);
            return;
        }
        --_changesOnTheWay;
        // The caller gives the copy the change here, and may send the next one: a read that waits goes after that.
        try {
            if (callback) callback(text);
        } catch (...) {
            SendWaitingReads();
            throw;
        }
        SendWaitingReads();
    };
}

void ApiController::SendPost(const std::string& url, const std::string& data, TextCallback onSuccess,
                             TextCallback onFailure) {
    auto [onAnswer, onFailed] = AsChange(std::move(onSuccess), std::move(onFailure));
    _connection.SendPost(url, data, {{IAuthController::HeaderKey, CacheHeaderValue()}}, std::move(onAnswer),
                         std::move(onFailed));
}

void ApiController::SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers,
                             TextCallback onSuccess, TextCallback onFailure) {
    headers.emplace_back(IAuthController::HeaderKey, CacheHeaderValue());
    auto [onAnswer, onFailed] = AsChange(std::move(onSuccess), std::move(onFailure));
    _connection.SendPost(url, data, std::move(headers), std::move(onAnswer), std::move(onFailed));
}

std::pair<TextCallback, TextCallback> ApiController::AsChangeOfFigures(FiguresCallback onAnswer,
                                                                       TextCallback onFailure) {
    const bool quiet = _changesOnTheWay == 0;
    const std::uint64_t itself = _changesSent + 1;
    auto onFigures = [this, alive = Watch(), quiet, itself, onAnswer = std::move(onAnswer)](const std::string& text) {
        if (onAnswer) onAnswer(text, alive.expired() || !quiet || _changesSent != itself);
    };
    return AsChange(std::move(onFigures), std::move(onFailure));
}

void ApiController::SendPostOfFigures(const std::string& url, const std::string& data, FiguresCallback onAnswer,
                                      TextCallback onFailure) {
    auto [onFigures, onFailed] = AsChangeOfFigures(std::move(onAnswer), std::move(onFailure));
    _connection.SendPost(url, data, {{IAuthController::HeaderKey, CacheHeaderValue()}}, std::move(onFigures),
                         std::move(onFailed));
}

void ApiController::SendGet(const std::string& url, TextCallback onSuccess, TextCallback onFailure) {
    _connection.SendGet(url, {}, std::move(onSuccess), std::move(onFailure));
}

void ApiController::GetWithAuth(const std::string& url, TextCallback onSuccess, TextCallback onFailure) {
    _connection.SendGet(url, Authorization(), std::move(onSuccess), std::move(onFailure));
}

void ApiController::PostAction(const Rest::ActionRequest* actionRequest, Callback<TransactionResult> resultAction) {
    if (!resultAction) resultAction = [](const TransactionResult&) {};
    if (!actionRequest) return resultAction(MissingAction());

    const std::string url = PlayerUrl() + "/action";
    const std::string actionData = Json::Serialize(*actionRequest);
    const auto onAnswer = [=](const std::string& text) { resultAction(ReadActionAnswer(text, url, actionData)); };
    const auto onFailure = [=](const std::string& text) {
        Log::Info("PostAction SendPost ERROR! url = {}, actionData = {}. error = {}", url, actionData, text);
        resultAction(TransactionResult::Fail(RequestFailed + text));
    };
    auto [onSuccess, onFailed] = AsChange(onAnswer, Failure(onFailure));
    _connection.SendPost(url, actionData, Authorization(), std::move(onSuccess), std::move(onFailed));
}

TransactionResult ApiController::PostActionSync(const Rest::ActionRequest* actionRequest) {
    if (!actionRequest) return MissingAction();
    const std::string url = PlayerUrl() + "/action";
    const std::string actionData = Json::Serialize(*actionRequest);
    Log::Info("PostActionSync SendPost Sending url = {}, actionData = {}", url, actionData);

    ++_changesSent;  // Nothing else runs while it is out, but a read may be.
    const ServerResponse response = _connection.SendPostSync(url, actionData, Authorization());
    if (!response.netSuccess) {
        Log::Error("PostActionSync SendPost: NET ERROR! url = {}, actionData = {}, received = {}", url, actionData,
                   response.responseText);
        CallError(response.responseText);
        return TransactionResult::Fail(response.responseText);
    }
    TransactionResult result = ReadActionAnswer(response.responseText, url, actionData);
    result.Success = result.Success && response.code / 100 == 2;
    return result;
}

void ApiController::PostCommand(const Rest::CommandRequest& command, Callback<TransactionResult> onResult,
                                TextCallback onFail) {
    const TextCallback failure = Failure(onFail);
    auto [onAnswer, onFailed] = AsChange(ReadAnswer(onResult, failure), failure);
    _connection.SendPost(PlayerUrl() + "/command", Json::Serialize(command), Authorization(), std::move(onAnswer),
                         std::move(onFailed));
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
    HttpHeaders headers = Authorization();
    if (!battleKey.empty()) headers.emplace_back("Idempotency-Key", battleKey);
    _connection.SendGet(_domain + "api/auth/battle", std::move(headers), ReadAnswer(onLoad, noData), failure);
}

void ApiController::GetStatus(Callback<Rest::StatusResponse> onLoad, TextCallback onError) {
    const TextCallback failure = Failure(onError);
    SendGet(_domain + "status", ReadOnWorker(ParseAnswer<Rest::StatusResponse>, onLoad, failure), failure);
}

void ApiController::GetPlayer(Callback<JsonValue> onLoad) {
    GetWithAuth(PlayerUrl(), ReadAnswer(onLoad, Failure({}), ReadObject), Failure({}));
}

void ApiController::ReadPlayerDocument(TextCallback onRead, TextCallback onFailure) {
    _waitingReads.push_back({std::move(onRead), std::move(onFailure)});
    SendWaitingReads();
}

void ApiController::SendWaitingReads() {
    if (_changesOnTheWay > 0) return;
    for (DocumentRead& read : std::exchange(_waitingReads, {})) SendRead(std::move(read));
}

void ApiController::SendRead(DocumentRead read) {
    const auto onAnswer = [this, read, sentBefore = _changesSent](const std::string& text) {
        if (_changesSent == sentBefore) {
            if (read.onRead) read.onRead(text);
            return;
        }
        Log::Info("A change went to the backend while the player was being read: the player is read again");
        ReadPlayerDocument(read.onRead, read.onFailure);
    };
    GetWithAuth(PlayerUrl(), Guard(onAnswer), std::move(read.onFailure));
}

void ApiController::GetData(const std::string& collectionName, Callback<JsonValue> onLoad) {
    SendGet(_domain + "api/" + collectionName, ReadOnWorker(ReadContainer, onLoad, Failure({})), Failure({}));
}

void ApiController::ViewProfile(const std::string& profileToken, Callback<Rest::ProfileResponse> onLoadProfile) {
    _connection.SendGet(_domain + "api/profile", {{IAuthController::HeaderKey, "Bearer " + profileToken}},
                        ReadAnswer(onLoadProfile, Failure({})), Failure({}));
}

void ApiController::LoadAll(ICache& cache, DataLoader::Handlers handlers) {
    handlers.onError = Guard([this, onError = handlers.onError](const std::string& text) {
        CallError(text);
        if (onError) onError(text);
    });
    const auto get = Guard(std::bind_front(&ApiController::GetWithAuth, this));
    std::make_shared<DataLoader>(get, _domain, cache, std::move(handlers))->UpdateAll();
}

}  // namespace Quorvane
