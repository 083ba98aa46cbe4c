/*
 * Turns room messages into MessagePack bytes and back. The formatters come first and give vectors,
 * properties and states their wire forms; after them come the packing of motion into 16-bit words
 * and the Encode and Decode functions. States can be encoded one view at a time and joined later,
 * and both routes end in WriteEncoded, so their bytes agree. Readers check lengths and numbers as
 * they go and throw FormatError on a mismatch.
 */
#include "room/Protocol.h"

namespace MessagePack {
namespace {

void ExpectArray(Reader& reader, std::size_t count) {
    if (reader.ArrayHeader() != count) throw FormatError("A room message holds an array of the wrong length");
}

// NaN compares false with everything, so a range check further on could let it through.
float ReadFinite(Reader& reader) {
    const float value = Read<float>(reader);
    if (!std::isfinite(value)) throw FormatError("A room message holds a number that is not finite");
    return value;
}

// Elements go by index, in the order in which the type stores them, so both ends must store a
// quaternion alike.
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

/// Each alternative has a MessagePack form of its own, so no tag is needed: a byte is a byte array of one.
template <>
struct Formatter<PropertyValue> {
    static void Write(Writer& writer, const PropertyValue& value) {
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::same_as<T, std::monostate>) {
                    writer.Nil();
                } else if constexpr (std::same_as<T, std::uint8_t>) {
                    // Written as an integer, a byte would come back as an int, since Read has only
                    // the kind to go by.
                    writer.Binary(ByteView(&held, 1));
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
            case Kind::Binary: {
                const ByteView bytes = reader.Binary();
                if (bytes.size() != 1) throw FormatError("A room message holds a byte array for a value");
                return bytes.front();
            }
            default: return MessagePack::Read<Vec3>(reader);
        }
    }
};

/// An array of keys and values in turn.
template <>
struct Formatter<PropertyTable> {
    static void Write(Writer& writer, const PropertyTable& table) {
        // Keys and values both count: three properties make an array of six.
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
            // The key is read in a statement of its own, because C++ does not fix the order in
            // which arguments are evaluated.
            std::string key(reader.Text());
            table.Set(std::move(key), MessagePack::Read<PropertyValue>(reader));
        }
        return table;
    }
};

/// A byte array with each object's id and motion as 16-bit words, high byte first; then each object's values.
template <>
struct Formatter<Rooms::Protocol::States> {
    using States = Rooms::Protocol::States;
    // Two bytes of id and five words of motion: 12.
    static constexpr std::size_t BytesPerView = 2 + sizeof Rooms::Protocol::PackedMotion::words;

    static void Write(Writer& writer, const States& states) {
        std::vector<Rooms::Protocol::EncodedViewState> views;
        views.reserve(states.Views.size());
        for (const auto& view : states.Views) views.push_back(Rooms::Protocol::Encode(view));
        // Pointers are taken once `views` has stopped growing, as growth could move its elements.
        std::vector<const Rooms::Protocol::EncodedViewState*> pointers;
        for (const auto& view : views) pointers.push_back(&view);
        WriteEncoded(writer, pointers);
    }

    /// The ids and motions of all the views in one binary, then the values of each.
    static void WriteEncoded(Writer& writer, std::span<const Rooms::Protocol::EncodedViewState* const> views) {
        Bytes heads;
        heads.reserve(views.size() * BytesPerView);
        for (const auto* view : views) heads.insert(heads.end(), view->head.begin(), view->head.end());
        // Three views make an array of four: one binary of 36 bytes, then three lists of values.
        writer.ArrayHeader(1 + views.size());
        writer.Binary(heads);
        for (const auto* view : views) writer.Encoded(view->values);
    }

    static States Read(Reader& reader) {
        const std::size_t count = reader.ArrayHeader();
        const ByteView bytes = reader.Binary();
        // Testing for zero first keeps count - 1 from wrapping. A header that claims more views
        // than the binary holds is refused before the vector is made.
        if (count == 0 || bytes.size() != (count - 1) * BytesPerView) throw FormatError("States of the wrong length");

        std::size_t taken = 0;
        // Captures `taken` by reference, so the copy that generate works with moves the same
        // position on, and the next id is read from the right place.
        const auto take = [&] {
            taken += 2;
            return static_cast<std::uint16_t>(bytes[taken - 2] << 8 | bytes[taken - 1]);
        };
        States states{std::vector<Rooms::Protocol::ViewState>(count - 1)};
        for (auto& view : states.Views) {
            view.ViewId = take();
            std::ranges::generate(view.Motion.words, take);
            view.Values = MessagePack::Read<PropertyList>(reader);
        }
        return states;
    }
};

}  // namespace MessagePack

