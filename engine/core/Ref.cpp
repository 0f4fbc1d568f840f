/*
 * Backs weak handles with a table of slots and a list of free indices. Objects take a slot when
 * constructed and give it back when destroyed, and Resolve compares generations to tell a current
 * handle from a stale one.
 */
#include "engine/core/Ref.h"

namespace veyra {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
size_t g_live = 0;
uint64_t g_nextInstanceId = 1;

}  // namespace

HandleId HandleTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++g_live;
    return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    // Releasing the same handle twice stops here, so an index cannot enter the free list twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Handle {5, 1} goes stale when slot 5 moves to generation 2, and the next object there gets
    // {5, 2}. On wrap-around 0 is skipped, as it marks a null handle.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeList().push_back(id.index);
    --g_live;
}

Object* HandleTable::Resolve(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t HandleTable::LiveCount() { return g_live; }

Object::Object() : handle_(HandleTable::Register(this)), instanceId_(g_nextInstanceId++) {}

Object::~Object() { HandleTable::Release(handle_); }

}  // namespace veyra
