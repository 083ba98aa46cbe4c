#pragma once

#include "ui/framework/BaseUICloseable.h"
#include "ui/shop/BankMode.h"

namespace Quorvane {

// TODO: a shell.
class UIBank : public BaseUICloseable {
public:
    using BankMode = Quorvane::BankMode;

    void SetCategory(BankMode) {}
    void SetCategory(const std::string&) {}
};

}  // namespace Quorvane
