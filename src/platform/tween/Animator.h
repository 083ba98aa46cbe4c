#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

/// A stretch of animation, written as a function of its progress.
struct Clip {
    struct TimedEvent {
        float seconds = 0;
        std::function<void()> fire;
    };

    float seconds = 0;
    bool loop = false;
    /// Given the progress, 0..1, once a frame. After a clip has ended it goes on being given 1.
    std::function<void(float)> pose;
    /// Each fires once a pass, however long the frames are.
    std::vector<TimedEvent> events;

    float ProgressAt(double time) const;
    /// Poses the clip at `to` and fires the events from `from` up to there, for as long as `stillPlaying` says so.
    void Play(double from, double to, const std::function<bool()>& stillPlaying) const;
};

/// Plays one of several named clips, chosen by named parameters that the game sets. The template gives it its states
/// and transitions; the first state added is the one it starts in, and returns to whenever it is enabled again.
///
///     animator.AddState("Idle", {});
///     animator.AddState("Flash", {.seconds = 0.3f, .pose = [glow](float t) { glow->SetAlpha(1 - t); }});
///     animator.AddTransition({.to = "Flash", .trigger = "Hit"});
///     animator.AddTransition({.from = "Flash", .to = "Idle", .atEnd = true});
class Animator : public Component {
public:
    /// Taken when all that is set holds. One transition is taken in a frame at most: the first that was added.
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        /// Used up by the transition.
        std::string trigger;
        std::function<bool(const Animator&)> when;
        bool atEnd = false;
    };

    float speed = 1;
    /// Runs every frame after the state's pose: for looks that simply follow the parameters.
    std::function<void(const Animator&)> always;

    void AddState(std::string name, Clip clip);
    void AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

    /// Any name will do; one that was never set reads as 0 or false.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetTrigger(std::string_view name) { _triggers.emplace(name); }
    void ResetTrigger(std::string_view name) { _triggers.erase(std::string(name)); }

    /// Starts a state afresh, `progress` of the way in. Throws when there is none of that name.
    void Play(std::string_view state, float progress = 0);
    /// Holds the pose until the next `Resume` or `Play`.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    const std::string& State() const { return _state; }
    float Progress() const;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    const Clip* CurrentClip() const;
    bool Allows(const Transition& transition) const;

    std::map<std::string, Clip, std::less<>> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, float, std::less<>> _parameters;
    std::set<std::string, std::less<>> _triggers;
    std::string _firstState;
    std::string _state;
    double _time = 0;
    unsigned _playCount = 0;
    bool _paused = false;
};

/// Plays a single clip on demand.
class Timeline : public Component {
public:
    Clip clip;

    /// From the start; does nothing while it is playing.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    double _time = 0;
    bool _playing = false;
};

}  // namespace Platform
