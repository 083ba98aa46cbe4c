#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace MessagePack {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The forms of a value. Huge is an integer beyond 63 bits, which no member can take.
enum class Kind { Nil, Bool, Integer, Huge, Float, Text, Binary, Extension, Array, Map };

/// Input that is cut short, or holds a value in a form that its member cannot take.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends single values to a buffer. Integers, texts and time stamps take their shortest form; a float
/// keeps its float form even when it is whole.
class Writer {
public:
    explicit Writer(Bytes& output) : _output(output) {}

    void Nil();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Text(std::string_view value);
    void Binary(ByteView value);
    void Timestamp(DateTime value);
    void ArrayHeader(std::size_t count);
    /// Whole values, as another writer wrote them.
    void Encoded(ByteView values);

private:
    Bytes& _output;
};

/// Walks over encoded values in place, and throws FormatError at anything unexpected.
///
/// The library's own unpacker reserves memory for whatever count an array header claims, so it must not see
/// bytes from the network. This reader neither allocates nor recurses.
class Reader {
public:
    explicit Reader(ByteView input) : _rest(input) {}

    /// The number of bytes not read yet.
    std::size_t Remaining() const { return _rest.size(); }

    Kind Peek() const;
    /// Consumes the next value if it is nil.
    bool TryNil();
    bool Bool();
    std::int64_t Integer();
    /// Either float form, or an integer.
    double Number();
    std::string_view Text();
    ByteView Binary();
    DateTime Timestamp();
    /// The element count, which is never more than the bytes that remain.
    std::size_t ArrayHeader();
    /// Passes over one value with everything nested in it.
    void Skip();

private:
    struct Token;

    Token Next();
    Token NextTagged(std::uint8_t tag);
    ByteView Take(std::uint64_t count);
    std::uint64_t TakeUnsigned(std::size_t width);

    ByteView _rest;
};

}  // namespace MessagePack
