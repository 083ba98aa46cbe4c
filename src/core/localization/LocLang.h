#pragma once

#include "base/Enum.h"

namespace Quorvane {

/// The languages that a string table may carry. The numbers are stored in the preferences, and are those of
/// `DeviceLanguage` where a device language selects one.
enum class LocLang {
    unknown = -1,
    enus = 10,
    fr = 14,
    de = 15,
    ja = 22,
    ko = 23,
    pteu = 28,
    ptbr = 281,
    ruru = 30,
    eseu = 34,
    esla = 341,
    zhs = 40,
    zht = 41,
    it = 50,
    tr = 60,
};

}  // namespace Quorvane

template <>
struct EnumRange<Quorvane::LocLang> {
    static constexpr int Min = -1;
    static constexpr int Max = 341;
};
