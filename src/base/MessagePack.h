#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>

#include "base/Guid.h"
#include "base/MessagePackStream.h"

/// Writes and reads records as MessagePack arrays.
///
/// A record lists its members once, in wire order, as `static constexpr auto Members = std::tuple{&T::A, ...}`.
/// A base class puts its own in front with `BaseMembers`. Reading skips extra elements and leaves missing members
/// at their defaults. Nil empties an optional or a pointer, and gives the default of any other member that is not
/// a number, a time or an id: those have no empty form, so nil there is malformed.
namespace MessagePack {

/// How one type is written and read. Specialise it for a type with a form of its own.
template <class T>
struct Formatter;

template <class T>
void Write(Writer& writer, const T& value) {
    Formatter<T>::Write(writer, value);
}

template <class T>
T Read(Reader& reader) {
    if constexpr (std::is_class_v<T> && !std::same_as<T, DateTime> && !std::same_as<T, Guid>) {
        if (reader.TryNil()) {
            return T{};
        }
    }
    return Formatter<T>::Read(reader);
}

template <class T>
Bytes Encode(const T& value) {
    Bytes bytes;
    Writer writer(bytes);
    Write(writer, value);
    return bytes;
}

/// Throws FormatError.
template <class T>
T Decode(ByteView bytes) {
    Reader reader(bytes);
    return Read<T>(reader);
}

/// Marks a member that is written like any other, but keeps its value whatever the wire says.
template <class Pointer>
struct Fixed {
    Pointer member;
};
template <class Pointer>
Fixed(Pointer) -> Fixed<Pointer>;

/// One of several records, written as [key, record]; the key is its place in `Cases`. Derive from it and give
/// the union a `Name`. An empty union is nil on the wire, and an unknown key reads as empty.
template <class... Cases>
struct Union {
    using Variant = std::variant<Cases..., std::monostate>;

    Union() = default;

    /// A record that has no key leaves the union empty.
    template <class T>
        requires requires { T::Members; }
    Union([[maybe_unused]] T record) {
        if constexpr ((std::same_as<T, Cases> || ...)) {
            value = std::move(record);
        }
    }

    bool Empty() const { return std::holds_alternative<std::monostate>(value); }

    Variant value = std::monostate{};
};

template <>
struct Formatter<bool> {
    static void Write(Writer& writer, bool value) { writer.Bool(value); }
    static bool Read(Reader& reader) { return reader.Bool(); }
};

template <std::integral T>
struct Formatter<T> {
    static void Write(Writer& writer, T value) { writer.Integer(value); }
    static T Read(Reader& reader) {
        const std::int64_t value = reader.Integer();
        if (!std::in_range<T>(value)) {
            throw FormatError("Invalid MessagePack data: an integer is too wide for its member");
        }
        return static_cast<T>(value);
    }
};

template <class T>
    requires std::is_enum_v<T>
struct Formatter<T> {
    using Number = std::underlying_type_t<T>;
    static void Write(Writer& writer, T value) { writer.Integer(static_cast<Number>(value)); }
    static T Read(Reader& reader) { return static_cast<T>(Formatter<Number>::Read(reader)); }
};

template <>
struct Formatter<float> {
    static void Write(Writer& writer, float value) { writer.Float(value); }
    static float Read(Reader& reader) { return static_cast<float>(reader.Number()); }
};

template <>
struct Formatter<double> {
    static void Write(Writer& writer, double value) { writer.Double(value); }
    static double Read(Reader& reader) { return reader.Number(); }
};

template <>
struct Formatter<std::string> {
    static void Write(Writer& writer, const std::string& value) { writer.Text(value); }
    static std::string Read(Reader& reader) { return std::string(reader.Text()); }
};

template <>
struct Formatter<Bytes> {
    static void Write(Writer& writer, const Bytes& value) { writer.Binary(value); }
    static Bytes Read(Reader& reader) {
        const ByteView bytes = reader.Binary();
        return {bytes.begin(), bytes.end()};
    }
};

template <>
struct Formatter<DateTime> {
    static void Write(Writer& writer, DateTime value) { writer.Timestamp(value); }
    static DateTime Read(Reader& reader) { return reader.Timestamp(); }
};

template <>
struct Formatter<Guid> {
    static void Write(Writer& writer, const Guid& value) { writer.Text(value.ToString()); }
    static Guid Read(Reader& reader) {
        const std::optional<Guid> guid = Guid::TryParse(reader.Text());
        if (!guid) {
            throw FormatError("Invalid MessagePack data: expected a GUID");
        }
        return *guid;
    }
};

template <class T>
struct Formatter<std::vector<T>> {
    static void Write(Writer& writer, const std::vector<T>& values) {
        writer.ArrayHeader(values.size());
        for (const T& value : values) {
            MessagePack::Write(writer, value);
        }
    }
    static std::vector<T> Read(Reader& reader) {
        std::vector<T> values;
        for (std::size_t left = reader.ArrayHeader(); left > 0; --left) {
            values.push_back(MessagePack::Read<T>(reader));
        }
        return values;
    }
};

template <class T>
struct Formatter<std::optional<T>> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? MessagePack::Write(writer, *value) : writer.Nil();
    }
    static std::optional<T> Read(Reader& reader) { return MessagePack::Read<T>(reader); }
};

