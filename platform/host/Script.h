#pragma once
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

class World;

// A point of a script: "X,Y" in world units through the current main camera, or "@NAME"
// (where the active object NAME shows), optionally offset: "@NAME+DX,DY" (world units, or
// reference pixels for an object on a canvas).
struct ScriptPoint {
  std::string object;  // empty for a plain world point
  Vec2 value;          // the world point, or the offset from the object
};

// One parsed line of a script.
struct ScriptCommand {
  enum Kind {
    Nothing,  // blank or comment
    Wait,
    Frames,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    KeyBack,
    Focus,  // count 1: the window is looked at again; 0: it lost the focus
    ExpectLog,
    ExpectScene,
    ExpectState,
    ExpectActive,
    ExpectPosition,
    Dump,
    Screenshot,
  } kind = Nothing;
  double seconds = 0;
  long count = 0;
  ScriptPoint a, b;
  std::string text;         // log line, scene, object or file name
  std::string value;        // expect-state: the expected JSON value as text
  double tolerance = 0.01;  // expect-position
  int finger = 1;           // down, move, up: finger 1 (the pointer's own) to kFingers
  static constexpr int kFingers = 5;
};

// Parses one line; returns the command or puts the reason into `error`.
std::optional<ScriptCommand> parseScriptLine(const std::string& line, std::string& error);

// Runs scripts against a world. The runner only feeds the input model and advances frames
// through `stepFrame`; it never calls game code.
//
// Timing: `wait S` runs frames until S seconds of game time have passed (while the game is
// paused, as many frames as S seconds of the last frame time); `down`, `move`, `up`
// (finger 1, and `finger N down P`, `finger N move P`, `finger N up` for fingers 2 to 5, each a
// touch of its own: the input model decides which finger is the pointer),
// `key back`, `focus out` and `focus in` queue their event and run one frame; `tap P` is down, a
// frame, up, a frame; `drag P1 P2 S` goes down at P1 (one frame), then moves once per frame along
// the line, reaching P2 after S seconds, and stays down.
class ScriptRunner {
 public:
  ScriptRunner(World& world, std::function<void()> stepFrame,
               std::function<bool(const std::string&)> screenshot);
  // Runs every line of `in` as it arrives. Returns 0 at the end, 1 on the first failing or
  // unparsable line (its number and reason are in `error`), or 0 early when the game quits.
  int run(std::istream& in, std::string& error);
  // Runs one command; returns "" or why it failed.
  std::string execute(const ScriptCommand& cmd);
  // The screen point of a script point now.
  std::optional<Vec2> toScreen(const ScriptPoint& p, std::string& error) const;

 private:
  void frame();
  // Finger 1 plays through the pointer's own source, the others as touches.
  std::string finger(const ScriptCommand& c, Vec2 at);
  World& world_;
  bool down_[ScriptCommand::kFingers + 1] = {};  // which touch fingers are down
  std::function<void()> stepFrame_;
  std::function<bool(const std::string&)> screenshot_;
};

}  // namespace plat
