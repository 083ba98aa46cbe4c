/*
 * Builds outcomes and folds several into one: the compound operators combine the success flags and
 * then share one merge, and the binary forms work on their own copy of the left operand.
 */
#include "model/TransactionResult.h"

namespace Moravel::Models {
namespace {

void MergeDictionary(JsonValue& into, const JsonValue& newer) {
    if (!into.IsObject()) into = JsonValue::Object();
    // Merging {"a": 3} into {"a": 1, "b": 2} leaves "b": 2 first and "a": 3 after it.
    for (const auto& [key, value] : newer.Members()) {
        // A rewritten path moves to the end, so that replaying in order never lets an older child write undo it.
        into.Remove(key);
        into.Set(key, JsonValue(value));
    }
}

void Merge(TransactionResult& into, const TransactionResult& newer) {
    into.Message.clear();
    MergeDictionary(into.Result, newer.Result);
    MergeDictionary(into.Info, newer.Info);
}

}  // namespace

TransactionResult TransactionResult::Ok(std::string message) {
    return {true, {}, {}, std::move(message)};
}

TransactionResult TransactionResult::Fail(std::string message) {
    return {false, {}, {}, std::move(message)};
}

TransactionResult& TransactionResult::operator+=(const TransactionResult& other) {
    // Only the flag depends on success: the writes of a failed part are merged all the same,
    // because they stay in the document.
    Success = Success && other.Success;
    Merge(*this, other);
    return *this;
}

TransactionResult& TransactionResult::operator|=(const TransactionResult& other) {
    Success = Success || other.Success;
    Merge(*this, other);
    return *this;
}

TransactionResult operator+(TransactionResult left, const TransactionResult& right) {
    left += right;
    return left;
}

TransactionResult operator|(TransactionResult left, const TransactionResult& right) {
    left |= right;
    return left;
}

}  // namespace Moravel::Models
