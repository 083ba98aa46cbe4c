#pragma once

#include <tuple>

#include "battle_rules/contracts/Enums.h"

namespace Contracts {

/// Damage points, and the battle clock's time at which they were taken.
struct Harm {
    int Now = 0;
    int Value = 0;
    static constexpr auto Members = std::tuple{&Harm::Now, &Harm::Value};
};

/// The damage and the running repair of a hull or of sails. Neither goes on the wire.
/// Nothing runs on a timer: every health query brings the repair up to the time it is given.
class DamagedEntity {
public:
    virtual ~DamagedEntity() = default;

    virtual int GetHealth(int now) = 0;

    /// True while the part has health left.
    bool TakeDamage(Harm harm);
    /// Spreads a repair of `restore` points over `time` milliseconds from `start`. It replaces a running one.
    void Restore(int restore, int start, int time);
    int CalcDamage(int now);
    void ResetDamage() { _damage = 0; }

protected:
    DamagedEntity() = default;
    DamagedEntity(const DamagedEntity&) = default;
    DamagedEntity& operator=(const DamagedEntity&) = default;

    int HealthLeft(int fullHealth, int now);

private:
    int _damage = 0;
    int _healStart = 0;
    int _healEnd = 0;
    int _heal = 0;
};

struct HullEntity final : DamagedEntity {
    int Health = 0;  // When undamaged.
    static constexpr auto Members = std::tuple{&HullEntity::Health};

    int GetHealth(int now) override { return HealthLeft(Health, now); }
};

struct SailEntity final : DamagedEntity {
    int Durability = 0;
    double MaxSpeed = 0;
    static constexpr auto Members = std::tuple{&SailEntity::Durability, &SailEntity::MaxSpeed};

    int GetHealth(int now) override { return HealthLeft(Durability, now); }
    /// Ruined sails still give a tenth of the top speed.
    double GetSpeed(int now);
};

struct HandweelEntity {
    int TurnTime = 0;  // Milliseconds.
    static constexpr auto Members = std::tuple{&HandweelEntity::TurnTime};
};

/// What the main battery and the support guns have in common.
struct GunStats {
    int MaxRange = 0;
    int EffectiveRange = 0;  // Up to here a hit does full damage.
    double Damage = 0;
    double Reload = 0;  // Seconds.
    static constexpr auto Members =
        std::tuple{&GunStats::MaxRange, &GunStats::EffectiveRange, &GunStats::Damage, &GunStats::Reload};
};

struct MainEntity : GunStats {};
struct SupportEntity : GunStats {};

/// Angles are degrees around the ship; a sector whose start is not below its end wraps through 0.
struct FiringSector {
    int Width = 0;
    int StartAngle = 0;
    int EndAngle = 0;
    int CannonCount = 0;
    int ActivationTime = 0;
    static constexpr auto Members = std::tuple{&FiringSector::Width, &FiringSector::StartAngle, &FiringSector::EndAngle,
                                               &FiringSector::CannonCount, &FiringSector::ActivationTime};
};

namespace Common {

struct FiringSectors {
    FiringSector Front;
    FiringSector Back;
    FiringSector Left;
    FiringSector Right;
    static constexpr auto Members =
        std::tuple{&FiringSectors::Front, &FiringSectors::Back, &FiringSectors::Left, &FiringSectors::Right};

    int GetTotalCannons() const;
    /// Throws for anything but the four sides.
    const FiringSector& At(Enums::Broadside side) const;
};

}  // namespace Common

/// One ship, ready for battle. Its damage lives in this object, so those who sail or show the same ship share it
/// through a shared_ptr; a copy is another ship.
struct ShipEntity {
    int Id = 0;  // Of the static ship template.
    ShipCategory Category{};
    HullEntity Hull;
    HandweelEntity Handweel;
    MainEntity Main;
    SupportEntity Support;
    SailEntity Sail;
    int Rank = 0;
    Common::FiringSectors FiringSectors;
    static constexpr auto Members = std::tuple{
        &ShipEntity::Id,      &ShipEntity::Category, &ShipEntity::Hull, &ShipEntity::Handweel,     &ShipEntity::Main,
        &ShipEntity::Support, &ShipEntity::Sail,     &ShipEntity::Rank, &ShipEntity::FiringSectors};

    std::uint16_t GetMaxSpeed(int now);
    /// The guns that fire this kind of shot.
    const GunStats& GunsFor(CannonballType ammo) const;
};

}  // namespace Contracts
