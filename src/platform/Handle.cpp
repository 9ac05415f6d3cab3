/*
 * Gives each tracked object a slot and that slot's current generation. Retiring raises the
 * generation, so ids handed out earlier stop matching, and the slot can be used again.
 */
#include "platform/Handle.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Never destroyed: objects may die during the program's own exit.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move it, and IsLive reads through this pointer.
        ObjectId::generations = slots.generations.data();
    }
    object_id_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // The destructor retires again after an early Retire; without this check the slot would be
    // freed twice.
    if (!object_id_.IsLive()) return;
    Slots& slots = AllSlots();
    // A generation that wraps to 0 retires its slot for good, since old ids could match again.
    if (++slots.generations[object_id_.slot] != 0) slots.free.push_back(object_id_.slot);
}

void FailOnEmptyHandle(const std::type_info& handle_type) {
    const char* name = abi::__cxa_demangle(handle_type.name(), nullptr, nullptr, nullptr);
    std::fprintf(stderr, "used an empty %s\n", name ? name : handle_type.name());
    std::abort();
}
