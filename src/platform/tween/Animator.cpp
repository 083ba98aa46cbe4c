/*
 * Advances clips frame by frame, for the state machine in Animator and the single clip of a
 * Timeline. Each OnFrame moves the time on and gives Clip::Play the span between old and new time;
 * it sets the pose first, then fires the events due in that span. An event may change what is
 * playing, so a callback is asked before each one whether to go on.
 */
#include "platform/tween/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "base/Math.h"

namespace Platform {

float Clip::ProgressAt(double time) const {
    // A clip without length counts as finished, which also avoids dividing by zero.
    if (seconds <= 0) return 1;
    const double passes = time / seconds;
    // At 2.5 passes a looping clip is at 0.5, any other stays at 1.
    return static_cast<float>(loop ? passes - std::floor(passes) : std::clamp(passes, 0.0, 1.0));
}

void Clip::Play(double from, double to, const std::function<bool()>& stillPlaying) const {
    if (pose) pose(ProgressAt(to));
    const bool repeats = loop && seconds > 0;
    // An event at the very end of a pass falls on the start of the next one, so look one pass back.
    double start = repeats ? std::max(0.0, std::floor(from / seconds) - 1) * seconds : 0;
    // For a looping clip of 2 seconds with an event at 2, the span from 4 to 4.1 starts one pass
    // back, at 2, and so finds the event due at 4.
    do {
        for (const auto& event : events) {
            const double due = start + event.seconds;
            // The span includes its start but not its end, so an event on the border of two frames
            // fires once.
            if (due >= from && due < to && stillPlaying()) event.fire();
        }
        start += seconds;
    } while (repeats && start < to);
}

void Animator::AddState(std::string name, Clip clip) {
    if (_states.empty()) _firstState = _state = name;
    _states[std::move(name)] = std::move(clip);
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = _parameters.find(name);
    if (found == _parameters.end()) {
        _parameters.emplace(name, value);
    } else {
        found->second = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float progress) {
    const auto found = _states.find(state);
    if (found == _states.end()) throw std::out_of_range("The animator has no state " + std::string(state));
    _state = found->first;
    _time = progress * found->second.seconds;
    _paused = false;
    // Tells a Clip::Play still under way that its clip was replaced, even when the same state
    // starts over.
    ++_playCount;
    if (found->second.pose) found->second.pose(progress);
}

float Animator::Progress() const {
    const Clip* clip = CurrentClip();
    return clip ? clip->ProgressAt(_time) : 0;
}

void Animator::OnEnable() {
    if (const Clip* clip = CurrentClip(); clip && clip->pose) clip->pose(Progress());
}

void Animator::OnFrame() {
    if (_paused) return;
    // The first transition that allows it wins, and at most one is taken a frame.
    const auto taken = std::ranges::find_if(_transitions, [this](const Transition& next) { return Allows(next); });
    if (taken != _transitions.end()) {
        _triggers.erase(taken->trigger);
        Play(taken->to);
    }
    if (const Clip* clip = CurrentClip()) {
        // After a transition this is already the new clip, which advances in the same frame.
        const double from = std::exchange(_time, _time + DeltaTime() * speed);
        clip->Play(from, _time, [this, playCount = _playCount] { return playCount == _playCount; });
    }
    if (always) always(*this);
}

void Animator::OnDisable() {
    _state = _firstState;
    _time = 0;
    _triggers.clear();
    // Drops the remaining events if one of them caused the disabling.
    ++_playCount;
}

const Clip* Animator::CurrentClip() const {
    const auto found = _states.find(_state);
    return found == _states.end() ? nullptr : &found->second;
}

bool Animator::Allows(const Transition& transition) const {
    // Without a trigger, a transition from any state would restart its own target in every frame.
    const bool fromHere =
        transition.from.empty() ? !transition.trigger.empty() || transition.to != _state : transition.from == _state;
    const Clip* clip = CurrentClip();
    // The time must be past the end, not on it: an event at exactly the clip's length fires only
    // once the time has passed it.
    return fromHere && (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (!transition.atEnd || !clip || _time > clip->seconds) && (!transition.when || transition.when(*this));
}

void Timeline::Play() {
    // Playing again while it runs does not restart it.
    if (std::exchange(_playing, true)) return;
    _time = 0;
    if (clip.pose) clip.pose(0);
}

void Timeline::OnFrame() {
    if (!_playing) return;
    const double from = std::exchange(_time, _time + DeltaTime());
    clip.Play(from, _time, [this] { return _playing; });
    // Strictly past the end, so that an event at the very end has fired before the stop.
    if (!clip.loop && _time > clip.seconds) Stop();
}

}  // namespace Platform
