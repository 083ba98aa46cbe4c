/*
 * Feeds hand-written HTTP/1.1 requests to a RequestReader and checks whether it takes, refuses or
 * goes on waiting for each. Read() plays the connection: it appends a piece to a buffer, offers
 * the whole buffer to Put(), and erases as many bytes as Put() says it took. Cases() builds a
 * table of requests with the status expected of each, many of them sized from the ConnectionLimits
 * so that they sit exactly on a limit or one byte past it. The first test runs that table at four
 * piece sizes, and the second looks at the contents of a taken request and at the bytes that
 * follow it.
 */
#include "server/rest/RequestReader.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace Server {
namespace {

/// What the reader made of a request: the status of its refusal, 0 when it was taken whole, or -1 when it waits for
/// more.
struct Verdict {
    // Stays -1 when the bytes run out, or the buffer is full and nothing is taken from it, before
    // the reader refuses the request or has it whole.
    int status = -1;
    std::string reason;
    std::optional<WholeRequest> request;
    /// The most bytes that waited in the buffer at once.
    size_t waitedAtMost = 0;
};

/// Feeds `bytes` to a reader in pieces of `piece` bytes, as a connection would, holding back what it leaves.
Verdict Read(const ConnectionLimits& limits, std::string_view bytes, size_t piece) {
    RequestReader reader(limits);
    std::string waiting;
    Verdict verdict;
    for (size_t at = 0; at < bytes.size() && !reader.Refused() && !reader.Whole();) {
        // A connection's buffer is bounded too, so a piece is cut to the space left above what the
        // reader has not taken yet. This keeps `waiting` within WaitingAtMost() + 4096 bytes, the
        // bound that the first test checks through waitedAtMost.
        const size_t room = reader.WaitingAtMost() + 4096 - waiting.size();
        const size_t step = std::min({piece, room, bytes.size() - at});
        waiting.append(bytes.substr(at, step));
        at += step;
        verdict.waitedAtMost = std::max(verdict.waitedAtMost, waiting.size());
        // Put() sees all the waiting bytes each time, not just the new piece, and returns how many
        // of them it is done with. The rest stays at the front and is offered again with the next
        // piece.
        waiting.erase(0, reader.Put(waiting));
        if (step == 0) break;  // A full buffer that the reader took nothing of.
    }
    if (const auto& refused = reader.Refused()) {
        verdict.status = refused->status;
        verdict.reason = refused->reason;
    } else if (reader.Whole()) {
        verdict.status = 0;
        verdict.request = reader.Take();
    }
    return verdict;
}

// The same numbers as Verdict::status, so that the table's expectation can be compared with it
// directly. Positive values are the HTTP status of a refusal.
constexpr int Whole = 0, Waits = -1;

// `what` names the case in a failure's message, `bytes` is everything the client sends, and
// `status` is the verdict expected when all of it comes at once.
struct Case {
    std::string what, bytes;
    int status;
};

// The sizes follow from `limits`, except for the 8,192 bytes of a line, which are written out in
// the cases.
std::vector<Case> Cases(const ConnectionLimits& limits) {
    const std::string get = "GET /status HTTP/1.1\r\nHost: here\r\n",
                      post = "POST /api/auth/token HTTP/1.1\r\nHost: here\r\n";
    // `bytes` is the length of the whole line, its CR LF included: "X-Long: " takes 8 and the
    // line's end 2, so header(8192) has 8,182 letters. Below 10 the subtraction would wrap around.
    const auto header = [](size_t bytes) { return "X-Long: " + std::string(bytes - 10, 'a') + "\r\n"; };
    // Counts the whole request line in the same way: 14 bytes up to and including "q=", and 11
    // from the blank before HTTP/1.1 to the line feed, make the 25 that are subtracted.
    const auto target = [](size_t bytes) { return "GET /status?q=" + std::string(bytes - 25, 'q') + " HTTP/1.1\r\n"; };
    // `get` and `post` already hold a Host header, so headers(limits.headers - 1) after `get`
    // reaches the limit exactly and headers(limits.headers) is one too many.
    const auto headers = [](size_t count) {
        std::string lines;
        for (size_t i = 0; i < count; ++i) lines += fmt::format("X-{}: 1\r\n", i);
        return lines;
    };
    // Two headers of this length fill the head together with `get` and the 2 bytes of the blank
    // line. For a head of 16,384 bytes, `get` being 34, it is (16384 - 34 - 2) / 2 = 8174, and 34
    // + 2 * 8174 + 2 is 16,384 again. One header would not do, as it would pass the limit of a
    // single line first.
    const size_t half = (limits.headBytes - get.size() - 2) / 2;
    const std::string body(limits.bodyBytes, 'b'), chunked = "Transfer-Encoding: chunked\r\n";
    // Long enough to pass the body's limit three times over, so a reader that should have stopped
    // cannot reach the end of the input by luck.
    const std::string endless = std::string(3 * limits.bodyBytes, 'x');
    // The body's limit counts a chunked body as it is sent, framing included. In the two cases on
    // that limit the framing is 13 bytes: 4 hex digits and CR LF, CR LF after the data, and 5 for
    // the last chunk and the blank line. Data of bodyBytes - 13 therefore just fits, and one byte
    // more gives 413. The digits are 4 only while the data is between 0x1000 and 0xffff bytes
    // long, so a very different bodyBytes needs other numbers here.
    return {
        {"a plain GET", get + "\r\n", Whole},
        {"a POST with a body", post + "Content-Length: 2\r\n\r\n{}", Whole},
        {"a POST in chunks", post + chunked + "\r\n2;ext=1\r\n{}\r\n0\r\n\r\n", Whole},
        // The library stopped the process when the last chunk came first, and in pieces.
        {"an empty body in chunks", post + chunked + "\r\n0\r\n\r\n", Whole},
        {"a POST in chunks, and more after it", post + chunked + "\r\n2\r\n{}\r\n0\r\n\r\n" + endless, Whole},
        {"a POST of the largest body", post + fmt::format("Content-Length: {}\r\n\r\n", body.size()) + body, Whole},
        {"a POST a byte over", post + fmt::format("Content-Length: {}\r\n\r\n", body.size() + 1) + body + "b", 413},
        {"chunks of the largest body, lines included",
         post + chunked + "\r\n" + fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", limits.bodyBytes - 13, body.substr(13)),
         Whole},
        {"chunks a byte over, lines included",
         post + chunked + "\r\n" + fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", limits.bodyBytes - 12, body.substr(12)), 413},
        {"an endless chunk extension", post + chunked + "\r\n1;" + endless, 413},
        {"endless zeros of a chunk's size", post + chunked + "\r\n" + std::string(3 * limits.bodyBytes, '0'), 413},
        {"endless chunks",
         post + chunked + "\r\n" +
             [&] {
                 // Each chunk is small, 5 + 1024 + 2 = 1031 bytes as sent, and no last chunk
                 // follows. Only a total kept across chunks can refuse this.
                 std::string chunks;
                 while (chunks.size() < 3 * limits.bodyBytes) chunks += "400\r\n" + std::string(0x400, 'c') + "\r\n";
                 return chunks;
             }(),
         413},
        {"a trailer", post + chunked + "\r\n2\r\n{}\r\n0\r\nX-After: 1\r\n\r\n", 400},
        {"a chunk size with a blank", post + chunked + "\r\n2 \r\n{}\r\n0\r\n\r\n", 400},
        {"a chunk size in 0x", post + chunked + "\r\n0x2\r\n{}\r\n0\r\n\r\n", 400},
        {"a chunk that runs on", post + chunked + "\r\n2\r\n{}x\r\n0\r\n\r\n", 400},
        {"a bare line feed after a chunk", post + chunked + "\r\n2\r\n{}\n0\r\n\r\n", 400},
        // Blanks around the method, and methods that are not routed, with a body that never ends.
        {"a blank before PUT", " PUT / HTTP/1.1\r\nHost: here\r\n" + chunked + "\r\n1\r\n" + endless, 400},
        {"a tab after PUT", "PUT\t/ HTTP/1.1\r\nHost: here\r\n" + chunked + "\r\n1\r\n" + endless, 400},
        {"a blank before PATCH", " PATCH / HTTP/1.1\r\nHost: here\r\n" + chunked + "\r\n1\r\n" + endless, 400},
        {"a blank before POST", " POST / HTTP/1.1\r\nHost: here\r\n" + chunked + "\r\n1;" + endless, 400},
        {"two blanks after POST", "POST  / HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\n\r\n", 400},
        {"PUT", "PUT / HTTP/1.1\r\nHost: here\r\nContent-Length: 9\r\n\r\n" + endless, 405},
        {"DELETE", "DELETE / HTTP/1.1\r\nHost: here\r\n" + chunked + "\r\n1\r\n" + endless, 405},
        {"PRI of no length", "PRI / HTTP/1.1\r\nHost: here\r\n\r\n" + endless, 405},
        {"PRI as it starts HTTP/2", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n" + endless, 400},
        {"a lower-case get", "get /status HTTP/1.1\r\nHost: here\r\n\r\n", 405},
        {"HTTP/2.0", "GET /status HTTP/2.0\r\nHost: here\r\n\r\n", 400},
        {"HTTP/1.2", "GET /status HTTP/1.2\r\nHost: here\r\n\r\n", 400},
        // Packed bodies and bodies that the route does not take.
        {"a body packed by br", post + "Content-Encoding: br\r\nContent-Length: 4\r\n\r\nxxxx", 415},
        {"a body packed by gzip, in chunks", post + "Content-Encoding: gzip\r\n" + chunked + "\r\n" + endless, 415},
        {"a body of no packing", post + "Content-Encoding: identity\r\nContent-Length: 2\r\n\r\n{}", Whole},
        {"a body packed on a second line",
         post + "Content-Encoding: identity\r\nContent-Encoding: br\r\n" + "Content-Length: 2\r\n\r\n{}", 415},
        {"a GET with a body", get + "Content-Length: 2\r\n\r\n{}", 400},
        {"a GET in chunks", get + chunked + "\r\n" + endless, 400},
        {"a POST of no length", post + "\r\n" + endless, 400},
        {"another coding", post + "Transfer-Encoding: gzip, chunked\r\n\r\n" + endless, 400},
        {"two lengths", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}x", 400},
        {"a length with chunks", post + "Content-Length: 2\r\n" + chunked + "\r\n2\r\n{}\r\n0\r\n\r\n", 400},
        {"a negative length", post + "Content-Length: -1\r\n\r\n", 400},
        {"an endless length", post + "Content-Length: 99999999999999999999999\r\n\r\n", 400},
        {"Expect: 100-continue", post + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n{}", Whole},
        {"another expectation", post + "Expect: more\r\nContent-Length: 2\r\n\r\n{}", 417},
        // Line endings and folded lines.
        {"a bare line feed that would end the head", get + "\n", Waits},
        {"a bare line feed, then CR LF", get + "\n\r\n", 400},
        {"a blank line of a bare line feed, then headers", get + "\n" + headers(200) + "\r\n", 400},
        {"a blank line of CR CR LF", get + "\r\r\n" + headers(200) + "\r\n", 400},
        {"a bare line feed in the request's line", "GET /status HTTP/1.1\nHost: here\r\n\r\n", 400},
        {"a bare CR in a header", get + "X-a: 1\rX-b: 1\r\n\r\n", 400},
        {"a folded header", get + "X-Folded: a\r\n b\r\n\r\n", 400},
        {"a folded header of a blank", get + "X-Folded: a\r\n\t\r\n\r\n", 400},
        {"a blank before the colon", get + "X-a : 1\r\n\r\n", 400},
        // Lines and heads at and one past each limit.
        {"a header of 8,192 bytes", get + header(8192) + "\r\n", Whole},
        {"a header of 8,193 bytes", get + header(8193) + "\r\n", 431},
        {"a request line of 8,192 bytes", target(8192) + "Host: here\r\n\r\n", Whole},
        {"a request line of 8,193 bytes", target(8193) + "Host: here\r\n\r\n", 414},
        {"an endless request line", "GET /" + endless, 414},
        {"a head of 16 kB", get + header(half) + header(half) + "\r\n", Whole},
        {"a head a byte over", get + header(half) + header(half + 1) + "\r\n", 431},
        {"64 headers", get + headers(limits.headers - 1) + "\r\n", Whole},
        {"65 headers", get + headers(limits.headers) + "\r\n", 431},
        {"endless headers", get + headers(10'000), 431},
        {"a head cut short", get + "X-a: 1\r\n", Waits},
        {"a body cut short", post + "Content-Length: 9\r\n\r\n{}", Waits},
        {"an Idempotency-Key with %", post + "Idempotency-Key: a%41\r\nContent-Length: 0\r\n\r\n", 400},
        {"an Idempotency-Key of UTF-8", post + "Idempotency-Key: caf\xc3\xa9\r\nContent-Length: 0\r\n\r\n", 400},
    };
}

TEST(RequestReader, ReadsEachShapeAloneAndHoldsEveryLimitWhateverPiecesItComesIn) {
    const ConnectionLimits limits;
    for (const Case& one : Cases(limits)) {
        // All at once, a byte at a time, and in pieces that split the lines and chunks anywhere.
        for (const size_t piece : {size_t{1} << 20, size_t{1}, size_t{7}, size_t{4096}}) {
            // A fresh reader for each run, so nothing carries over from one case or piece size to
            // the next.
            const Verdict verdict = Read(limits, one.bytes, piece);
            // A head in pieces is parsed once its end has come: a shape refused at once may then wait for an end
            // that never comes, until the request's time or the head's limit ends it. It is never taken.
            const bool stillWaits = piece < one.bytes.size() && one.status > 0 && verdict.status == Waits;
            // The tolerance is narrow: it covers a wait where a refusal was expected, and only
            // when the input was really split. A request expected whole must be whole at all four
            // sizes, and one refused with another status still fails.
            if (!stillWaits)
                EXPECT_EQ(verdict.status, one.status)
                    << one.what << " in pieces of " << piece << ": " << verdict.reason;
            // Checked for refused and waiting requests as well, since those are the ones that
            // could make the buffer grow.
            EXPECT_LE(verdict.waitedAtMost, RequestReader(limits).WaitingAtMost() + 4096) << one.what;
            // What follows holds for a taken request whatever the case expected, so a wrongly
            // taken one is also caught by its contents.
            if (!verdict.request) continue;
            EXPECT_THAT(verdict.request->method, testing::AnyOf("GET", "POST")) << one.what;
            EXPECT_LE(verdict.request->body.size(), limits.bodyBytes) << one.what;
            EXPECT_LE(verdict.request->headers.size(), limits.headers) << one.what;
        }
        // With the piece as long as the input no wait is tolerated: a case that should be refused
        // must come back with words for its refusal.
        if (one.status > 0) EXPECT_FALSE(Read(limits, one.bytes, one.bytes.size()).reason.empty()) << one.what;
    }
}

// The chunks hold 3 and 4 bytes, {"a and ":1}, which join to the 7 bytes of {"a":1}. Pieces of 5
// bytes cut through size lines, data and line ends alike, and neither the framing nor the
// extension may show up in the body.
TEST(RequestReader, TakesTheBodyAsItWasSentAndTheHeadersInOrder) {
    const ConnectionLimits limits;
    const Verdict chunks = Read(limits,
                                "POST /api/x?y=1 HTTP/1.1\r\nHost: here\r\nX-Forwarded-For: a\r\nx-forwarded-for: b\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n3;part=1\r\n{\"a\r\n4\r\n\":1}\r\n0\r\n\r\n",
                                5);
    // Stops here if the request was not taken, because the lines below dereference the optional.
    ASSERT_TRUE(chunks.request) << chunks.reason;
    EXPECT_EQ(chunks.request->target, "/api/x?y=1");
    EXPECT_EQ(chunks.request->body, R"({"a":1})");
    // Names match in any case, and a repeated header keeps its values apart, in the order they
    // were sent.
    EXPECT_EQ(chunks.request->Headers("X-FORWARDED-FOR"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(chunks.request->Header("host"), "here");

    // What comes after the request is not the reader's.
    RequestReader reader(limits);
    // 40 bytes: 17 for the request line, 19 for the length's header, 2 for the blank line and 2
    // for the body.
    const std::string request = "POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    std::string waiting = request + "GET / HTTP/1.1\r\n";
    size_t taken = 0;
    // Put() may take the head and the body in separate calls, so it is called with the remainder
    // until the request is whole.
    while (!reader.Whole() && !reader.Refused()) {
        const size_t took = reader.Put(std::string_view(waiting).substr(taken));
        // Without this a reader that waits for more would keep the loop running forever, as no
        // more bytes are coming.
        if (took == 0) break;
        taken += took;
    }
    EXPECT_TRUE(reader.Whole());
    // Taking more than the 40 bytes would swallow the start of the next request on the same
    // connection.
    EXPECT_EQ(taken, request.size());
}

}  // namespace
}  // namespace Server
