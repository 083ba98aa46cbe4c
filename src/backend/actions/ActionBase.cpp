#include "backend/actions/ActionBase.h"

#include "backend/ApiController.h"
#include "backend/Backend.h"

namespace Quorvane {

ActionBase::ActionBase(std::string actionName, Models::PlayerData& playerData, ActionParams parameters, Rule rule)
    : _actionName(std::move(actionName)),
      _playerData(playerData),
      _parameters(std::move(parameters)),
      _rule(std::move(rule)) {}

void ActionBase::Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const {
    const auto complete = [action = *this, callback, &backend](const Models::TransactionResult& answer) {
        const bool replay = answer.Success || action._replaysRefusals;
        const std::uint64_t clockReads = action._playerData.ClockReads();
        const auto result = replay ? action._rule(action._playerData, answer) : answer;
        // The backend ran the rule by its clock when the request came, the copy by its own at the answer: an end time,
        // a price by the time left or a period's turn may differ, so the backend's document takes the copy's place.
        if (action._playerData.ClockReads() != clockReads && backend.HasApi()) backend.Api().Doubt();
        if (callback) callback(result);
    };
    MakeRequest(backend, complete, showWaitUi);
}

void ActionBase::MakeRequest(Backend& backend, ActionCallback callback, bool showWaitUi) const {
    if (showWaitUi) backend.WaitRequested.Raise(true);
    const auto onAnswer = [&backend, callback, showWaitUi](const Models::TransactionResult& answer) {
        if (showWaitUi) backend.WaitRequested.Raise(false);
        if (callback) callback(answer);
    };
    backend.MakeActionRequest(_actionName, _parameters, backend.Guard(onAnswer));
}

void ActionBase::RunLocally(const ActionCallback& callback) const {
    const auto result = _rule(_playerData, {});
    if (callback) callback(result);
}

}  // namespace Quorvane