namespace Rooms::Protocol {
namespace {

enum Word { X, Z, Yaw, Velocity, Stamp };  // Velocity has x in its high byte and z in its low one.

constexpr float PositionSteps = 8;  // To the metre.
constexpr float VelocitySteps = 3;  // To the metre a second.
constexpr float YawSteps = 32767 / 180.f;

// The limits are symmetric, so the lowest value of the type is not used: 50 m/s becomes 150 steps
// and is held at 127. The result is unsigned so that a negative low byte does not spread its sign
// over the high byte when Pack joins the two.
template <class Signed>
std::make_unsigned_t<Signed> Quantize(float value, float steps) {
    constexpr int Limit = std::numeric_limits<Signed>::max();
    return static_cast<std::make_unsigned_t<Signed>>(Math::Clamp(Math::RoundToInt(value * steps), -Limit, Limit));
}

// The cast drops higher bits and brings the sign back, so Unpack can pass the whole velocity word
// for z. Velocity (5, -2) is packed as 0x0FFA; its low byte 0xFA is -6 steps, or -2 m/s.
template <class Signed>
float Restore(int bits, float steps) {
    return static_cast<Signed>(bits) / steps;
}

}  // namespace

PackedMotion PackedMotion::Pack(const Motion& motion, int serverTime) {
    PackedMotion packed;
    packed.words[X] = Quantize<std::int16_t>(motion.position.x, PositionSteps);
    packed.words[Z] = Quantize<std::int16_t>(motion.position.y, PositionSteps);
    // A yaw may have run past a full turn, but the word spans half a turn either way, so 350
    // degrees travels as -10.
    packed.words[Yaw] = Quantize<std::int16_t>(Math::DeltaAngle(0, motion.yaw), YawSteps);
    packed.words[Velocity] = Quantize<std::int8_t>(motion.velocity.x, VelocitySteps) << 8 |
                             Quantize<std::int8_t>(motion.velocity.y, VelocitySteps);
    packed.words[Stamp] = static_cast<std::uint16_t>(serverTime);
    return packed;
}

Motion PackedMotion::Unpack() const {
    return {{Restore<std::int16_t>(words[X], PositionSteps), Restore<std::int16_t>(words[Z], PositionSteps)},
            Restore<std::int16_t>(words[Yaw], YawSteps),
            {Restore<std::int8_t>(words[Velocity] >> 8, VelocitySteps),
             Restore<std::int8_t>(words[Velocity], VelocitySteps)}};
}

// The 16-bit difference reaches about 32 seconds either way. With now at 70000, a stamp of 4454
// differs by -65546, which is -10 in 16 bits, so the time is 69990. The sum is made in 64 bits
// because it may pass the top of the clock, where ToServerTime wraps it.
int PackedMotion::Time(int now) const {
    return ToServerTime(std::int64_t{now} + static_cast<std::int16_t>(words[Stamp] - now));
}

Bytes Encode(const ClientMessage& message) {
    return MessagePack::Encode(message);
}

Bytes Encode(const ServerMessage& message) {
    return MessagePack::Encode(message);
}

EncodedViewState Encode(const ViewState& view) {
    EncodedViewState encoded;
    auto next = encoded.head.begin();
    const auto put = [&](int word) {
        *next++ = static_cast<std::uint8_t>(word >> 8);
        *next++ = static_cast<std::uint8_t>(word);
    };
    // An id must fit in 16 bits. The first object of actor 3 is 3 * 256 + 1 = 769 and goes out as
    // the bytes 3 and 1.
    put(view.ViewId);
    std::ranges::for_each(view.Motion.words, put);
    encoded.values = MessagePack::Encode(view.Values);
    return encoded;
}

Bytes EncodeStates(std::span<const EncodedViewState* const> views) {
    // As a union writes its case: [key, record].
    static const auto key = static_cast<std::int64_t>(ServerMessage(States{}).value.index());
    Bytes packet;
    MessagePack::Writer writer(packet);
    writer.ArrayHeader(2);
    // The key is taken from ServerMessage itself, so it follows the union if that changes. States
    // has another place in ClientMessage, so these bytes suit only a server's packet.
    writer.Integer(key);
    MessagePack::Formatter<States>::WriteEncoded(writer, views);
    return packet;
}

ClientMessage DecodeClientMessage(MessagePack::ByteView packet) {
    return MessagePack::Decode<ClientMessage>(packet);
}

// An empty packet gives an empty list. If one message is malformed the exception discards those
// decoded before it.
std::vector<ServerMessage> DecodeServerPacket(MessagePack::ByteView packet) {
    std::vector<ServerMessage> messages;
    for (MessagePack::Reader reader(packet); reader.Remaining() > 0;)
        messages.push_back(MessagePack::Read<ServerMessage>(reader));
    return messages;
}

}  // namespace Rooms::Protocol
