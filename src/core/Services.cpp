/*
 * Holds each service as a bare pointer beside the owner or component that backs it, at an index
 * given to its type on first use. Set also records the order of arrival, which Clear follows from
 * the end.
 */
#include "core/Services.h"

#include <stdexcept>

#include "base/Format.h"

namespace Quorvane {

size_t Services::NextIndex() {
    static size_t count = 0;
    return count++;
}

void* Services::Find(size_t index) const {
    if (index >= _entries.size()) return nullptr;
    const Entry& entry = _entries[index];
    return entry.owned || entry.component ? entry.service : nullptr;
}

void* Services::Require(size_t index, std::string_view name) const {
    if (void* service = Find(index)) return service;
    // The starter may fill the table, so the lookup is repeated before giving up.
    if (_starter) _starter();
    if (void* service = Find(index)) return service;
    throw std::logic_error(Format("The service {0} does not exist yet", name));
}

void Services::Set(size_t index, void* service, std::shared_ptr<void> owned, Ref<Component> component) {
    if (index >= _entries.size()) _entries.resize(index + 1);
    // A service that is set again counts as the newest: setting 0, 1, 0 leaves the order 1, 0.
    std::erase(_order, index);
    _order.push_back(index);
    std::exchange(_entries[index], {service, std::move(owned), component});
}

void Services::Clear() {
    while (!_order.empty()) {
        const size_t newest = _order.back();
        _order.pop_back();
        // The slot is emptied before the old entry is destroyed, so a destructor that looks its
        // own service up finds null.
        std::exchange(_entries[newest], {});
    }
}

}  // namespace Quorvane