template <class T>
struct Formatter<std::shared_ptr<T>> {
    static void Write(Writer& writer, const std::shared_ptr<T>& value) {
        value ? MessagePack::Write(writer, *value) : writer.Nil();
    }
    static std::shared_ptr<T> Read(Reader& reader) { return std::make_shared<T>(MessagePack::Read<T>(reader)); }
};

template <class T>
    requires requires { T::Members; }
struct Formatter<T> {
    static void Write(Writer& writer, const T& record) {
        writer.ArrayHeader(std::tuple_size_v<decltype(AllMembers())>);
        std::apply([&](auto... member) { (MessagePack::Write(writer, record.*PointerOf(member)), ...); }, AllMembers());
    }

    static T Read(Reader& reader) {
        T record{};
        std::size_t left = reader.ArrayHeader();
        [[maybe_unused]] const auto readIfPresent = [&](auto member) {
            if (left > 0) {
                --left;
                ReadMember(reader, record, member);
            }
        };
        std::apply([&](auto... member) { (readIfPresent(member), ...); }, AllMembers());
        for (; left > 0; --left) {
            reader.Skip();
        }
        return record;
    }

private:
    static constexpr auto AllMembers() {
        if constexpr (requires { T::BaseMembers; }) {
            return std::tuple_cat(T::BaseMembers, T::Members);
        } else {
            return T::Members;
        }
    }

    template <class Value, class Owner>
    static auto PointerOf(Value Owner::* member) {
        return member;
    }

    template <class Pointer>
    static auto PointerOf(Fixed<Pointer> fixed) {
        return fixed.member;
    }

    template <class Value, class Owner>
    static void ReadMember(Reader& reader, T& record, Value Owner::* member) {
        record.*member = MessagePack::Read<Value>(reader);
    }

    template <class Value, class Owner>
    static void ReadMember(Reader& reader, T&, Fixed<Value Owner::*>) {
        MessagePack::Read<Value>(reader);
    }
};

template <class T>
    requires requires { typename T::Variant; }
struct Formatter<T> {
    static void Write(Writer& writer, const T& choice) {
        std::visit(
            [&]<class Case>(const Case& record) {
                if constexpr (std::same_as<Case, std::monostate>) {
                    writer.Nil();
                } else {
                    writer.ArrayHeader(2);
                    writer.Integer(static_cast<std::int64_t>(choice.value.index()));
                    MessagePack::Write(writer, record);
                }
            },
            choice.value);
    }

    static T Read(Reader& reader) {
        if (reader.ArrayHeader() != 2) {
            throw FormatError(std::string("Invalid Union data was detected. Type:global::") + T::Name);
        }
        T choice;
        ReadCase<0>(reader, MessagePack::Read<int>(reader), choice.value);
        return choice;
    }

private:
    template <int Key>
    static void ReadCase(Reader& reader, int key, typename T::Variant& value) {
        using Case = std::variant_alternative_t<Key, typename T::Variant>;
        if constexpr (std::same_as<Case, std::monostate>) {
            reader.Skip();
        } else if (key != Key) {
            ReadCase<Key + 1>(reader, key, value);
        } else if (!reader.TryNil()) {
            value = MessagePack::Read<Case>(reader);
        }
    }
};

}  // namespace MessagePack
