/*
 * Makes clips from two sides: the worker goes through them in order, while Get makes one out of
 * turn when it is needed sooner.
 */
#include "platform/audio/ClipCache.h"

#include <stdexcept>

#include "base/Log.h"

namespace Platform {

void ClipCache::Entry::Make() {
    // If both want the same clip, the second waits here until the first has made it.
    std::call_once(made, [this] { Guarded("Sound clip", [this] { clip = make(); }); });
}

ClipCache::ClipCache(const SoundBank& bank) {
    // Every entry exists before the worker starts, so the map needs no lock.
    for (const auto& [name, make] : bank.clips) _entries[name].make = make;
    _worker = std::jthread([this](const std::stop_token& stop) {
        for (auto& [name, entry] : _entries) {
            if (!stop.stop_requested()) entry.Make();
        }
    });
}

const AudioBuffer& ClipCache::Get(const std::string& name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) throw std::out_of_range("No sound clip named " + name);
    Entry& entry = found->second;
    if (!entry.buffer) {
        entry.Make();
        entry.buffer = std::make_unique<AudioBuffer>(std::exchange(entry.clip, {}));
    }
    return *entry.buffer;
}

}  // namespace Platform
