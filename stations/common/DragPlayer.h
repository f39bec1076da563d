#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "shell/base/Autoplay.h"

namespace plat {
class Object;
}  // namespace plat

namespace station {

// The autoplay of a station where one object at a time carries the drag: it carries that
// object onto its goal (its outline unless told otherwise), lifts the finger once the drag
// has gone, lets a grown-up's answer close the rating prompts ("not now", "later", "no") and
// presses "next" when the station is done. It touches only the input.
class DragPlayer : public ScenePlayer {
 public:
  void play(AutoplayFinger& finger) override;

 protected:
  // The object that may be dragged now, or nullptr.
  virtual plat::Object* offered() const = 0;
  // Whether `o` still carries the station's drag (false once it is placed).
  virtual bool carriesDrag(const plat::Object& o) const = 0;
  // Where `o` must be brought: by default its outline.
  virtual plat::Vec3 goalOf(const plat::Object& o) const;
  // Whether every part is placed, so "next" may be pressed.
  virtual bool done() const = 0;

  static constexpr float kDragSpeed = 6;  // world units per second of a dragging finger

  // Adds prefix1 to prefix`count` with their outlines to `out` (those not in the scene left
  // out); those up to number `offered` have been offered.
  void numberedParts(std::vector<autoplay::Part>& out, const char* prefix, int count,
                     int offered) const;

 private:
  bool answerGrownUps(AutoplayFinger& f);
  bool pickUp(AutoplayFinger& f);
  bool pressNext(AutoplayFinger& f);

  // The parts and outlines numberedParts has found, by prefix and number less one: looked up
  // by name once while they live, since the monkey asks for the parts every frame.
  struct Known {
    plat::Handle<plat::Object> part, outline;
  };
  mutable std::map<std::string, std::vector<Known>> known_;
  std::string held_;                        // the object the finger carries, "" for none
  plat::Vec3 pickedFrom_;                   // where it stood when the finger went down on it
  double pickedAt_ = 0;                     // and when
  static constexpr double kTakeHold = 0.3;  // seconds a press has to start moving it
};

}  // namespace station
