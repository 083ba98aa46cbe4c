/*
 * Keeps services in a table indexed by a number for each type, with a separate list of the order
 * in which they were set.
 */
#include "core/app/Services.h"

namespace Quorvane {

size_t Services::NextIndex() {
    static size_t count = 0;
    return count++;
}

void* Services::Find(size_t index) const {
    if (index >= _entries.size()) return nullptr;
    const Entry& entry = _entries[index];
    // The pointer is given out only while an owner or a component backs it.
    return entry.owned || entry.component ? entry.service : nullptr;
}

void Services::Set(size_t index, void* service, std::shared_ptr<void> owned, Ref<Component> component) {
    if (index >= _entries.size()) _entries.resize(index + 1);
    // Removing the old position first keeps each index in the list once, with the latest set at
    // the end.
    std::erase(_order, index);
    _order.push_back(index);
    std::exchange(_entries[index], {service, std::move(owned), component});
}

void Services::Clear() {
    while (!_order.empty()) {
        const size_t newest = _order.back();
        _order.pop_back();
        // The old entry is destroyed after its slot is empty, so its destructor cannot find itself
        // here.
        std::exchange(_entries[newest], {});
    }
}

}  // namespace Quorvane
