// Sends arbitrary requests to the backend's request reader, whole and in pieces of every size, and checks that no
// request is ever taken beyond the limits, that nothing waits beyond them, and that the pieces change nothing.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <source_location>

#include "server/rest/RequestReader.h"
#include "support/FuzzInput.h"

namespace Server {
namespace {

/// Small limits, so that the fuzzer reaches them.
constexpr ConnectionLimits Limits{.headBytes = 256, .headers = 6, .bodyBytes = 128};

/// Starts that get the fuzzer past the request's line.
constexpr const char* Starts[] = {
    "",
    "GET /status HTTP/1.1\r\n",
    "POST /api HTTP/1.1\r\nContent-Length: ",
    "POST /api HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
    "POST /api HTTP/1.1\r\n",
};

struct Outcome {
    std::optional<WholeRequest> request;
    std::optional<ReadRefusal> refused;
};

void Check(bool holds, std::source_location at = std::source_location::current()) {
    if (holds) return;
    std::fprintf(stderr, "Broken at line %u\n", at.line());
    std::abort();
}

/// Feeds the bytes in pieces of the sizes that `pieces` gives, or all at once, and checks what waits after each.
Outcome Read(std::string_view bytes, FuzzInput* pieces) {
    RequestReader reader(Limits);
    std::string waiting;
    for (size_t at = 0; at < bytes.size() && !reader.Whole() && !reader.Refused();) {
        const size_t piece = pieces ? std::min<size_t>(1 + pieces->Byte(), bytes.size() - at) : bytes.size();
        waiting.append(bytes.substr(at, piece));
        at += piece;
        const size_t taken = reader.Put(waiting);
        Check(taken <= waiting.size());
        waiting.erase(0, taken);
        if (!reader.Whole() && !reader.Refused()) Check(waiting.size() < reader.WaitingAtMost());
    }
    Outcome outcome;
    if (reader.Refused()) outcome.refused = *reader.Refused();
    if (reader.Whole()) outcome.request = reader.Take();
    if (outcome.request) {
        const WholeRequest& in = *outcome.request;
        Check(in.method == "GET" || in.method == "POST");
        Check(in.body.size() <= Limits.bodyBytes);
        Check(in.headers.size() <= Limits.headers);
        for (std::string packing : in.Headers("Content-Encoding")) {
            std::ranges::transform(packing, packing.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
            Check(packing.empty() || packing == "identity");
        }
        Check(in.method == "POST" || in.body.empty());
    }
    if (outcome.refused) Check(outcome.refused->status >= 400 && outcome.refused->status < 500);
    return outcome;
}

}  // namespace
}  // namespace Server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Server;
    FuzzInput input(data, size);
    const uint8_t start = input.Byte();
    const auto pieces = input.Chunk();
    const auto rest = input.Chunk();
    std::string bytes = Starts[start % std::size(Starts)];
    bytes.append(rest.begin(), rest.end());
    // Whatever is left is more of the same request.
    for (auto more = input.Chunk(); !more.empty(); more = input.Chunk()) bytes.append(more.begin(), more.end());

    FuzzInput sizes(pieces.data(), pieces.size());
    const Outcome whole = Read(bytes, nullptr);
    const Outcome split = Read(bytes, &sizes);
    // In pieces a head is read once its end has come, so a shape refused at once may wait; but what one way takes,
    // the other takes alike.
    Check(whole.request.has_value() == split.request.has_value());
    if (whole.request) {
        Check(whole.request->target == split.request->target && whole.request->body == split.request->body &&
              whole.request->headers == split.request->headers);
    }
    return 0;
}
