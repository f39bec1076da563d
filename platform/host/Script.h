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
};

// Parses one line; returns the command or puts the reason into `error`.
std::optional<ScriptCommand> parseScriptLine(const std::string& line, std::string& error);

// Runs scripts against a world. The runner only feeds the input model and advances frames
// through `stepFrame`; it never calls game code.
//
// Timing: `wait S` runs frames until S seconds of game time have passed (while the game is
// paused, as many frames as S seconds of the last frame time); `down`, `move`, `up`,
// `key back`, `focus out` and `focus in` queue their event and run one frame; `tap P` is down, a frame, up, a
// frame; `drag P1 P2 S` goes down at P1 (one frame), then moves once per frame along the
// line, reaching P2 after S seconds, and stays down.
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
  World& world_;
  std::function<void()> stepFrame_;
  std::function<bool(const std::string&)> screenshot_;
};

}  // namespace plat
