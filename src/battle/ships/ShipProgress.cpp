/*
 * Tells how far a gun's damage, range and reload have come along their upgrade tables. The three
 * methods differ only in the member pointers they hand to Progress, which finds the table for the
 * ship's guns and does the arithmetic.
 */
#include "backend/BackendServices.h"
#include "battle/ships/Ship.h"
#include "model/CommonData.h"
#include "model/builders/ShipDummy.h"

namespace Quorvane {
namespace {

using ::Contracts::GunStats;
using Models::CannonData;

/// Where one of a gun's figures stands between the first and the last level of its table; 0 when those are equal.
template <class Level, class Figure>
float Progress(const Ship& ship, bool main, std::vector<Level> CannonData::* table, Figure Level::* inTable,
               Figure GunStats::* inStats) {
    const Models::MoravelData* data = BackendServices::CommonData().GetShipDataSafe(ship.Dummy().Id);
    if (!data) return 0;
    const CannonData& mainGuns = ship.GunsMainPrem() ? data->Main.Ft42 : data->Main.Ft36;
    const CannonData& supportGuns = ship.GunsSupPrem() ? data->Support.Ft14 : data->Support.Ft8;
    const std::vector<Level>& levels = (main ? mainGuns : supportGuns).*table;
    if (levels.empty()) return 0;

    // Only the end levels count. With 100 first and 200 last, a value of 150 gives 0.5. Falling
    // figures work too, as both differences turn negative: a reload going from 20 to 10 gives 0.5
    // at 15. Nothing clamps the result, so a value outside the table falls outside 0 to 1.
    const double first = levels.front().*inTable;
    const double last = levels.back().*inTable;
    const double value = ship.Dummy().GunsFor(main ? CannonballType::Normal : CannonballType::Support).*inStats;
    return first == last ? 0 : static_cast<float>((value - first) / (last - first));
}

}  // namespace

float Ship::CalcDamageProgress(bool main) const {
    return Progress(*this, main, &CannonData::Damage, &Models::WeaponCharData::Value, &GunStats::Damage);
}

float Ship::CalcRangeProgress(bool main) const {
    return Progress(*this, main, &CannonData::Range, &Models::RangeCharData::Effective, &GunStats::EffectiveRange);
}

float Ship::CalcReloadProgress(bool main) const {
    return Progress(*this, main, &CannonData::Reload, &Models::WeaponCharData::Value, &GunStats::Reload);
}

}  // namespace Quorvane
