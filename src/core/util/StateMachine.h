#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/Format.h"
#include "base/Log.h"
#include "core/util/DynamicTypeName.h"

namespace Quorvane {

template <class TState>
class StateMachine;

/// A state of a `StateMachine<TState>`; `TState` is the common base of that machine's states.
template <class TState>
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter(TState* prevState, const std::any& arg) = 0;
    virtual void OnExit(TState* nextState) = 0;
    virtual void SetStateMachine(StateMachine<TState>& stateMachine) = 0;
};

/// Owns states keyed by number and keeps one of them current. Do not change state from `OnEnter` or `OnExit`.
template <class TState>
class StateMachine {
public:
    using States = std::map<int, std::unique_ptr<TState>>;

    void Init(States statesWithIds) {
        _currentState = nullptr;
        _states = std::move(statesWithIds);
        for (auto& [id, state] : _states) state->SetStateMachine(*this);
    }

    /// Null before the first change. A state becomes current only once its `OnEnter` has returned.
    TState* CurrentState() const { return _currentState; }

    void SetState(int stateId, const std::any& parameter = {}) {
        const auto found = _states.find(stateId);
        if (found == _states.end()) throw std::out_of_range(Format("Unknown state with id {0}", stateId));

        TState& next = *found->second;
        if (&next == _currentState) {
            Log::Error("Trying to change state from {0} to the same({0})", SimpleTypeName(typeid(next)));
            return;
        }
        if (_currentState) _currentState->OnExit(&next);
        next.OnEnter(_currentState, parameter);
        _currentState = &next;
    }

private:
    States _states;
    TState* _currentState = nullptr;
};

}  // namespace Quorvane
