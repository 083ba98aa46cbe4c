/*
 * Draws names without repeats by keeping the indices not yet given out, while the names themselves
 * are read once and shared by all generators.
 */
#include "battle/ships/bots/BotNameGen.h"

#include <numeric>

#include "base/Files.h"
#include "base/Strings.h"
#include "core/Game.h"

namespace Quorvane {

BotNameGen::BotNameGen() : _nameIndices(Names().size()) {
    std::iota(_nameIndices.begin(), _nameIndices.end(), 0);
}

const std::vector<std::string>& BotNameGen::Names() {
    static const auto names = Strings::Split(Strings::Trim(ReadFile(AssetPath("bot_names.txt"))), '\n');
    return names;
}

std::string BotNameGen::RandomName() {
    const int index = Host().GetRandom().Pick(_nameIndices);
    // The indices are distinct, so this removes just the one drawn.
    std::erase(_nameIndices, index);
    return Names()[index];
}

}  // namespace Quorvane
