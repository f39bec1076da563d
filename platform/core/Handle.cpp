#include "platform/core/Handle.h"

namespace plat {

namespace {
// Slots given back, for the next object that gets a handle.
std::vector<std::uint32_t>& freeSlots() {
  static auto* slots = new std::vector<std::uint32_t>();
  return *slots;
}
}  // namespace

Tracked::Slot Tracked::handleSlot() const {
  auto& generations = detail::handleGenerations();
  if (slot_ == 0) {
    auto& free = freeSlots();
    if (free.empty()) {
      slot_ = static_cast<std::uint32_t>(generations.size());
      generations.push_back(0);
    } else {
      slot_ = free.back();
      free.pop_back();
    }
  }
  return {slot_, generations[slot_]};
}

Tracked::~Tracked() {
  if (slot_ == 0) return;
  ++detail::handleGenerations()[slot_];
  freeSlots().push_back(slot_);
}

}  // namespace plat
