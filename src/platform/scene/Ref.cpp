#include "platform/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

struct Slots {
    std::deque<uint32_t> generations;
    std::vector<uint32_t*> unused;
};

// Never destroyed: a Ref in a static variable may be tested while the process exits.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Object::Object() {
    auto& slots = AllSlots();
    if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back());
    _slot = slots.unused.back();
    slots.unused.pop_back();
}

Object::~Object() {
    Retire();
    AllSlots().unused.push_back(_slot);
}

void Object::Retire() {
    ++*_slot;
    CancelCallbacks();
}

void ThrowDeadRef() {
    throw std::logic_error("Use of a Ref that is unset or whose object was destroyed");
}

}  // namespace Platform
