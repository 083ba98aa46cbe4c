#include "server/rest/RestBattleBackend.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "base/Files.h"
#include "base/Guid.h"
#include "base/Log.h"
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

/// Whether the backend has judged the result itself: stored it, or refused it for what it holds (a body or a result
/// that cannot be, one too large). Only that ends its keeping. A refusal of the sender (a wrong room key, a token that
/// it cannot read), of the address (no such path) or of the moment (a player who holds too many unpaid results, a
/// backend that is busy or failed: each request is one transaction, so a 5xx undid it) says nothing of the result,
/// which is sent again later; so does no answer at all (a refused connection, a time-out, a reset), after which the
/// result may or may not be stored.
bool Judged(const Response& response) {
    return response.status == 200 || response.status == 400 || response.status == 413;
}

bool MayHaveArrived(const Response& response) {
    return response.status == 0 && response.body != httplib::to_string(httplib::Error::Connection);
}

constexpr std::string_view KeptSuffix = ".result";
/// Where an entry of the folder that cannot be a kept result is moved, out of the way of the next start.
constexpr std::string_view SetAsideFolder = "set-aside";
/// The most that the backend takes in one body, and far more than any result holds: a battle token and a few dozen
/// numbers take well under 2 kB.
constexpr std::size_t LargestKept = 16 * 1024;

/// A kept result's body, or why the entry cannot be one.
struct KeptEntry {
    std::optional<std::string> body;
    std::string trouble;
};

/// Reads at most `LargestKept` bytes, and only from a plain file: a FIFO would hold the start until something wrote to
/// it, and a device could be read without end.
KeptEntry ReadKept(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return {.trouble = std::strerror(errno)};
    KeptEntry entry;
    struct stat status{};
    if (fstat(descriptor, &status) != 0) {
        entry.trouble = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        entry.trouble = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a plain file";
    } else {
        std::string body(LargestKept + 1, '\0');
        std::size_t size = 0;
        ssize_t got = 0;
        while (size < body.size() && (got = read(descriptor, body.data() + size, body.size() - size)) > 0)
            size += static_cast<std::size_t>(got);
        if (got < 0) {
            entry.trouble = std::strerror(errno);
        } else if (size > LargestKept) {
            entry.trouble = fmt::format("larger than any result ({} kB at most)", LargestKept / 1024);
        } else {
            body.resize(size);
            entry.body = std::move(body);
        }
    }
    close(descriptor);
    return entry;
}

/// So that a file just made or renamed there outlives the machine's crash too.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

RestBattleBackend::RestBattleBackend(Transport transport, std::string roomKey, std::filesystem::path keptIn,
                                     Clock::duration firstWait, Clock::duration longestWait)
    : _transport(std::move(transport)),
      _roomKey(std::move(roomKey)),
      _keptIn(std::move(keptIn)),
      _firstWait(firstWait),
      _longestWait(longestWait),
      _threads(std::make_unique<httplib::ThreadPool>(Threads)),
      _retrier([this](std::stop_token stop) { RunRetries(stop); }) {
    try {
        if (!_keptIn.empty()) SendKept();
    } catch (...) {
        // The threads are joined before they go, and those already sent to go nowhere: their files stay.
        _retrier.request_stop();
        _retrier.join();
        _threads->shutdown();
        throw;
    }
}

// The retrier stops first, so that nothing is handed to the pool once it is shut; the deliveries the pool still
// finishes may add to the retries, which then fail.
RestBattleBackend::~RestBattleBackend() {
    _retrier.request_stop();
    _retrier.join();
    _threads->shutdown();
    for (Delivery& delivery : _retries) {
        if (!_keptIn.empty() && std::filesystem::exists(KeptFile(delivery.request.idempotencyKey))) {
            delivery.done(
                {.error = fmt::format("the room server stopped before the backend stored it; it is kept in {} "
                                      "and sent again when the room server starts there",
                                      _keptIn.string())});
        } else {
            delivery.done(
                {.error = delivery.answerLost
                              ? "the room server stopped before the backend answered; the result is lost "
                                "unless a sending whose answer was lost was stored"
                              : "the room server stopped before the backend could store it; the result is lost"});
        }
    }
}

