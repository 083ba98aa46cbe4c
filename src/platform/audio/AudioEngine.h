#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/Component.h"
#include "platform/scene/System.h"

namespace Platform {

class ClipCache;

enum class AudioResult { Success = 1, Fail = 2, IdNotFound = 15 };

/// What a poster may ask to be told, as the bits of a mask.
enum class AudioCallback { EndOfEvent = 1, Starvation = 32 };

/// Marks a node as a source of sounds, and registers it under its name.
class AudioEmitter : public Component {
protected:
    void OnCreate() override;
};

/// Plays sounds by name. Events are posted on nodes, whose switches choose what is heard; global states start and stop
/// music; parameters bend volume and pitch while a sound plays. Until it is opened it keeps all those values and stays
/// silent.
class AudioEngine : public System {
public:
    using Handler = std::function<void(AudioCallback)>;

    explicit AudioEngine(Engine& engine);
    ~AudioEngine() override;

    /// Raised for every event posted, heard or not.
    Event<std::string_view, Node&> Posted;

    /// Ends whatever is playing.
    void LoadBank(SoundBank bank);
    const SoundBank& Bank() const { return _bank; }
    /// False, and silence, when there is no such device.
    bool Open(AudioOutput output);
    /// The next stretch of the loopback device's output, left and right samples in turn.
    std::vector<float> Render(float seconds);
    void SetListener(Node& node);

    /// Setting a switch or parameter registers a node too. Unregistering forgets those values and lets its sounds play
    /// on.
    AudioResult Register(Node& node, std::string_view name = {});
    AudioResult Unregister(Node& node);

    /// A loop that the event has already started on this node just goes on. Loops end when their node is destroyed.
    AudioResult PostEvent(std::string_view name, Node& node, int callbackMask = 0, Handler handler = {});
    /// Whether a sound of the event plays on the node and has not been told to stop.
    bool IsPlaying(std::string_view name, const Node& node) const;

    void SetState(std::string_view group, std::string_view state);
    std::string State(std::string_view group) const;
    void SetSwitch(std::string_view group, std::string_view value, Node& node);
    AudioResult GetSwitch(std::string_view group, const Node& node, std::string& value) const;

    /// Without a node these are global. A node's own value overrides the global one, which overrides the bank's
    /// default.
    void SetParameter(std::string_view name, float value, Node* node = nullptr);
    void ResetParameter(std::string_view name, Node* node = nullptr);
    float Parameter(std::string_view name, const Node* node = nullptr) const;

private:
    struct Voice;
    struct Ending;

    /// The values set on one node, or globally.
    struct Scope {
        Ref<Node> node;
        std::string name;
        std::map<std::string, std::string, std::less<>> switches;
        std::map<std::string, float, std::less<>> parameters;
    };

    Scope& ScopeOf(Node* node);
    const Scope* FindScope(const Node* node) const;
    const std::string* FindSwitch(std::string_view group, const Node* node) const;
    const SoundEvent* FindStateEvent(std::string_view group, std::string_view state) const;

    void Restart();
    void Start(const SoundEvent& event, Node* node, const std::shared_ptr<Ending>& ending);
    bool ShouldStart(const SoundLayer& layer, const Node* node) const;
    bool MakeRoom();
    void Stop(const SoundEvent& event, const Node* node);
    void OnAfterLateFrame() override;
    void Mix(Voice& voice);
    float Factor(const std::vector<ParameterCurve>& curves, const Node* node) const;
    float BusVolume(const std::string& name) const;

    SoundBank _bank;
    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<ClipCache> _clips;
    std::list<Voice> _voices;
    std::vector<std::shared_ptr<Ending>> _endings;
    Scope _global;
    std::map<const Node*, Scope> _scopes;
    Ref<Node> _listener;
    Random _random;  // Its own, so that sound or silence makes no difference to a seeded game.
};

}  // namespace Platform
