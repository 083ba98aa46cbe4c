#pragma once

#include "core/components/BaseObj.h"

namespace Quorvane {

/// Buys the products of the bank.
// TODO: a shell.
class UIBuyController : public BaseObj {};

}  // namespace Quorvane
