#pragma once

#include "core/components/BaseUI.h"

namespace Quorvane {

// TODO: a shell.
class UIHullSails : public BaseUI {
public:
    void Deinit() {}
    void SetHull(float fillAmountHull, const std::string& hull) {}
    void SetSail(float fillAmountSails, const std::string& sails) {}
    void PlayHullWarning(bool play) {}
};

}  // namespace Quorvane
