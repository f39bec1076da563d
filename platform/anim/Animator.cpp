/*
 * Reads and writes animator states as JSON and plays them on an object. Enabling, a trigger or
 * play() enters a state by index, which resets the clock and shows its first pose at once; each
 * update then advances the clock, follows finished states to their successors and applies the
 * eased scale and opacity. Both paths share current_, an index into the public states list with -1
 * for none, and time_, the seconds spent in that state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/render/Sprite.h"

namespace plat {

PLAT_DEFINE_TYPE(
    Animator, t.field("states", &Animator::states).field("defaultState", &Animator::defaultState))

namespace {

// Calls readOne with index 0 for "from" and 1 for "to". An empty result means success; otherwise
// the error text is prefixed with the key.
std::string readPair(const nlohmann::json& j, const char* what, auto&& readOne) {
  if (!j.is_array() || j.size() != 2) return std::string("\"") + what + "\": expected [from, to]";
  for (int i = 0; i < 2; ++i)
    if (std::string e = readOne(i, j[i]); !e.empty()) return std::string("\"") + what + "\": " + e;
  return "";
}

}  // namespace

std::string FieldCodec<AnimatorState>::read(AnimatorState& s, const nlohmann::json& j,
                                            LoadContext&) {
  if (!j.is_object()) return "expected a state {\"name\": ..., \"length\": ...}";
  // Keys absent from the JSON must give defaults, not values left from an earlier read.
  s = AnimatorState{};
  if (!j.contains("name") || !j["name"].is_string()) return "a state needs a \"name\"";
  for (auto& [k, v] : j.items()) {
    std::string err;
    if (k == "name") {
      s.name = v.get<std::string>();
    } else if (k == "length") {
      if (!v.is_number() || v.get<float>() < 0)
        err = "\"length\": expected seconds";
      else
        s.length = v.get<float>();
    } else if (k == "trigger" || k == "next") {
      if (!v.is_string())
        err = "\"" + k + "\": expected a text";
      else
        (k == "trigger" ? s.trigger : s.next) = v.get<std::string>();
    } else if (k == "loop") {
      if (!v.is_boolean())
        err = "\"loop\": expected true or false";
      else
        s.loop = v.get<bool>();
    } else if (k == "ease") {
      auto e = v.is_string() ? easeFromName(v.get<std::string>()) : std::nullopt;
      if (!e)
        err = "\"ease\": expected an ease name";
      else
        s.ease = *e;
    } else if (k == "scale") {
      // The presence of the key switches the scale animation on; without it the object's scale is
      // left alone.
      s.animatesScale = true;
      err = readPair(v, "scale", [&](int i, const nlohmann::json& e) {
        return readVec3(i == 0 ? s.scaleFrom : s.scaleTo, e);
      });
    } else if (k == "opacity") {
      s.animatesOpacity = true;
      err = readPair(v, "opacity", [&](int i, const nlohmann::json& e) -> std::string {
        if (!e.is_number()) return "expected a number";
        (i == 0 ? s.opacityFrom : s.opacityTo) = e.get<float>();
        return "";
      });
    } else {
      err = "unknown key \"" + k + "\" in state \"" + s.name + "\"";
    }
    if (!err.empty()) return err;
  }
  return "";
}

nlohmann::json FieldCodec<AnimatorState>::write(const AnimatorState& s) {
  // Name, length and ease are always written; the other keys appear only when they differ from the
  // defaults that read() starts from.
  nlohmann::json j{{"name", s.name}, {"length", s.length}, {"ease", easeName(s.ease)}};
  if (!s.trigger.empty()) j["trigger"] = s.trigger;
  if (s.animatesScale) j["scale"] = {writeVec3(s.scaleFrom), writeVec3(s.scaleTo)};
  if (s.animatesOpacity) j["opacity"] = {s.opacityFrom, s.opacityTo};
  if (s.loop) j["loop"] = true;
  if (!s.next.empty()) j["next"] = s.next;
  return j;
}

int Animator::indexOf(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::onEnable() {
  // Enabling again keeps the current state and its time, so an interrupted animation resumes
  // instead of restarting.
  if (current_ >= 0 || states.empty()) return;
  int i = defaultState.empty() ? 0 : indexOf(defaultState);
  if (i < 0) {
    world().log.write(object().name + ": Animator has no state \"" + defaultState + "\"");
    i = 0;
  }
  enter(i);
}

void Animator::setTrigger(const std::string& trigger) {
  // The first match in list order wins when several states share a trigger.
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].trigger == trigger) return enter(static_cast<int>(i));
  world().log.write(object().name + ": Animator has no trigger \"" + trigger + "\"");
}

void Animator::play(const std::string& name) {
  int i = indexOf(name);
  if (i >= 0) return enter(i);
  world().log.write(object().name + ": Animator has no state \"" + name + "\"");
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ >= 0 ? states[current_].name : none;
}

float Animator::currentStateLength() const {
  return current_ >= 0 ? states[current_].length : 0;
}

void Animator::enter(int index) {
  current_ = index;
  time_ = 0;
  apply();
}

void Animator::update() {
  // The list can be changed from outside, so the index is checked again before use.
  if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
  time_ += world().time.deltaTime;
  // A state may end and hand over more than once in a long frame; a chain of empty states
  // must not spin for ever.
  for (int guard = 0; guard < 16; ++guard) {
    const AnimatorState& s = states[current_];
    if (time_ < s.length) break;
    // A loop keeps its remainder: with length 0.5, time 1.2 becomes 0.2. A zero-length loop skips
    // this, as fmod by zero gives NaN, and is treated as not looping.
    if (s.loop && s.length > 0) {
      time_ = std::fmod(time_, s.length);
      break;
    }
    int next = s.next.empty() ? -1 : indexOf(s.next);
    // With no successor, or a name that matches no state, time_ keeps growing and apply() holds
    // the end pose.
    if (next < 0) break;
    show(s, 1);  // the end of a state is always shown, however short the frame left it
    // Surplus time goes to the next state: 0.5 s into a 0.3 s state starts the next one at 0.2 s.
    time_ -= s.length;
    current_ = next;
  }
  apply();
}

void Animator::apply() {
  const AnimatorState& s = states[current_];
  // A zero-length state shows its end at once, which also avoids dividing by zero.
  show(s, s.length > 0 ? std::min(time_ / s.length, 1.0f) : 1.0f);
}

void Animator::show(const AnimatorState& s, float progress) {
  // Back and elastic eases leave 0 to 1, so opacity can too: fading 1 to 0 at e = 1.1 gives -0.1.
  float e = applyEase(s.ease, progress);
  if (s.animatesScale) object().localScale = lerp(s.scaleFrom, s.scaleTo, e);
  if (s.animatesOpacity)
    if (auto* sprite = object().get<Sprite>())
      sprite->color.a = s.opacityFrom + (s.opacityTo - s.opacityFrom) * e;
}

}  // namespace plat
