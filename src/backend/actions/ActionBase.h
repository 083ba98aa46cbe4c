#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendServices.h"
#include "core/ModelNames.h"
#include "model/TransactionResult.h"

namespace Quorvane {

class Backend;

/// May be empty. Guard one that uses its caller: `Guard([this](const Models::TransactionResult& result) {...})`.
using ActionCallback = std::function<void(const Models::TransactionResult&)>;
/// Absent for an action that sends no list at all.
using ActionParams = std::optional<std::vector<Models::JsonValue>>;

/// Asks the backend to do something for the player and, once it has accepted, runs the same rule on the game's copy
/// of the document. The object need not outlive `Execute`:
///
///     ChangeNameAction(BackendServices::PlayerData(), {name}).Execute(BackendServices::Backend(), Guard(onRenamed),
///     true);
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// The callback gets the local rule's result, or the backend's when that is a refusal.
    virtual void Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const;

protected:
    /// Repeats an action on the document, given the backend's answer.
    using Rule = std::function<Models::TransactionResult(Models::PlayerData&, const Models::TransactionResult& answer)>;

    ActionBase(std::string actionName, Models::PlayerData& playerData, ActionParams parameters, Rule rule);

    /// Sends the action. The wait overlay is gone again before the callback gets the backend's answer.
    void MakeRequest(Backend& backend, ActionCallback callback, bool showWaitUi) const;
    /// Runs the rule without asking the backend.
    void RunLocally(const ActionCallback& callback) const;

    /// Whether the rule also runs after a refusal.
    bool _replaysRefusals = false;

private:
    std::string _actionName;
    Models::PlayerData& _playerData;
    ActionParams _parameters;
    Rule _rule;
};

}  // namespace Quorvane
