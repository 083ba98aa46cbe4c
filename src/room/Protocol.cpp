#include "room/Protocol.h"

namespace MessagePack {
namespace {

void ExpectArray(Reader& reader, std::size_t count) {
    if (reader.ArrayHeader() != count) throw FormatError("A room message holds an array of the wrong length");
}

float ReadFinite(Reader& reader) {
    const float value = Read<float>(reader);
    if (!std::isfinite(value)) throw FormatError("A room message holds a number that is not finite");
    return value;
}

template <class Vector>
struct VectorFormatter {
    static void Write(Writer& writer, const Vector& vector) {
        writer.ArrayHeader(Vector::length());
        for (int i = 0; i < Vector::length(); ++i) writer.Float(vector[i]);
    }
    static Vector Read(Reader& reader) {
        ExpectArray(reader, Vector::length());
        Vector vector;
        for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadFinite(reader);
        return vector;
    }
};

}  // namespace

template <>
struct Formatter<Vec3> : VectorFormatter<Vec3> {};

template <>
struct Formatter<Quat> : VectorFormatter<Quat> {};

/// Each alternative has a MessagePack form of its own, so no tag is needed.
template <>
struct Formatter<PropertyValue> {
    static void Write(Writer& writer, const PropertyValue& value) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::same_as<T, std::monostate>) {
                    writer.Nil();
                } else {
                    MessagePack::Write(writer, held);
                }
            },
            value);
    }
    static PropertyValue Read(Reader& reader) {
        switch (reader.Peek()) {
            case Kind::Bool: return reader.Bool();
            case Kind::Integer: return MessagePack::Read<int>(reader);
            case Kind::Float: return ReadFinite(reader);
            case Kind::Text: return MessagePack::Read<std::string>(reader);
            default: return MessagePack::Read<Vec3>(reader);
        }
    }
};

/// An array of keys and values in turn.
template <>
struct Formatter<PropertyTable> {
    static void Write(Writer& writer, const PropertyTable& table) {
        writer.ArrayHeader(2 * table.Size());
        for (const auto& [key, value] : table) {
            writer.Text(key);
            MessagePack::Write(writer, value);
        }
    }
    static PropertyTable Read(Reader& reader) {
        const std::size_t count = reader.ArrayHeader();
        if (count % 2 != 0) throw FormatError("A property has no value");
        PropertyTable table;
        for (std::size_t i = 0; i < count; i += 2) {
            std::string key(reader.Text());
            table.Set(std::move(key), MessagePack::Read<PropertyValue>(reader));
        }
        return table;
    }
};

/// The words, high byte first.
template <>
struct Formatter<Rooms::Protocol::PackedMotion> {
    using PackedMotion = Rooms::Protocol::PackedMotion;

    static void Write(Writer& writer, const PackedMotion& motion) {
        std::array<std::uint8_t, sizeof motion.words> bytes;
        for (std::size_t i = 0; i < motion.words.size(); ++i) {
            bytes[2 * i] = static_cast<std::uint8_t>(motion.words[i] >> 8);
            bytes[2 * i + 1] = static_cast<std::uint8_t>(motion.words[i]);
        }
        writer.Binary(bytes);
    }
    static PackedMotion Read(Reader& reader) {
        PackedMotion motion;
        const ByteView bytes = reader.Binary();
        if (bytes.size() != sizeof motion.words) throw FormatError("A motion has the wrong length");
        for (std::size_t i = 0; i < motion.words.size(); ++i) {
            motion.words[i] = static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        }
        return motion;
    }
};

}  // namespace MessagePack

namespace Rooms::Protocol {
namespace {

enum Word { X, Z, Yaw, VelocityX, VelocityZ, Stamp };

constexpr float PositionSteps = 8;   // To the metre.
constexpr float VelocitySteps = 64;  // To the metre a second.
constexpr float YawSteps = 32767 / 180.f;

std::uint16_t Quantize(float value, float steps) {
    return static_cast<std::uint16_t>(Math::Clamp(Math::RoundToInt(value * steps), -32767, 32767));
}

float Restore(std::uint16_t word, float steps) {
    return static_cast<std::int16_t>(word) / steps;
}

}  // namespace

PackedMotion PackedMotion::Pack(const Motion& motion, int serverTime) {
    return {{Quantize(motion.position.x, PositionSteps), Quantize(motion.position.y, PositionSteps),
             Quantize(Math::DeltaAngle(0, motion.yaw), YawSteps), Quantize(motion.velocity.x, VelocitySteps),
             Quantize(motion.velocity.y, VelocitySteps), static_cast<std::uint16_t>(serverTime)}};
}

Motion PackedMotion::Unpack() const {
    return {{Restore(words[X], PositionSteps), Restore(words[Z], PositionSteps)},
            Restore(words[Yaw], YawSteps),
            {Restore(words[VelocityX], VelocitySteps), Restore(words[VelocityZ], VelocitySteps)}};
}

int PackedMotion::Time(int now) const {
    return ToServerTime(std::int64_t{now} + static_cast<std::int16_t>(words[Stamp] - now));
}

Bytes Encode(const ClientMessage& message) {
    return MessagePack::Encode(message);
}

Bytes Encode(const ServerMessage& message) {
    return MessagePack::Encode(message);
}

ClientMessage DecodeClientMessage(MessagePack::ByteView packet) {
    return MessagePack::Decode<ClientMessage>(packet);
}

ServerMessage DecodeServerMessage(MessagePack::ByteView packet) {
    return MessagePack::Decode<ServerMessage>(packet);
}

}  // namespace Rooms::Protocol