std::filesystem::path RestBattleBackend::KeptFile(const std::string& key) const {
    return _keptIn / (key + std::string(KeptSuffix));
}

bool RestBattleBackend::Keep(const Request& request) const {
    if (_keptIn.empty()) return false;
    try {
        WritePrivateFile(KeptFile(request.idempotencyKey), request.body);
    } catch (const std::exception& error) {
        Log::Error("A battle result could not be kept on disk, only in memory: {}", error.what());
        return false;
    }
    if (!SyncFolder(_keptIn)) Log::Warning("The folder of the kept battle results could not be synced");
    return true;
}

void RestBattleBackend::Forget(const std::string& key) const {
    if (_keptIn.empty()) return;
    std::error_code failed;
    if (!std::filesystem::remove(KeptFile(key), failed) && failed)
        Log::Error("A stored battle result stays in {}, and is sent again at the next start: {}", _keptIn.string(),
                   failed.message());
}

void RestBattleBackend::SendKept() {
    std::error_code failed;
    std::filesystem::create_directories(_keptIn, failed);
    std::filesystem::directory_iterator entries;
    if (!failed && !std::filesystem::is_directory(_keptIn, failed) && !failed)
        failed = std::make_error_code(std::errc::not_a_directory);
    if (!failed) entries = std::filesystem::directory_iterator(_keptIn, failed);
    if (failed) {
        throw std::runtime_error(
            fmt::format("The room server cannot keep battle results in {}: {}", _keptIn.string(), failed.message()));
    }

    std::vector<std::filesystem::path> kept;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(failed)) {
        const std::filesystem::path& path = entries->path();
        const std::string name = path.filename().string();
        if (name.ends_with(KeptSuffix)) {
            kept.push_back(path);
        } else if (name.find(std::string(KeptSuffix) + ".") != std::string::npos) {
            // A draft that a room server killed while writing it left: its result was never announced.
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
    if (failed) {
        throw std::runtime_error(fmt::format("The room server cannot read the battle results kept in {}: {}",
                                             _keptIn.string(), failed.message()));
    }
    WarnIfUnwritable();
    if (kept.empty()) return;
    Log::Info("Battle results that the backend had not stored when the room server last stopped are sent again: {}",
              kept.size());
    for (const auto& file : kept) {
        KeptEntry entry = ReadKept(file);
        if (!entry.body) {
            SetAside(file, entry.trouble);
            continue;
        }
        Request request{"POST", RoomCalls::OutcomePath, _roomKey, *std::move(entry.body)};
        request.idempotencyKey = file.stem().string();
        const auto logOutcome = [key = request.idempotencyKey](BackendReply<std::monostate> reply) {
            if (reply.value) return Log::Info("A battle result kept from before the last stop was stored ({})", key);
            Log::Error("A battle result kept from before the last stop was not stored ({}): {}", key, reply.error);
        };
        // It may have been stored before its answer was lost.
        Delivery delivery{.request = std::move(request),
                          .done = logOutcome,
                          .wait = _firstWait,
                          .due = {},
                          .attempts = 0,
                          .answerLost = true,
                          .kept = true};
        _threads->enqueue([this, delivery = std::move(delivery)]() mutable { Deliver(std::move(delivery)); });
    }
}

void RestBattleBackend::SetAside(const std::filesystem::path& entry, const std::string& trouble) const {
    const std::filesystem::path folder = _keptIn / SetAsideFolder, aside = folder / entry.filename();
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (!failed) std::filesystem::rename(entry, aside, failed);
    if (failed) {
        return Log::Error("{} cannot be a kept battle result ({}), and is passed over: it could not be set aside ({})",
                          entry.string(), trouble, failed.message());
    }
    Log::Error("{} cannot be a kept battle result ({}): it is set aside in {}", entry.string(), trouble,
               aside.string());
}

void RestBattleBackend::WarnIfUnwritable() const {
    // Named as a draft, so that one left by a kill goes at the next start.
    std::string probe = (_keptIn / ("probe" + std::string(KeptSuffix) + ".XXXXXX")).string();
    const int descriptor = mkstemp(probe.data());
    const int error = errno;
    if (descriptor >= 0) {
        const bool written = write(descriptor, "x", 1) == 1 && fsync(descriptor) == 0;
        const int writeError = errno;
        close(descriptor);
        unlink(probe.c_str());
        if (written) return;
        errno = writeError;
    } else {
        errno = error;
    }
    Log::Error(
        "The room server cannot keep battle results in {} ({}): each result is safe only once the backend "
        "has stored it, and one still unstored when the room server stops or dies is lost",
        _keptIn.string(), std::strerror(errno));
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

bool RestBattleBackend::ApplyBattle(const std::string& battleToken, const ::Contracts::BattleResult& result,
                                    Done<std::monostate> done) {
    Request request{"POST", RoomCalls::OutcomePath, _roomKey,
                    RoomCalls::ToBody(RoomCalls::Outcome{battleToken, result})};
    request.idempotencyKey = Guid::New().ToString();
    // Before the room tells the player that the battle is over, which it does once this returns.
    const bool kept = Keep(request);
    Delivery delivery{
        .request = std::move(request), .done = std::move(done), .wait = _firstWait, .due = {}, .kept = kept};
    _threads->enqueue([this, delivery = std::move(delivery)]() mutable { Deliver(std::move(delivery)); });
    return kept;
}

void RestBattleBackend::Deliver(Delivery delivery) {
    // One that could not be written is not safe yet: a disk that was full may have room by now.
    if (!delivery.kept && !_keptIn.empty() && delivery.attempts > 0 && (delivery.kept = Keep(delivery.request)))
        Log::Info("A battle result that could not be kept on disk before is kept now");
    const Response response = _transport(delivery.request);
    ++delivery.attempts;
    if (Judged(response)) {
        Forget(delivery.request.idempotencyKey);
        if (response.status == 200 && delivery.attempts > 1)
            Log::Info("A battle result was stored at attempt {}", delivery.attempts);
        return delivery.done(Read<std::monostate>(response));
    }
    delivery.answerLost = delivery.answerLost || MayHaveArrived(response);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(delivery.wait).count();
    if (MayHaveArrived(response)) {
        Log::Warning("No answer came for a battle result ({} {}); it is sent again in {} ms under the same key",
                     response.status, response.body, wait);
    } else {
        Log::Warning("A battle result was not stored ({} {}); it is sent again in {} ms", response.status,
                     response.body, wait);
    }
    RetryLater(std::move(delivery));
}

void RestBattleBackend::RetryLater(Delivery delivery) {
    delivery.due = Clock::now() + delivery.wait;
    delivery.wait = std::min(delivery.wait * 2, _longestWait);
    const std::scoped_lock lock(_retryLock);
    _retries.push_back(std::move(delivery));
    _retryWake.notify_one();
}

// One thread waits for all results to retry, so that a backend that stays down cannot fill the pool that starts
// battles. The deliveries themselves go back to the pool.
void RestBattleBackend::RunRetries(std::stop_token stop) {
    std::unique_lock lock(_retryLock);
    while (!stop.stop_requested()) {
        if (_retries.empty()) {
            _retryWake.wait(lock, stop, [this] { return !_retries.empty(); });
            continue;
        }
        const auto soonest = std::ranges::min_element(_retries, {}, &Delivery::due);
        if (soonest->due > Clock::now()) {
            _retryWake.wait_until(lock, stop, soonest->due, [] { return false; });
            continue;
        }
        Delivery delivery = std::move(*soonest);
        _retries.erase(soonest);
        lock.unlock();
        _threads->enqueue([this, delivery = std::move(delivery)]() mutable { Deliver(std::move(delivery)); });
        lock.lock();
    }
}

}  // namespace Server
