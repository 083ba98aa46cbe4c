#pragma once

#include <string>
#include <string_view>

/// The names and descriptions of consumables. An unknown kind is logged, and gives an empty text.
namespace Quorvane::ConsumablesHelper {

std::string GetNameKey(std::string_view kind);
std::string GetDescriptionKey(std::string_view kind);
/// With the amount and the duration filled in.
std::string GetDescription(std::string_view kind);
std::string GetShortDescription(std::string_view kind);

}  // namespace Quorvane::ConsumablesHelper
