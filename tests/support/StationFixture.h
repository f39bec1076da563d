#pragma once
// A station in miniature: a main camera on a 960 x 640 screen, the station's sound service
// with the real clips, and scene objects built from scene-format JSON, driven frame by frame
// and through the pointer. Each station's fixture derives from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/Physics.h"
#include "platform/render/Sprite.h"
#include "platform/view/Screen.h"
#include "tests/support/GameFixture.h"

namespace testing_support {

// Whether two points agree to within a float rounding of tween arithmetic.
inline ::testing::AssertionResult near(plat::Vec3 a, plat::Vec3 b, float tol = 1e-4f) {
  if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                       << b.x << ", " << b.y << ", " << b.z << ")";
}

// A point as the scene format writes it.
inline nlohmann::json jsonOf(plat::Vec3 v) {
  return {v.x, v.y, v.z};
}

class StationFixture : public GameFixture {
 protected:
  explicit StationFixture(float cameraSize = 5) {
    w.service<plat::Screen>().width = 960;
    w.service<plat::Screen>().height = 640;
    plat::Camera::main()->size = cameraSize;
    load(R"({"objects": [
      {"name": "sound", "components": [
        {"type": "SoundManager", "effectSource": "sound/effects", "loopSource": "sound/loop",
         "crane": "sounds/chassis/crane", "spark": "sounds/chassis/spark",
         "whistle": "sounds/chassis/whistle", "miss": "sounds/effects/miss",
         "watersound": "sounds/chassis/spark",
         "arrayOfCheerUps": ["sounds/voice/super"],
         "arrayRandomSounds": ["sounds/effects/place1"]}],
       "children": [{"name": "effects", "components": [{"type": "AudioSource"}]},
                    {"name": "loop", "components": [{"type": "AudioSource", "loop": true}]}]}]})");
  }
  // Builds the objects of a scene-format document and wakes them, as a scene load does.
  void load(const std::string& json) {
    std::vector<std::unique_ptr<plat::Object>> made;
    std::string err = plat::buildFromJson(w, nlohmann::json::parse(json), "fixture", made);
    ASSERT_EQ(err, "");
    w.adopt(std::move(made));
  }

  plat::Object* find(const std::string& name) const { return w.find(name); }
  plat::Sprite* sprite(const std::string& name) const {
    plat::Object* o = find(name);
    return o ? o->get<plat::Sprite>() : nullptr;
  }
  float alpha(const std::string& name) const { return sprite(name)->color.a; }
  SoundManager* sounds() const { return SoundManager::instance; }
  // The clip the loop source is playing, or nullptr when it is silent.
  plat::AudioClip loopPlaying() const {
    auto* loop = sounds()->loopSource.get();
    return loop->isPlaying() ? loop->clip : nullptr;
  }
  int logCount(const std::string& line) const {
    auto& l = w.log.lines();
    return static_cast<int>(std::count(l.begin(), l.end(), line));
  }
  // Sends an operation by name to the object `target`, as a bound button or a callback does.
  void send(const std::string& target, const std::string& op) { find(target)->sendMessage(op); }
  // A field of a component as the dump shows it.
  template <class C>
  nlohmann::json field(const C& c, const char* name) const {
    return C::typeInfo().field(name)->write(c);
  }
  // Runs frames until `done` holds, at most `limit` frames; returns whether it held.
  template <class F>
  bool runUntil(F done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
};

}  // namespace testing_support
