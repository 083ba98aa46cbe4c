#pragma once

#include "platform/audio/AudioEngine.h"

namespace Platform {

/// Shared by the voices of one post; its handler is told when the last of them is gone.
struct AudioEngine::Ending {
    Handler handler;
};

/// One layer of an event, playing.
struct AudioEngine::Voice {
    const SoundEvent* event = nullptr;
    const SoundLayer* layer = nullptr;
    std::optional<Ref<Node>> node;  // Absent for the music of a state.
    std::unique_ptr<AudioChannel> channel;
    std::shared_ptr<Ending> ending;
    float pitch = 1;
    float fade = 1;
    bool isStopping = false;

    Node* LiveNode() const { return node ? node->Get() : nullptr; }
    bool GoesOnAt(const Node* emitter) const { return !isStopping && LiveNode() == emitter; }
};

}  // namespace Platform
