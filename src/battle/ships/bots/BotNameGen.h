#pragma once

#include <string>
#include <vector>

namespace Quorvane {

/// Hands out the nicknames that bots sail under, never the same one twice. Make one for each batch of bots.
class BotNameGen {
public:
    BotNameGen();

    /// The lines of assets/bot_names.txt.
    static const std::vector<std::string>& Names();

    /// Throws once every name has been given out.
    std::string RandomName();

private:
    std::vector<int> _nameIndices;
};

}  // namespace Quorvane
