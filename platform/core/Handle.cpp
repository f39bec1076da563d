/*
 * Hands out numbered slots in a growing table of generations, the numbers handles compare to see
 * whether their target still exists. Numbering starts at 1, which leaves 0 to mean that no slot
 * was taken.
 */
#include "platform/core/Handle.h"

#include <cstdlib>
#include <new>
#include <vector>

namespace plat {

namespace {
// Slots in use or given back; slots given back are taken again first.
std::uint32_t slotCount = 1, slotCapacity = 0;
std::vector<std::uint32_t>& freeSlots() {
  // Never deleted, so a Tracked destroyed during exit can still give its slot back.
  static auto* slots = new std::vector<std::uint32_t>();
  return *slots;
}

std::uint32_t newSlot() {
  auto& free = freeSlots();
  if (!free.empty()) {
    std::uint32_t s = free.back();
    free.pop_back();
    return s;
  }
  if (slotCount >= slotCapacity) {
    std::uint32_t grown = slotCapacity ? slotCapacity * 2 : 1024;
    // The table may move here, so no pointer into it may be kept across newSlot.
    void* p = std::realloc(detail::handleGenerations, grown * sizeof(std::uint32_t));
    if (!p) throw std::bad_alloc();
    detail::handleGenerations = static_cast<std::uint32_t*>(p);
    for (std::uint32_t i = slotCapacity; i < grown; ++i) detail::handleGenerations[i] = 0;
    slotCapacity = grown;
  }
  return slotCount++;
}
}  // namespace

Tracked::Slot Tracked::handleSlot() const {
  if (slot_ == 0) slot_ = newSlot();
  return {slot_, detail::handleGenerations[slot_]};
}

Tracked::~Tracked() {
  if (slot_ == 0) return;
  // Handles that copied generation 0 stop matching once this makes it 1, before the slot can be
  // taken again.
  ++detail::handleGenerations[slot_];
  freeSlots().push_back(slot_);
}

}  // namespace plat
