#pragma once

namespace Quorvane {

/// The pages of the bank.
enum class BankMode { Sales, Gold, Silver, Chest, Point, Items };

}  // namespace Quorvane
