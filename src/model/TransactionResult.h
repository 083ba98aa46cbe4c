#pragma once

#include "model/json/JsonMembers.h"
#include "model/json/JsonValue.h"

namespace Moravel::Models {

/// The outcome of a rule, and the backend's answer to a player action. Failures are values, never exceptions.
struct TransactionResult {
    bool Success = false;
    /// What was written: an object from player-document path to new value, in the order of writing; or null.
    JsonValue Result;
    /// Outcomes that are not writes, such as a chest's "range"; or null.
    JsonValue Info;
    std::string Message;
    JSON_MEMBERS(Success, Result, Info, Message)

    static TransactionResult Ok(std::string message = {});
    static TransactionResult Fail(std::string message = {});

    /// Adds a part that must succeed too. Writes and outcomes are merged, the newer winning; messages are dropped.
    TransactionResult& operator+=(const TransactionResult& other);
    /// The same for parts of which one succeeding is enough.
    TransactionResult& operator|=(const TransactionResult& other);
};

TransactionResult operator+(TransactionResult left, const TransactionResult& right);
TransactionResult operator|(TransactionResult left, const TransactionResult& right);

/// Keys of the outcomes that the backend draws.
namespace OutcomeKeys {
/// In `Info`: the roll of a chest's roulette.
inline constexpr const char* Range = "range";
/// In `Info`: the index of the variant on which a roulette stopped.
inline constexpr const char* Reward = "reward";
/// In `Info`: the place of that variant in the roulette's own list, which, unlike the index, does not hang on what the
/// player holds.
inline constexpr const char* Variant = "variant";
/// In `Info`: how many stored battle results a payment paid; 0 when the backend had none of them yet.
inline constexpr const char* BattlesPaid = "battlesPaid";
/// In `Info`, for a payment that names its battle: how many of those paid were that battle's; 0 while its result has
/// not reached the backend.
inline constexpr const char* NamedBattlesPaid = "namedBattlesPaid";
/// In `Result`: whether a gun upgrade took.
inline constexpr const char* ChanceResult = "chance_result";
}  // namespace OutcomeKeys

}  // namespace Moravel::Models
