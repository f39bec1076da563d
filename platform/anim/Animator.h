#pragma once
#include <string>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Object.h"
#include "platform/core/Type.h"

namespace plat {

// One state of an Animator: for `length` seconds it takes the object's local scale and/or the
// opacity of its sprite from one value to another, then holds the end, runs again (`loop`) or
// goes on to the state `next`.
struct AnimatorState {
  std::string name;
  float length = 0;     // seconds
  std::string trigger;  // setTrigger(trigger) starts this state; "" for none
  bool animatesScale = false;
  Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  bool animatesOpacity = false;
  float opacityFrom = 1, opacityTo = 1;
  Ease ease = Ease::Linear;
  bool loop = false;
  std::string next;  // "" to hold the end
};

// Scene data of a state: {"name": "Close", "length": 0.3, "trigger": "Close",
// "scale": [[1, 1, 1], [0, 0, 0]], "opacity": [1, 0], "ease": "inBack", "loop": false,
// "next": "Hidden"}; only "name" is required.
template <>
struct FieldCodec<AnimatorState> {
  static std::string read(AnimatorState& s, const nlohmann::json& j, LoadContext&);
  static nlohmann::json write(const AnimatorState& s);
};

// A small state machine for popups and panels: named states that animate the object's scale
// and its sprite's opacity, switched by triggers. It plays `defaultState` (or the first state)
// when it is enabled the first time, and runs on the game clock in the per-frame step.
class Animator : public Component {
  PLAT_COMPONENT(Animator)
 public:
  std::vector<AnimatorState> states;
  std::string defaultState;

  // Starts, from its beginning, the state bound to `trigger`; an unknown trigger is logged.
  void setTrigger(const std::string& trigger);
  // Starts the state named `name` from its beginning.
  void play(const std::string& name);
  // Name and length in seconds of the state playing now ("" and 0 when there is none).
  const std::string& currentState() const;
  float currentStateLength() const;
  // Seconds since the state playing now began.
  float stateTime() const { return time_; }

  void onEnable() override;
  void update() override;

 private:
  int indexOf(const std::string& name) const;
  void enter(int index);
  void apply();
  void show(const AnimatorState& s, float progress);
  int current_ = -1;
  float time_ = 0;
};

}  // namespace plat
