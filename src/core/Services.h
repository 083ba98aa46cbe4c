#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace Quorvane {

/// The table of the game's long-lived services: one for each type, which may be only declared. Each layer reaches the
/// services of its own and of the layers below through its accessors (`CoreServices`, `BackendServices` ...); the
/// wiring at the top makes them and hands them in.
class Services final : public System {
public:
    using System::System;
    ~Services() override { Clear(); }

    template <class T>
    static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }

    void* Find(size_t index) const;
    /// `Find`, but a missing service first starts the game up, as the wiring set it to, and then throws.
    void* Require(size_t index, std::string_view name) const;
    /// Give either the `owned` object or the `component` that the service is.
    void Set(size_t index, void* service, std::shared_ptr<void> owned, Ref<Component> component);
    /// Destroys the owned services, the newest first.
    void Clear();

private:
    struct Entry {
        void* service = nullptr;
        std::shared_ptr<void> owned;
        Ref<Component> component;
    };

    static size_t NextIndex();

public:
    /// Set once by the wiring: what makes the services when the first one is asked for.
    static void SetStarter(void (*starter)()) { _starter = starter; }

private:
    static inline void (*_starter)() = nullptr;

    std::vector<Entry> _entries;
    std::vector<size_t> _order;
};

}  // namespace Quorvane
