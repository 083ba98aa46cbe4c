/*
 * Keeps the control scheme as a number in the preferences alone, so each read goes to the store.
 */
#include "core/settings/BattleInputCommon.h"

#include "core/Game.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

constexpr std::string_view PreferenceKey = "BATTLE_CONTROL";

}  // namespace

TypeControl BattleInputCommon::CurrentInput() const {
    return static_cast<TypeControl>(Host().Get<Preferences>().GetInt(PreferenceKey));
}

void BattleInputCommon::SetCurrentInput(TypeControl type) {
    // Must be read before the write, which replaces the only copy.
    const TypeControl previous = CurrentInput();
    Host().Get<Preferences>().SetInt(PreferenceKey, static_cast<int>(type));
    InputModeChanged.Raise(previous, type);
}

}  // namespace Quorvane
