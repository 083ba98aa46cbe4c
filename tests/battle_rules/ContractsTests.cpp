/*
 * Checks the MessagePack form of the contracts and the arithmetic of the ship types that travel
 * with them. One group fills every registered contract with distinct values and sends it through
 * writing and reading; others compare exact bytes, read shorter and longer layouts and feed in
 * malformed data. The last tests work on health, speed, movement and cannonballs directly, with
 * times passed in as plain numbers, so no clock is needed.
 */
#include <gmock/gmock.h>

#include "support/BattleFixtures.h"

namespace Contracts {
namespace {

using BattleFixtures::From;
using MessagePack::FormatError;

/// Gives every member, however deeply nested, a value of its own, so that a dropped or swapped one shows.
class Filler {
public:
    // Sorts by shape: a record has its base members filled first and then its own, a union gets
    // its alternative 1, and anything else is cast from the next number. The overloads below take
    // texts, times, ids and containers, as they match those more closely.
    template <class T>
    void Fill(T& value) {
        if constexpr (requires { T::Members; }) {
            if constexpr (requires { T::BaseMembers; }) FillMembers(value, T::BaseMembers);
            FillMembers(value, T::Members);
        } else if constexpr (requires { typename T::Variant; }) {
            Fill(value.value.template emplace<1>());
        } else {
            value = static_cast<T>(Next());
        }
    }
    void Fill(std::string& text) { text = "text " + std::to_string(Next()); }
    void Fill(DateTime& time) { time = DateTime::FromParts(2026, 3, 1) + TimeSpan{Next()}; }
    void Fill(Guid& id) { id.bytes.fill(Next()); }
    template <class T>
    void Fill(std::optional<T>& value) {
        Fill(value.emplace());
    }
    template <class T>
    void Fill(std::shared_ptr<T>& value) {
        Fill(*(value = std::make_shared<T>()));
    }
    template <class T>
    void Fill(std::vector<T>& values) {
        // Two elements, so that a change of their order shows as well.
        values.resize(2);
        for (T& value : values) Fill(value);
    }

private:
    void FillMembers(auto& record, auto members) {
        const auto fillOne = [&](auto member) {
            // A member list may also hold entries that are not member pointers; these are passed
            // over.
            if constexpr (std::is_member_pointer_v<decltype(member)>) Fill(record.*member);
        };
        std::apply([&](auto... member) { (fillOne(member), ...); }, members);
    }
    // Runs from 1 to 250 and starts again. The value is never 0, which could pass for a member
    // left out, and it fits into a byte.
    int Next() { return _count++ % 250 + 1; }

