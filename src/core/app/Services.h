#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace Quorvane {

/// The table behind `App`'s accessors: one service for each type, which may be only declared.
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

    std::vector<Entry> _entries;
    std::vector<size_t> _order;
};

}  // namespace Quorvane
