#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/data/DataLoader.h"
#include "backend/http/IHttpConnection.h"
#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/TransactionResult.h"

namespace Moravel::Models {
struct TopState;
}

namespace Moravel::Rest::Contracts {
struct ActionRequest;
struct CommandRequest;
struct ProfileResponse;
struct ServerData;
struct ServiceTokenResponse;
struct StatusResponse;
}  // namespace Moravel::Rest::Contracts

namespace Quorvane {

/// The REST client. Answers come in later frames: guard a callback that uses its caller, as in `Guard([this] {...})`.
/// Any callback may be empty. An answer that is not the expected JSON counts as a failure.
class ApiController : public Lifetime {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;
    /// The answer of a change that holds figures of the player whole (her balances, or all of her document), and
    /// whether another change crossed it: was on its way as it went, or was sent before its answer came. Figures that
    /// were crossed may hold a change that the copy is still to be given, or lack one that it has already: only those
    /// that were not may stand in place of the copy's.
    using FiguresCallback = std::function<void(const std::string& text, bool crossed)>;
    /// Gives the value of the "Authorization" header as it is now.
    using Bearer = std::function<std::string()>;

    /// `domain` ends with "/".
    ApiController(std::string domain, IHttpConnection& connection, Bearer bearer);

    /// Every failure of the operations with a fixed path.
    Event<const std::string&> OnError;

    std::string PlayerUrl() const { return _domain + "api/player"; }
    void CallError(const std::string& errorMessage);

    // Any address. These do not raise `OnError`.

    /// JSON or nothing, with the player's authorization.
    void SendPost(const std::string& url, const std::string& data, TextCallback onSuccess, TextCallback onFailure);
    /// MessagePack, with the player's authorization after the caller's headers.
    void SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers, TextCallback onSuccess,
                  TextCallback onFailure);
    /// JSON or nothing, with the player's authorization, for a change whose answer holds figures of the player whole.
    void SendPostOfFigures(const std::string& url, const std::string& data, FiguresCallback onAnswer,
                           TextCallback onFailure);
    /// Counts a request that goes by another way (a log-in, which the backend notes on the player and answers with her
    /// document) as such a change, from now until one of the two callbacks given back has been called.
    std::pair<TextCallback, TextCallback> AsChangeOfFigures(FiguresCallback onAnswer, TextCallback onFailure);
    /// Without authorization.
    void SendGet(const std::string& url, TextCallback onSuccess, TextCallback onFailure);
    void GetWithAuth(const std::string& url, TextCallback onSuccess, TextCallback onFailure);
    /// The current bearer value, or while there is no access token the last one that was seen here.
    std::string CacheHeaderValue();

    // The player's document as the backend holds it

    /// Reads the player's document to put in place of the game's copy.
    ///
    /// Every POST made here counts as a change: it may change the player on the backend, and its caller repeats the
    /// change on the copy when the answer comes (a few do so as they send). A document read while one is on its way
    /// may lack a change that the copy has, or hold one that the copy is still to be given; in place of the copy it
    /// would lose that change, or have it twice. So the read goes only once no change is on its way, and is made again
    /// when one was sent before its answer came. A failure goes to `onFailure` and does not raise `OnError`.
    void ReadPlayerDocument(TextCallback onRead, TextCallback onFailure);

    // Fixed paths

    /// How the message of an action's failed result begins when the request itself failed, before the text of the
    /// failure: the status (0 when no answer came) and the error.
    static constexpr char RequestFailed[] = "error ";

    /// Calls back exactly once; a failure to reach the backend is a failed result.
    void PostAction(const Rest::ActionRequest* actionRequest, Callback<Models::TransactionResult> resultAction);
    Models::TransactionResult PostActionSync(const Rest::ActionRequest* actionRequest);
    void PostCommand(const Rest::CommandRequest& command, Callback<Models::TransactionResult> onResult,
                     TextCallback onFail);
    void GetTop(const std::string& topKind, Callback<Models::TopState> onLoadTop, TextCallback onError);
    void GetServers(Callback<std::vector<Rest::ServerData>> onGetServers, TextCallback onError);
    /// `battleKey` names an offline battle's result, for which the backend may give a permit; empty when online.
    void GetServiceTokens(const std::string& battleKey, Callback<Rest::ServiceTokenResponse> onLoad,
                          TextCallback onError);
    void GetStatus(Callback<Rest::StatusResponse> onLoad, TextCallback onError);
    /// Null when the answer is not an object.
    void GetPlayer(Callback<Models::JsonValue> onLoad);
    /// Null when the answer is neither an object nor an array.
    void GetData(const std::string& collectionName, Callback<Models::JsonValue> onLoad);
    void ViewProfile(const std::string& profileToken, Callback<Rest::ProfileResponse> onLoadProfile);
    /// Brings the cached static data up to date.
    void LoadAll(ICache& cache, DataLoader::Handlers handlers);

private:
    struct DocumentRead {
        TextCallback onRead;
        TextCallback onFailure;
    };

    HttpHeaders Authorization() const;
    /// Counts a change as sent, and wraps its two callbacks so that it counts as answered once its caller has had
    /// the answer.
    std::pair<TextCallback, TextCallback> AsChange(TextCallback onSuccess, TextCallback onFailure);
    TextCallback Answering(TextCallback callback);
    /// The reads that wait go once no change is on its way.
    void SendWaitingReads();
    void SendRead(DocumentRead read);
    /// Tells `onError`, then `CallError`.
    TextCallback Failure(TextCallback onError);
    template <class T>
    TextCallback ReadOnWorker(T (*read)(const std::string&), Callback<T> onLoad, TextCallback onFailure);

    std::string _domain;
    IHttpConnection& _connection;
    Bearer _bearer;
    int _changesOnTheWay = 0;
    /// Of the whole run: tells a read whether a change was sent while it was out.
    std::uint64_t _changesSent = 0;
    std::vector<DocumentRead> _waitingReads;
};

}  // namespace Quorvane
