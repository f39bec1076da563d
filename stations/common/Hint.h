#pragma once
#include <string>

namespace station {

// Shows a child what to touch next: the object's sprite glows warm and back, again and again,
// until the hint moves on to another object or ends. Objects are kept by name, so a hint on an
// object that is gone does nothing.
class Hint {
 public:
  // Moves the glow to `name` (nothing when it glows already); "" ends it.
  void show(const std::string& name);
  void clear() { show(""); }
  const std::string& current() const { return current_; }

  static constexpr float kHalfPeriod = 0.45f;  // seconds from white to the glow colour

 private:
  std::string current_;
};

}  // namespace station
