#pragma once

#include "model/ModelFwd.h"
#include "model/TransactionResult.h"
#include "model/actions/ActionData.h"
#include "model/rest/RestContracts.h"

class Random;

namespace Moravel::Models {

/// Runs the rule that a request names, as the backend does: it draws "chance_result" and "range" from `random` and
/// puts them in the answer. An unknown action or a wrong parameter list fails.
///
/// Rules never roll back, so run it on a copy of the document and keep the copy only on success. It knows nothing of
/// offers or of video views: the caller serves "/offers/buy", and decides who may force a chest.
TransactionResult RunAction(PlayerData& player, const Rest::Contracts::ActionRequest& request, Random& random);

void ReadParameter(JsonView json, int& value);
void ReadParameter(JsonView json, bool& value);
void ReadParameter(JsonView json, std::string& value);

/// The reverse of GetParams. Throws JsonError unless there is exactly one value of the right kind for each member.
template <class Data>
Data ReadParams(const Rest::Contracts::ActionRequest& request) {
    Data data;
    data.VisitJsonMembers([&](auto&... members) {
        if ((request.parameters ? request.parameters->size() : 0) != sizeof...(members)) {
            throw JsonError(fmt::format("expected {} parameters", sizeof...(members)));
        }
        [[maybe_unused]] std::size_t index = 0;
        (ReadParameter((*request.parameters)[index++], members), ...);
    });
    return data;
}

/// The parameters of "/battle/apply_result", of which a request may send the first, both or none. Throws JsonError
/// for more, or for a value that is not a boolean.
ApplyBattleResultData ReadBattleResultParams(const Rest::Contracts::ActionRequest& request);

/// The document of a player who has just been created, from the static data's template.
JsonValue NewPlayerDocument(const CommonData& common, const std::string& playerId, DateTime now);

}  // namespace Moravel::Models
