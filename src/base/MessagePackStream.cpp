/*
 * Encodes and decodes MessagePack values over a byte buffer. Writing goes through msgpack-c, whose
 * packing functions append to the caller's vector by way of Pack. Reading is done by hand: a typed
 * read asks Next for a token, Next decodes the one-byte forms and leaves the other tags to
 * NextTagged, and both move along `_rest` through Take, which checks the bounds. Texts, byte
 * arrays and extensions come back as views into the input, so that must outlive them. A read that
 * finds the wrong kind throws after its token is consumed.
 */
#include "base/MessagePackStream.h"

#include <msgpack.h>

#include <bit>
#include <string>

namespace MessagePack {
namespace {

constexpr std::uint8_t NilTag = 0xc0;
constexpr std::uint8_t TimestampExtension = 0xff;
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t NanosecondsPerTick = 100;
constexpr std::int64_t SecondsBeforeUnixEpoch = DateTime::UnixEpochTicks / TicksPerSecond;
constexpr std::int64_t LastUnixSecond = 253'402'300'799;  // The end of the year 9999.

/// Runs one of the library's packing functions with `output` as its sink.
template <class Function, class... Args>
void Pack(Bytes& output, Function function, Args... args) {
    msgpack_packer packer;
    msgpack_packer_init(&packer, &output, [](void* sink, const char* data, std::size_t size) {
        auto& bytes = *static_cast<Bytes*>(sink);
        bytes.insert(bytes.end(), data, data + size);
        return 0;
    });
    function(&packer, args...);
}

std::uint64_t BigEndian(ByteView bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

std::int64_t SignExtend(std::uint64_t value, std::size_t width) {
    // Moves the value's sign bit up to bit 63, then shifts back arithmetically: 0xfe of width 1
    // goes up by 56 bits and returns as -2. The width must be 1 to 8, as a shift by 64 is
    // undefined.
    const std::size_t unused = 64 - 8 * width;
    return static_cast<std::int64_t>(value << unused) >> unused;
}

void Require(bool condition, const char* expected) {
    if (!condition) {
        throw FormatError(std::string("Invalid MessagePack data: expected ") + expected);
    }
}

}  // namespace

void Writer::Nil() {
    Pack(_output, msgpack_pack_nil);
}

void Writer::Bool(bool value) {
    Pack(_output, value ? msgpack_pack_true : msgpack_pack_false);
}

void Writer::Integer(std::int64_t value) {
    Pack(_output, msgpack_pack_int64, value);
}

void Writer::Float(float value) {
    Pack(_output, msgpack_pack_float, value);
}

void Writer::Double(double value) {
    Pack(_output, msgpack_pack_double, value);
}

void Writer::Text(std::string_view value) {
    Pack(_output, msgpack_pack_str, value.size());
    _output.insert(_output.end(), value.begin(), value.end());
}

void Writer::Encoded(ByteView values) {
    _output.insert(_output.end(), values.begin(), values.end());
}

void Writer::Binary(ByteView value) {
    Pack(_output, msgpack_pack_bin, value.size());
    _output.insert(_output.end(), value.begin(), value.end());
}

void Writer::Timestamp(DateTime value) {
    // Dividing before the epoch is subtracted keeps the remainder from going negative for times
    // before 1970, as `tv_nsec` is unsigned: one tick before the epoch becomes second -1 with
    // 999,999,900 nanoseconds.
    const msgpack_timestamp stamp{
        .tv_sec = value.ticks / TicksPerSecond - SecondsBeforeUnixEpoch,
        .tv_nsec = static_cast<std::uint32_t>(value.ticks % TicksPerSecond * NanosecondsPerTick)};
    Pack(_output, msgpack_pack_timestamp, &stamp);
}

void Writer::ArrayHeader(std::size_t count) {
    Pack(_output, msgpack_pack_array, count);
}

/// One value, or the header of a container.
struct Reader::Token {
    Kind kind = Kind::Nil;
    std::int64_t integer = 0;  // Also a flag, and a container's count.
    double number = 0;
    ByteView body;  // An extension's starts with its type.
};

Kind Reader::Peek() const {
    // Next runs on a copy, so this reader stays where it is. It still decodes the whole token:
    // empty input or a text cut short throws here already.
    return Reader(*this).Next().kind;
}

bool Reader::TryNil() {
    if (_rest.empty() || _rest.front() != NilTag) {
        return false;
    }
    Take(1);
    return true;
}

bool Reader::Bool() {
    const Token token = Next();
    Require(token.kind == Kind::Bool, "a boolean");
    return token.integer != 0;
}

std::int64_t Reader::Integer() {
    const Token token = Next();
    Require(token.kind == Kind::Integer, "an integer");
    return token.integer;
}

double Reader::Number() {
    const Token token = Next();
    Require(token.kind == Kind::Float || token.kind == Kind::Integer, "a number");
    return token.kind == Kind::Float ? token.number : static_cast<double>(token.integer);
}

std::string_view Reader::Text() {
    const Token token = Next();
    Require(token.kind == Kind::Text, "a string");
    return {reinterpret_cast<const char*>(token.body.data()), token.body.size()};
}

ByteView Reader::Binary() {
    const Token token = Next();
    Require(token.kind == Kind::Binary, "a byte array");
    return token.body;
}

DateTime Reader::Timestamp() {
    const Token token = Next();
    Require(token.kind == Kind::Extension && token.body.front() == TimestampExtension, "a time stamp");
    const ByteView body = token.body.subspan(1);
    // The result of the library's conversion is not looked at below. For another size it would
    // leave `stamp` at zero, which would pass as the start of 1970.
    Require(body.size() == 4 || body.size() == 8 || body.size() == 12, "a time stamp of 32, 64 or 96 bits");

    msgpack_object extension{.type = MSGPACK_OBJECT_EXT, .via = {}};
    extension.via.ext = {-1, static_cast<std::uint32_t>(body.size()), reinterpret_cast<const char*>(body.data())};
    msgpack_timestamp stamp{};
    msgpack_object_to_timestamp(&extension, &stamp);
    // The 96-bit form can carry any 64-bit second count, so the bounds also keep the
    // multiplication below from overflowing.
    Require(stamp.tv_sec >= -SecondsBeforeUnixEpoch && stamp.tv_sec <= LastUnixSecond && stamp.tv_nsec < 1'000'000'000,
            "a time within the calendar");
    return {(stamp.tv_sec + SecondsBeforeUnixEpoch) * TicksPerSecond + stamp.tv_nsec / NanosecondsPerTick};
}

std::size_t Reader::ArrayHeader() {
    const Token token = Next();
    Require(token.kind == Kind::Array, "an array");
    const auto count = static_cast<std::size_t>(token.integer);
    Require(count <= Remaining(), "as many elements as the array claims");
    return count;
}

void Reader::Skip() {
    // `pending` counts the values still to pass, which takes the place of recursion. For [1, [2,
    // 3]] it runs 1, 2, 1, 2, 1, 0 over five tokens. A count that claims too much ends in Take's
    // exception.
    for (std::int64_t pending = 1; pending > 0; --pending) {
        const Token token = Next();
        if (token.kind == Kind::Array) {
            pending += token.integer;
        } else if (token.kind == Kind::Map) {
            pending += 2 * token.integer;
        }
    }
}

Reader::Token Reader::Next() {
    const std::uint8_t tag = Take(1).front();
    // Small integers are their own tag, read as a signed byte: 0x05 is 5 and 0xff is -1. The tests
    // after this one rely on that order: 0x93 is an array of 3, 0xa5 a text of 5 bytes.
    if (tag <= 0x7f || tag >= 0xe0) {
        return {.kind = Kind::Integer, .integer = static_cast<std::int8_t>(tag)};
    }
    if (tag <= 0x9f) {
        return {.kind = tag <= 0x8f ? Kind::Map : Kind::Array, .integer = tag & 0x0f};
    }
    if (tag <= 0xbf) {
        return {.kind = Kind::Text, .body = Take(tag & 0x1f)};
    }
    return NextTagged(tag);
}

Reader::Token Reader::NextTagged(std::uint8_t tag) {
    // Within each family of tags, every next one is twice as wide.
    const auto width = [tag](std::uint8_t first) { return std::size_t{1} << (tag - first); };
    const auto within = [tag](std::uint8_t first, std::uint8_t last) { return tag >= first && tag <= last; };

    if (within(0xc2, 0xc3)) {
        return {.kind = Kind::Bool, .integer = tag - 0xc2};
    }
    if (within(0xc4, 0xc6)) {
        return {.kind = Kind::Binary, .body = Take(TakeUnsigned(width(0xc4)))};
    }
    if (within(0xc7, 0xc9)) {
        return {.kind = Kind::Extension, .body = Take(TakeUnsigned(width(0xc7)) + 1)};
    }
    if (tag == 0xca) {
        return {.kind = Kind::Float, .number = std::bit_cast<float>(static_cast<std::uint32_t>(TakeUnsigned(4)))};
    }
    if (tag == 0xcb) {
        return {.kind = Kind::Float, .number = std::bit_cast<double>(TakeUnsigned(8))};
    }
    if (within(0xcc, 0xcf)) {
        const auto value = static_cast<std::int64_t>(TakeUnsigned(width(0xcc)));
        // An unsigned 64-bit value above the signed maximum turns negative in the cast, which
        // marks it as Huge; narrower ones never do.
        return {.kind = value < 0 ? Kind::Huge : Kind::Integer, .integer = value};
    }
    if (within(0xd0, 0xd3)) {
        return {.kind = Kind::Integer, .integer = SignExtend(TakeUnsigned(width(0xd0)), width(0xd0))};
    }
    if (within(0xd4, 0xd8)) {
        // Here the width is the payload's length itself: 0xd6 means 4 bytes, and 5 are taken with
        // the type.
        return {.kind = Kind::Extension, .body = Take(width(0xd4) + 1)};
    }
    if (within(0xd9, 0xdb)) {
        return {.kind = Kind::Text, .body = Take(TakeUnsigned(width(0xd9)))};
    }
    if (within(0xdc, 0xdd)) {
        // Containers have no one-byte count, so the widths start at 2: 0xdc reads 2 bytes and 0xdd
        // reads 4.
        return {.kind = Kind::Array, .integer = static_cast<std::int64_t>(TakeUnsigned(2 * width(0xdc)))};
    }
    if (within(0xde, 0xdf)) {
        return {.kind = Kind::Map, .integer = static_cast<std::int64_t>(TakeUnsigned(2 * width(0xde)))};
    }
    Require(tag == NilTag, "a known type");
    return {};
}

ByteView Reader::Take(std::uint64_t count) {
    Require(count <= _rest.size(), "more bytes");
    const ByteView taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
}

std::uint64_t Reader::TakeUnsigned(std::size_t width) {
    return BigEndian(Take(width));
}

}  // namespace MessagePack
