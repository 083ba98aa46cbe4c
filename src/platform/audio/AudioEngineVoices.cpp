/*
 * Runs the voices, one for each layer being played. A post or a state change leads to Start, which
 * checks each layer's conditions, draws a clip and a pitch, and sets a channel playing. After each
 * late frame the voices are faded, mixed afresh and removed once silent or finished. Stop only
 * sets a flag; the frame step does the fading. A handler waits in a shared Ending until the last
 * voice of its post is gone.
 */
#include <algorithm>

#include "platform/audio/ClipCache.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {
namespace {

constexpr size_t MaxVoices = 96;

// The fade moves between 0 and 1: at 0.05 seconds a frame, a fade of 0.25 seconds takes steps of
// 0.2. Without a duration it is done in one step, which also avoids dividing by zero.
float FadeStep(float deltaTime, float duration) {
    return duration > 0 ? deltaTime / duration : 1;
}

}  // namespace

void AudioEngine::Restart() {
    // Both callers clear the voices first, since those play buffers that the old cache owns.
    _clips = _device ? std::make_unique<ClipCache>(_bank) : nullptr;
    // States outlast a bank or a device, so the music of those in force is started again.
    for (const auto& [group, state] : _global.switches) {
        if (const SoundEvent* event = FindStateEvent(group, state)) Start(*event, nullptr, nullptr);
    }
}

AudioResult AudioEngine::PostEvent(std::string_view name, Node& node, int callbackMask, Handler handler) {
    Posted.Raise(name, node);
    const auto found = _bank.events.find(name);
    if (found == _bank.events.end()) return AudioResult::IdNotFound;

    // Stopping comes before starting, so an event that lists itself begins anew: its old loop is
    // marked as stopping and no longer holds back the new one.
    for (const std::string& stopped : found->second.stops) {
        if (const auto event = _bank.events.find(stopped); event != _bank.events.end()) Stop(event->second, &node);
    }
    const bool wantsEnd = handler && (callbackMask & static_cast<int>(AudioCallback::EndOfEvent));
    // _endings holds one reference and each started voice another. If no voice starts, the handler
    // is told after the next late frame.
    Start(found->second, &node,
          wantsEnd ? _endings.emplace_back(std::make_shared<Ending>(Ending{std::move(handler)})) : nullptr);
    return AudioResult::Success;
}

bool AudioEngine::IsPlaying(std::string_view name, const Node& node) const {
    const auto event = _bank.events.find(name);
    return event != _bank.events.end() && std::ranges::any_of(_voices, [&](const Voice& voice) {
               return voice.event == &event->second && voice.GoesOnAt(&node);
           });
}

void AudioEngine::Start(const SoundEvent& event, Node* node, const std::shared_ptr<Ending>& ending) {
    if (!_device) return;
    for (const SoundLayer& layer : event.layers) {
        // Room is made only for a layer that is due to start, so no other sound is cut for
        // nothing.
        if (!ShouldStart(layer, node) || !MakeRoom()) continue;
        const AudioBuffer& buffer = _clips->Get(_random.Pick(layer.clips));
        // With a pitch of 2 and a spread of 0.1, the voice gets a pitch between 1.8 and 2.2.
        Voice& voice = _voices.emplace_back(Voice{
            .event = &event,
            .layer = &layer,
            .node = node ? std::optional<Ref<Node>>(*node) : std::nullopt,
            .channel = std::make_unique<AudioChannel>(buffer, layer.loop, node ? layer.fullVolumeDistance : 0),
            .ending = ending,
            .pitch = layer.pitch * (1 + _random.Range(-layer.pitchSpread, layer.pitchSpread)),
            .fade = layer.fadeIn > 0 ? 0.f : 1.f,
        });
        // Mixed before it plays, so that the first samples already have their volume, pitch and
        // place.
        Mix(voice);
        voice.channel->Play();
    }
}

