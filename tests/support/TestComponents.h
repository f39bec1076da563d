#pragma once
// Small components that record what happens to them, for tests of the engine core.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Type.h"

namespace testing_support {

// Appends "<name>:<event>" to a shared journal for every lifecycle step and message.
class Recorder : public plat::Component {
  PLAT_COMPONENT(Recorder)
 public:
  static std::vector<std::string> journal;
  std::string label = "r";
  int count = 0;
  plat::Object* other = nullptr;
  Recorder* peer = nullptr;
  std::vector<Recorder*> peers;

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { ++count; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onQuit() override { note("quit"); }
  void ping() { note("ping"); }
  void pingWith(int n) { note("ping " + std::to_string(n)); }
  void note(const std::string& what) { journal.push_back(label + ":" + what); }
};

}  // namespace testing_support
