#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
    /// The game can no longer know that its copy of the player holds exactly what the backend did: an answer crossed
    /// another change, a replay read the copy's own clock (`Doubt`), or no answer came to a change, even when sent
    /// again, which the backend may have applied all the same. Raised once no change is on its way, after the caller of
    /// the last answer has given the copy its change; whoever hears it puts the backend's document in the copy's place
    /// (`ReadPlayerDocument`).
    Event<> CopyInDoubt;

    std::string PlayerUrl() const { return _domain + "api/player"; }
    void CallError(const std::string& errorMessage);

    // Any address. These do not raise `OnError`.

    /// JSON or nothing, with the player's authorization.
    void SendPost(const std::string& url, const std::string& data, TextCallback onSuccess, TextCallback onFailure);
    /// MessagePack, with the player's authorization after the caller's headers.
    void SendPost(const std::string& url, const std::vector<uint8_t>& data, HttpHeaders headers, TextCallback onSuccess,
                  TextCallback onFailure);
    /// JSON or nothing, with the player's authorization, to a path that only reads (the backend changes nothing of the
    /// player for it): no change, so that an answer that never comes, or that crosses one, leaves the copy be.
    void PostForReading(const std::string& url, const std::string& data, TextCallback onSuccess,
                        TextCallback onFailure);
    /// JSON or nothing, with the player's authorization, for a change whose answer holds figures of the player whole.
    void SendPostOfFigures(const std::string& url, const std::string& data, FiguresCallback onAnswer,
                           TextCallback onFailure);
    /// Counts a log-in, which the caller sends itself, as a change of figures (the backend notes it on the player and
    /// answers with her document), from now until one of the two callbacks given back has been called. Meanwhile every
    /// request that carries the player's authorization waits, and goes once the log-in is over with the token that it
    /// brought: sent now it would carry a token that the log-in is replacing, and be refused.
    std::pair<TextCallback, TextCallback> AsLogIn(FiguresCallback onAnswer, TextCallback onFailure);
    /// The replay of the answer being taken in depended on what only the copy holds, such as its clock: the copy is
    /// read again once no change is on its way.
    void Doubt() { _inDoubt = true; }
    /// Without authorization.
    void SendGet(const std::string& url, TextCallback onSuccess, TextCallback onFailure);
    void GetWithAuth(const std::string& url, TextCallback onSuccess, TextCallback onFailure);
    /// The current bearer value, or while there is no access token the last one that was seen here.
    std::string CacheHeaderValue();

    // The player's document as the backend holds it

    /// Reads the player's document to put in place of the game's copy.
    ///
    /// Every POST made here counts as a change: it may change the player on the backend, and its caller repeats the
    /// change on the copy when the answer comes (a few do so as they send). Each goes with an "x-correlation-id" of
    /// its own; when no answer at all came back (the connection died, or the time ran out), it is sent once more
    /// under the same id, which the backend answers as it answered the first, applying nothing again, or serves now
    /// if the first never reached it. So a change whose answer was lost is neither reported failed when it was made,
    /// nor made twice. A document read while one is on its way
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
    struct Change;

    HttpHeaders Authorization() const;
    /// Puts a change on the wire with its correlation id among the headers, adding the player's authorization as it
    /// is at that moment.
    using ChangeSender = std::function<void(HttpHeaders, TextCallback, TextCallback)>;
    /// Counts a change as on its way from now. `send` runs now or once a log-in under way is over, and once more after
    /// an answer that never came; `onAnswer` or `onFailure` is told once, after which it counts as answered.
    void SendChange(ChangeSender send, FiguresCallback onAnswer, TextCallback onFailure);
    std::shared_ptr<Change> Register(FiguresCallback onAnswer, TextCallback onFailure);
    void Put(const std::shared_ptr<Change>& change);
    /// `unanswered`: a failure with no answer, or not all of one.
    void OnChangeAnswered(const std::shared_ptr<Change>& change, const std::string& text, bool success,
                          bool unanswered);
    /// Runs `send` now, or once no log-in is on its way.
    void WhenLoggedIn(std::function<void()> send);
    /// After each answer: what waited for a log-in goes, and once no change is on its way, a copy in doubt is read
    /// again and the reads that wait go.
    void AfterAnswer();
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
    /// Changes not answered yet, those that wait for a log-in too, and those of them that have been sent.
    int _changesOnTheWay = 0;
    int _changesOut = 0;
    /// Of the whole run: tells a read, or a change, whether a change was sent while it was out.
    std::uint64_t _changesSent = 0;
    int _logInsOnTheWay = 0;
    bool _inDoubt = false;
    std::vector<DocumentRead> _waitingReads;
    /// Requests that wait for the log-in on its way.
    std::vector<std::function<void()>> _afterLogIn;
};

}  // namespace Quorvane