    int _count = 0;
};

// Compares bytes rather than objects, so the contracts need no equality operator. The bytes must
// also differ from those of an empty value, or a writer that drops everything would pass. With the
// last byte cut off, reading must fail.
template <class T>
void ExpectRoundTrip() {
    SCOPED_TRACE(testing::internal::GetTypeName<T>());
    T value{};
    Filler().Fill(value);
    const Bytes bytes = Serialize(value);
    EXPECT_NE(bytes, Serialize(T{}));
    EXPECT_EQ(Serialize(Deserialize<T>(bytes).value()), bytes);
    EXPECT_THROW(Deserialize<T>(ByteView(bytes).first(bytes.size() - 1)), FormatError);
}

// Takes the types from the resolver itself, so a contract registered there is tested without being
// named here.
template <class... Types>
void ExpectRoundTrips(Resolver<Types...>) {
    (ExpectRoundTrip<Types>(), ...);
}

TEST(Contracts, EveryOneSurvivesTheWire) {
    ExpectRoundTrips(CommonGeneratedResolver{});
    ExpectRoundTrips(ClientContractsGeneratedResolver{});
    ExpectRoundTrips(BackendContractsGeneratedResolver{});
}

TEST(Contracts, HaveTheAgreedBytes) {
    ConsumeEvent consume;
    consume.ConsumeType = ConsumeType::Sailcloth;
    HullEntity damaged;
    damaged.Health = 100;
    // Damage is kept apart from Health and is not written: the expected bytes below hold the 100
    // alone.
    damaged.TakeDamage({0, 30});
    const BattleResult result{{12, 0, {true, 2, 350}}, {3}, {1, 0, 2}, {0}};

    // A first byte such as 0x95 is an array of five. Small numbers take one byte, 200 takes 0xcc
    // 0xc8, 350 takes 0xcd 1 0x5e as 256 + 94, and -33 is just too low for the short form and
    // takes 0xd0 0xdf.
    const std::pair<Bytes, Bytes> cases[] = {
        {Serialize(From(3, ShootEvent{.Broadside = Enums::Broadside::Left, .AmmoType = CannonballType::Normal})),
         {0x95, 5, 0, 3, 2, 2}},
        {Serialize(From(2, consume)), {0x93, 9, 1, 2}},
        {Serialize(From(200, LeaveEvent{})), {0x93, 13, 0, 0xcc, 0xc8}},
        {Serialize(From(5, ReadyOperation{})), {0x93, 3, 5, 3}},
        {Serialize(ChosenEvent{}), {0x96, 14, 0, 0, 0xc0, 0, 0}},
        {Serialize(StartEvent{.LeftTime = -33, .Bots = {7}}), {0x95, 4, 0, 0, 0xd0, 0xdf, 0xc4, 1, 7}},
        {Serialize(SpawnPoint{3, 0}), {0x92, 0xca, 0x40, 0x40, 0, 0, 0xca, 0, 0, 0, 0}},
        {Serialize(StatsEvent{.TimeStamp = DateTime::FromUnixSeconds(258)}),
         {0x96, 12, 0, 0, 0, 0, 0xd6, 0xff, 0, 0, 1, 2}},
        // Before 1970 the seconds go negative and the fraction stays positive, in the 96-bit form.
        {Serialize(StatsEvent{.TimeStamp = DateTime::FromUnixSeconds(-0.5)}),
         {0x96, 12, 0, 0, 0, 0, 0xc7, 12, 0xff, 0x1d, 0xcd, 0x65, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}},
        {Serialize(damaged), {0x91, 100}},
        {Serialize(result), {0x97, 12, 0, 0x93, 0xc3, 2, 0xcd, 1, 0x5e, 0x91, 3, 0x93, 1, 0, 2, 0x91, 0, 0xc2}},
        {Serialize(BattleInput{}), {0x99, 0xc0, 0x90, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0xc0, 0}},
        {Serialize<BattleEventUnion>(LeaveEvent{}), {0x92, 6, 0x93, 13, 0, 0}},
        {Serialize<BattleEventUnion>(SpawnEvent{}), {0xc0}},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
    const DateTime early = DateTime::FromUnixSeconds(-0.5);
    EXPECT_EQ(Deserialize<StatsEvent>(Serialize(StatsEvent{.TimeStamp = early}))->TimeStamp, early);

    // An id travels as text of 36 characters, too long for the short text form, hence 0xd9 and the
    // length.
    const Bytes collision = Serialize(CollisionDto{});
    EXPECT_EQ(Bytes(collision.begin(), collision.begin() + 4), (Bytes{0x92, 0xd9, 36, '0'}));
}

TEST(Contracts, ReadOlderAndNewerLayouts) {
    // Two members more than the type knows, one of them nested. The reader has to step over both
    // whole, and the event code in the bytes does not change the type's own.
    const auto longer = Deserialize<DestroyEvent>(Bytes{0x96, 12, 0, 1, 2, 0x92, 0x81, 0xa1, 'k', 0x90, 0xc0, 9});
    EXPECT_EQ(longer->TargetPlayerId, 2);
    EXPECT_EQ(longer->EventCode(), GameplayEvent::DestroyEvent) << "whatever the wire says";

    // Members that an older writer did not send keep their default values.
    const auto shorter = Deserialize<StatsEvent>(Bytes{0x94, 12, 0, 1, 50});
    EXPECT_EQ(shorter->Damage, 50);
    EXPECT_EQ(shorter->TimeStamp, DateTime{});

    EXPECT_FALSE(Deserialize<StatsEvent>(Bytes{0xc0}));
    // An unknown key gives an empty union instead of an error, while an array that is not a pair
    // is refused.
    EXPECT_TRUE(Deserialize<BattleEventUnion>(Bytes{0x92, 12, 0x91, 0})->Empty());
    EXPECT_THAT(
        [] { Deserialize<OperationUnion>(Bytes{0x93, 0, 0, 0}); },
        testing::ThrowsMessage<FormatError>("Invalid Union data was detected. Type:global::Contracts.Operation"));
}

TEST(Contracts, RefuseMalformedBytes) {
    Bytes endlessNesting = {0x96, 2, 0, 0, 0x90, 0};
    // A million arrays, each inside the one before. A reader that followed them without a limit on
    // depth would run out of stack, so it has to give up with a FormatError.
    endlessNesting.resize(1'000'000, 0x91);

    // The claimed lengths are far beyond the bytes that follow, so they must be checked against
    // the input before memory is set aside for them.
    const Bytes cases[] = {
        {},
        {0x93, 2, 0, 0xa1, 'x'},                           // Text for a number.
        {0x93, 2, 0, 0xcd, 1, 0},                          // 256 for a byte.
        {0x93, 2, 0, 0xc0},                                // Nil for a number.
        {0x94, 2, 0, 0, 0xdd, 0xff, 0xff, 0xff, 0xff, 1},  // Claims four billion ships.
        {0x96, 2, 0, 0, 0x90, 0, 0xdb, 0xff, 0xff, 0xff, 0xff},
        {0x96, 2, 0, 0, 0x90, 0, 0xc1},
        endlessNesting,
    };
    for (const Bytes& bytes : cases) EXPECT_THROW(Deserialize<LoadingEvent>(bytes), FormatError);

    // A time and an id have no empty form.
    EXPECT_THROW(Deserialize<StatsEvent>(Bytes{0x96, 12, 0, 0, 0, 0, 0xc0}), FormatError);
    EXPECT_THROW(Deserialize<CollisionDto>(Bytes{0x92, 0xc0, 0xc0}), FormatError);
}

TEST(ShipEntity, RepairsEvenlyAndNeverBeyondFullHealth) {
    HullEntity hull;
    hull.Health = 200;
    hull.TakeDamage({0, 100});
    // Adds 60 points over 3000 ms from time 1000: half way, at 2500, 30 have been added to 100.
    hull.Restore(60, 1000, 3000);
    EXPECT_EQ(hull.GetHealth(2500), 130);
    EXPECT_EQ(hull.GetHealth(4001), 160);

    // 500 points would go far beyond the full 200, where the repair has to stop.
    hull.Restore(500, 5000, 1000);
    EXPECT_EQ(hull.GetHealth(6001), 200);
    // This leaves one point and returns true. The largest int then returns false, and adding it to
    // earlier damage must not wrap round.
    EXPECT_TRUE(hull.TakeDamage({6001, 199}));
    EXPECT_FALSE(hull.TakeDamage({6001, std::numeric_limits<int>::max()}));
}

TEST(ShipEntity, SlowsWithItsSails) {
    ShipEntity ship;
    ship.Sail.Durability = 200;
    ship.Sail.MaxSpeed = 10;
    ship.Sail.TakeDamage({0, 100});
    EXPECT_DOUBLE_EQ(ship.Sail.GetSpeed(0), 5.5);
    // The ship's own figure is a whole number, so 5.5 is cut to 5.
    EXPECT_EQ(ship.GetMaxSpeed(0), 5);
}

TEST(ShipPosition, RefusesAMoveThatIsTooFast) {
    ShipPosition ship(0, 0);
    EXPECT_TRUE(ship.Move({0, 0}, 0, 1));
    // The way from the origin to (3, 4) is 5 long, too far at speed 4. A refused move leaves the
    // ship where it was.
    EXPECT_FALSE(ship.Move({3, 4}, 1, 4));
    EXPECT_EQ(ship.GetPosition(), Position{});
    EXPECT_TRUE(ship.Move({3, 4}, 2, 5));
    // No time has passed since the last accepted move, so even one unit is too far.
    EXPECT_FALSE(ship.Move({3, 5}, 2, 5));
}

TEST(Cannonball, WeakensWithDistance) {
    const ShipEntity ship{.Main = {{.MaxRange = 300, .EffectiveRange = 100}}, .Support = {{.MaxRange = 50}}};
    Cannonball ball{.Type = CannonballType::Normal, .Speed = 70, .MinDamage = 40, .EffectiveDamage = 100};
    // Full strength holds up to the effective range of 100, then falls evenly to 40 / 100 at the
    // maximum of 300: half way, at 200, it is 0.7. Beyond the maximum nothing is left.
    for (const auto& [distance, ratio] : {std::pair{100, 1.0}, {200, 0.7}, {300, 0.4}, {301, 0.0}}) {
        EXPECT_DOUBLE_EQ(ball.GetDistanceRatio(ship, distance), ratio);
    }
    // 300 units at speed 70 take about 4.3 seconds, rounded up to whole seconds and given in
    // milliseconds.
    EXPECT_EQ(ball.GetTtl(ship), 5000);

    ball.Type = CannonballType::Support;
    // A support ball goes by the support guns' range of 50, so 100 is out of reach.
    EXPECT_EQ(ball.GetDistanceRatio(ship, 100), 0);
}

}  // namespace
}  // namespace Contracts
