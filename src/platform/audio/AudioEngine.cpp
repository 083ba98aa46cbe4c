/*
 * Keeps the values that decide what is heard: the bank, a global scope, and a scope for each node
 * that was given a name, switch or parameter. Lookups go through FindScope and never create a
 * scope, while changes to a node's values go through ScopeOf, which makes one on demand. A state
 * change stops and starts sounds at once; a parameter is just stored, and is heard when the voices
 * are next mixed. All of this works with or without a device.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/ClipCache.h"
#include "platform/audio/Voice.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Node.h"

namespace Platform {

void AudioEmitter::OnCreate() {
    GetEngine().Get<AudioEngine>().Register(GetNode(), GetNode().Name());
}

AudioEngine::AudioEngine(Engine& engine) : System(engine) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::LoadBank(SoundBank bank) {
    // Voices point at events and layers inside the bank, so they must go before it is replaced.
    _voices.clear();
    _bank = std::move(bank);
    Restart();
}

bool AudioEngine::Open(AudioOutput output) {
    // Torn down from the user to the used: voices own the channels that play the clips' buffers,
    // and both live on the device.
    _voices.clear();
    _clips.reset();
    // The assignment below would open the new device before destroying the old one, whose
    // destructor then clears the current context. Resetting first keeps the new context current.
    _device.reset();
    _device = AudioDevice::Open(output);
    if (!_device) Log::Warning("No sound device: playing in silence");
    Restart();
    return _device != nullptr;
}

std::vector<float> AudioEngine::Render(float seconds) {
    return _device ? _device->Render(seconds) : std::vector<float>();
}

void AudioEngine::SetListener(Node& node) {
    _listener = node;
}

AudioEngine::Scope& AudioEngine::ScopeOf(Node* node) {
    if (!node) return _global;
    if (!FindScope(node)) {
        // Adding a node is also the time to drop the scopes of destroyed ones. That includes one
        // left at this same address, so the new node does not inherit its values.
        std::erase_if(_scopes, [](const auto& entry) { return !entry.second.node; });
        _scopes[node].node = *node;
    }
    return _scopes[node];
}

const AudioEngine::Scope* AudioEngine::FindScope(const Node* node) const {
    if (!node) return &_global;
    const auto found = _scopes.find(node);
    return found != _scopes.end() && found->second.node ? &found->second
                                                        : nullptr;  // A new node may have a dead one's address.
}

AudioResult AudioEngine::Register(Node& node, std::string_view name) {
    ScopeOf(&node).name = name;
    return AudioResult::Success;
}

AudioResult AudioEngine::Unregister(Node& node) {
    if (!FindScope(&node)) return AudioResult::Fail;
    _scopes.erase(&node);
    return AudioResult::Success;
}

// Looks just in the scope asked for. Falling back from a node to the global states is left to
// ShouldStart.
const std::string* AudioEngine::FindSwitch(std::string_view group, const Node* node) const {
    const Scope* scope = FindScope(node);
    if (!scope) return nullptr;
    const auto found = scope->switches.find(group);
    return found == scope->switches.end() ? nullptr : &found->second;
}

void AudioEngine::SetSwitch(std::string_view group, std::string_view value, Node& node) {
    ScopeOf(&node).switches[std::string(group)] = value;
}

AudioResult AudioEngine::GetSwitch(std::string_view group, const Node& node, std::string& value) const {
    const std::string* found = FindSwitch(group, &node);
    if (!found) return AudioResult::IdNotFound;
    value = *found;
    return AudioResult::Success;
}

const SoundEvent* AudioEngine::FindStateEvent(std::string_view group, std::string_view state) const {
    const auto found = _bank.states.find({std::string(group), std::string(state)});
    return found == _bank.states.end() ? nullptr : &found->second;
}

void AudioEngine::SetState(std::string_view group, std::string_view state) {
    const std::string previous = std::exchange(_global.switches[std::string(group)], std::string(state));
    // Setting the same state again leaves its music untouched. Otherwise the old music fades out
    // while the new starts, so the two overlap for a while.
    if (previous == state) return;
    if (const SoundEvent* event = FindStateEvent(group, previous)) Stop(*event, nullptr);
    if (const SoundEvent* event = FindStateEvent(group, state)) Start(*event, nullptr, nullptr);
}

std::string AudioEngine::State(std::string_view group) const {
    const std::string* state = FindSwitch(group, nullptr);
    return state ? *state : std::string();
}

void AudioEngine::SetParameter(std::string_view name, float value, Node* node) {
    ScopeOf(node).parameters[std::string(name)] = value;
}

void AudioEngine::ResetParameter(std::string_view name, Node* node) {
    ScopeOf(node).parameters.erase(std::string(name));
}

float AudioEngine::Parameter(std::string_view name, const Node* node) const {
    const Scope* scope = FindScope(node);
    // The first hit wins. With a bank default of 1, a global value of 0.5 and a node's own 0.2,
    // the node reads 0.2, and 0.5 once its own value is reset.
    for (const auto* values :
         {scope ? &scope->parameters : &_global.parameters, &_global.parameters, &_bank.parameterDefaults}) {
        if (const auto found = values->find(name); found != values->end()) return found->second;
    }
    return 0;
}

}  // namespace Platform