bool AudioEngine::ShouldStart(const SoundLayer& layer, const Node* node) const {
    for (const auto& [group, wanted] : layer.when) {
        const std::string* value = FindSwitch(group, node);
        // The node's own switch beats the global state of the same group.
        if ((value ? *value : State(group)) != wanted) return false;
    }
    // One-shots may overlap, but a loop has one voice for each layer and node, not counting those
    // that are fading out.
    return !layer.loop || std::ranges::none_of(_voices, [&](const Voice& voice) {
        return voice.layer == &layer && voice.GoesOnAt(node);
    });
}

bool AudioEngine::MakeRoom() {
    if (_voices.size() < MaxVoices) return true;
    // Voices are appended, so the first match is the oldest. Loops and state music are spared, as
    // they would not come back by themselves; if they fill every place, the new layer is not
    // played.
    const auto oldest =
        std::ranges::find_if(_voices, [](const Voice& voice) { return voice.node && !voice.layer->loop; });
    if (oldest == _voices.end()) return false;
    _voices.erase(oldest);
    return true;
}

void AudioEngine::Stop(const SoundEvent& event, const Node* node) {
    for (Voice& voice : _voices) {
        if (voice.event == &event && voice.GoesOnAt(node)) voice.isStopping = true;
    }
}

void AudioEngine::OnAfterLateFrame() {
    if (_device && _listener) _device->SetListener(_listener->Position(), _listener->Rotation());
    const float deltaTime = GetEngine().Time().realDelta;
    for (Voice& voice : _voices) {
        // A loop would never end by itself once its node is destroyed. One-shots are left to play
        // out.
        if (voice.layer->loop && voice.node && !*voice.node) voice.isStopping = true;
        // Fading starts from the present level: a voice stopped at 0.4 with a fadeOut of 1 second
        // is silent after 0.4 seconds.
        const float step =
            voice.isStopping ? -FadeStep(deltaTime, voice.event->fadeOut) : FadeStep(deltaTime, voice.layer->fadeIn);
        voice.fade = Math::Clamp01(voice.fade + step);
        Mix(voice);
    }
    std::erase_if(_voices, [](const Voice& voice) {
        // Silence alone does not end a voice, since one that fades in starts from 0.
        return (voice.isStopping && voice.fade == 0) || !voice.channel->IsPlaying();
    });

    // The list is taken out first because a handler may post events, which add to _endings during
    // the loop. A count of 1 means that no voice holds the Ending any more.
    for (auto& ending : std::exchange(_endings, {})) {
        if (ending.use_count() > 1) {
            _endings.push_back(std::move(ending));
        } else {
            Guarded("Sound handler", [&] { ending->handler(AudioCallback::EndOfEvent); });
        }
    }
}

void AudioEngine::Mix(Voice& voice) {
    const SoundLayer& layer = *voice.layer;
    const Node* node = voice.LiveNode();
    voice.channel->SetMix(layer.volume * voice.fade * BusVolume(layer.bus) * Factor(layer.volumeCurves, node),
                          voice.pitch * Factor(layer.pitchCurves, node));
    // A pooled node is moved away when it is switched off; its sound stays where it was.
    if (node && node->IsActiveInTree() && layer.fullVolumeDistance > 0) voice.channel->SetPosition(node->Position());
}

float AudioEngine::Factor(const std::vector<ParameterCurve>& curves, const Node* node) const {
    float factor = 1;
    for (const ParameterCurve& curve : curves) factor *= curve.factor.Evaluate(Parameter(curve.parameter, node));
    return factor;
}

float AudioEngine::BusVolume(const std::string& name) const {
    const auto bus = _bank.buses.find(name);
    if (bus == _bank.buses.end()) return 1;
    // No node is passed, so a bus follows global parameters and bank defaults, never a node's own
    // values.
    float volume = Factor(bus->second.volumeCurves, nullptr);
    for (const SoundBus::Ducking& ducking : bus->second.duckings) {
        // Duckings multiply: two of 0.5 that apply together leave 0.25.
        if (State(ducking.group) == ducking.state) volume *= ducking.volume;
    }
    return volume;
}

}  // namespace Platform
