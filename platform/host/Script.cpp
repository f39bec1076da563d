/*
 * Plays an input script against the running game, one line at a time. run() has parseScriptLine()
 * turn a line into a ScriptCommand and hands it to execute() before it reads the next, so parsing
 * needs no world, and object names are looked up when their command runs. Input commands feed the
 * Input or Focus service and then run frames through stepFrame_, which gives the game its chance
 * to react; expectations look at the world as it stands and run no frame. In the executing half an
 * empty string means success, and the first other string ends the script.
 */
#include "platform/host/Script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/FileWrite.h"
#include "platform/core/Limits.h"
#include "platform/core/Type.h"
#include "platform/core/World.h"
#include "platform/host/Dump.h"
#include "platform/host/Focus.h"
#include "platform/input/Input.h"
#include "platform/view/Camera.h"
#include "platform/view/ScreenPoint.h"

namespace plat {

namespace {

// The carriage return counts as blank because getline() leaves it at the end of lines that finish
// with CR LF.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A plain decimal number: an optional sign, digits with at most one point, an optional
// exponent; nothing else (no hex, no "inf", no spaces or NULs), within `range`.
bool parseNumber(const std::string& s, double& out, Range range) {
  out = 0;
  size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
  // "-" do not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    if (++i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t exp = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++exp;
    if (exp == 0) return false;
  }
  // Anything left over, such as the "x" of "5x", makes the whole string wrong.
  if (i != s.size()) return false;
  // strtod would also take hex and "inf", so it runs only after the form is checked. `out` is
  // written before the range test: after a false result it may hold the value that was refused.
  out = std::strtod(s.c_str(), nullptr);
  return range.holds(out);
}

// Blanks around the comma are refused by parseNumber(), so a point is a single word of the script
// line. `out` is left alone on failure.
bool parseXY(const std::string& s, Vec2& out) {
  size_t comma = s.find(',');
  if (comma == std::string::npos) return false;
  double x = 0, y = 0;
  if (!parseNumber(s.substr(0, comma), x, limits::kScriptPoint) ||
      !parseNumber(s.substr(comma + 1), y, limits::kScriptPoint))
    return false;
  out = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

// "from 0 to 3600" for error texts.
std::string fromTo(Range r) {
  // The limits are cut to whole numbers for the message, so a fractional limit would be shown
  // without its fraction.
  auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
  return "from " + n(r.lo) + " to " + n(r.hi);
}

bool parsePoint(const std::string& s, ScriptPoint& p) {
  if (s.empty()) return false;
  if (s[0] != '@') return parseXY(s, p.value);
  // @NAME or @NAME+DX,DY (an offset's DX may be negative: "@a+-1,2").
  size_t plus = s.rfind('+');
  // Searches for the last plus, so a name may contain one, but the offset's numbers must be
  // written without a plus sign. In "@a+-1,2" it stands at index 2, which gives the name "a" and
  // the offset (-1, 2). Index 1 would leave the name empty, hence the test for more than 1. If no
  // valid offset follows, the whole text is the name: "@a+b" means an object called "a+b".
  if (plus != std::string::npos && plus > 1 && s.find(',', plus) != std::string::npos) {
    Vec2 off;
    if (parseXY(s.substr(plus + 1), off)) {
      p.object = s.substr(1, plus - 1);
      p.value = off;
      return true;
    }
  }
  p.object = s.substr(1);
  p.value = {};
  return !p.object.empty();
}

}  // namespace

// Returns nullopt with a reason in `error` for a wrong line. A blank line or a comment is not
// wrong: it gives a default command, and run() carries on.
std::optional<ScriptCommand> parseScriptLine(const std::string& raw, std::string& error) {
  std::string line = trim(raw);
  ScriptCommand c;
  if (line.empty() || line[0] == '#') return c;
  std::string word, rest;
  size_t sp = line.find_first_of(" \t");
  word = line.substr(0, sp);
  // `rest` keeps the blanks between words and `parts` does not. Commands that use `rest`, such as
  // expect-log and expect-active, can therefore take names and texts with spaces, while a point or
  // the name in expect-position is one word.
  rest = sp == std::string::npos ? "" : trim(line.substr(sp));
  std::istringstream args(rest);
  std::vector<std::string> parts;
  for (std::string a; args >> a;) parts.push_back(a);
  auto need = [&](size_t n) {
    if (parts.size() == n) return true;
    error = word + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  auto point = [&](const std::string& s, ScriptPoint& p) {
    if (parsePoint(s, p)) return true;
    error = "not a point: " + s + " (expected X,Y or @NAME or @NAME+DX,DY, each number " +
            fromTo(limits::kScriptPoint) + ")";
    return false;
  };
  if (word == "wait") {
    if (!need(1)) return std::nullopt;
    if (!parseNumber(parts[0], c.seconds, limits::kScriptSeconds))
      return error = "wait needs seconds " + fromTo(limits::kScriptSeconds), std::nullopt;
    c.kind = ScriptCommand::Wait;
  } else if (word == "frames") {
    double n;
    if (!need(1)) return std::nullopt;
    // The count is read as a decimal number and must equal its own floor: "1e2" passes as 100,
    // "2.5" is refused.
    if (!parseNumber(parts[0], n, limits::kScriptFrames) || n != std::floor(n))
      return error = "frames needs a whole number " + fromTo(limits::kScriptFrames), std::nullopt;
    c.kind = ScriptCommand::Frames;
    c.count = static_cast<long>(n);
  } else if (word == "down" || word == "move" || word == "tap") {
    if (!need(1) || !point(parts[0], c.a)) return std::nullopt;
    c.kind = word == "down"   ? ScriptCommand::Down
             : word == "move" ? ScriptCommand::Move
                              : ScriptCommand::Tap;
  } else if (word == "up") {
    if (!need(0)) return std::nullopt;
    c.kind = ScriptCommand::Up;
  } else if (word == "finger") {
    // finger N down P, finger N move P, finger N up
    double n = 0;
    // The size is tested first, so parts[0] and parts[1] exist. The number later indexes down_,
    // which is why it is held to the range here.
    if (parts.size() < 2 || !parseNumber(parts[0], n, {1, ScriptCommand::kFingers}) ||
        n != std::floor(n))
      return error = "finger needs a number from 1 to " + std::to_string(ScriptCommand::kFingers) +
                     ", then down P, move P or up",
             std::nullopt;
    const std::string what = parts[1];
    // With the number and the verb removed, need() and point() see the same arguments as for a
    // plain down, move or up. `word` is extended so that their messages name the finger form.
    parts.erase(parts.begin(), parts.begin() + 2);
    word = "finger " + what;
    c.finger = static_cast<int>(n);
    if (what == "down" || what == "move") {
      if (!need(1) || !point(parts[0], c.a)) return std::nullopt;
      c.kind = what == "down" ? ScriptCommand::Down : ScriptCommand::Move;
    } else if (what == "up") {
      if (!need(0)) return std::nullopt;
      c.kind = ScriptCommand::Up;
    } else {
      return error = "finger " + what + ": a finger goes down, moves or goes up", std::nullopt;
    }
  } else if (word == "drag") {
    if (!need(3) || !point(parts[0], c.a) || !point(parts[1], c.b)) return std::nullopt;
    if (!parseNumber(parts[2], c.seconds, limits::kScriptSeconds))
      return error = "drag needs seconds " + fromTo(limits::kScriptSeconds), std::nullopt;
    c.kind = ScriptCommand::Drag;
  } else if (word == "key") {
    if (!need(1)) return std::nullopt;
    if (parts[0] != "back") return error = "unknown key: " + parts[0], std::nullopt;
    c.kind = ScriptCommand::KeyBack;
  } else if (word == "focus") {
    if (!need(1)) return std::nullopt;
    if (parts[0] != "in" && parts[0] != "out") return error = "focus takes in or out", std::nullopt;
    c.kind = ScriptCommand::Focus;
    c.count = parts[0] == "in" ? 1 : 0;
  } else if (word == "expect-log") {
    if (rest.empty()) return error = "expect-log needs a text", std::nullopt;
    c.kind = ScriptCommand::ExpectLog;
    c.text = rest;
  } else if (word == "expect-scene") {
    if (!need(1)) return std::nullopt;
    c.kind = ScriptCommand::ExpectScene;
    c.text = parts[0];
  } else if (word == "expect-state") {
    if (parts.size() < 2) return error = "expect-state takes a name and a value", std::nullopt;
    c.kind = ScriptCommand::ExpectState;
    c.text = parts[0];
    // The value is everything after the name, so it may contain blanks: "expect-state a [1, 2]"
    // leaves "[1, 2]". `rest` is already trimmed and thus starts with parts[0], which makes its
    // length the right place to cut.
    c.value = trim(rest.substr(parts[0].size()));
  } else if (word == "expect-active" || word == "expect-inactive") {
    if (rest.empty()) return error = word + " needs an object name", std::nullopt;
    c.kind = ScriptCommand::ExpectActive;
    c.text = rest;
    c.count = word == "expect-active" ? 1 : 0;
  } else if (word == "expect-position") {
    // expect-position NAME X,Y [TOLERANCE]: the object's world position in x and y.
    if (parts.size() != 2 && parts.size() != 3)
      return error = "expect-position takes a name, X,Y and maybe a tolerance", std::nullopt;
    c.kind = ScriptCommand::ExpectPosition;
    c.text = parts[0];
    if (!parseXY(parts[1], c.a.value)) return error = "not a point: " + parts[1], std::nullopt;
    // Without a third argument the tolerance keeps the command's default.
    if (parts.size() == 3 && !parseNumber(parts[2], c.tolerance, limits::kScriptPoint))
      return error = "not a tolerance: " + parts[2], std::nullopt;
  } else if (word == "dump" || word == "screenshot") {
    if (!need(1)) return std::nullopt;
    c.kind = word == "dump" ? ScriptCommand::Dump : ScriptCommand::Screenshot;
    c.text = parts[0];
    // Only the dump has a "-" (standard output): a picture never goes to the terminal.
    if (c.kind == ScriptCommand::Screenshot && c.text == "-")
      return error = "screenshot takes a file name, not - (./- names a file called -)",
             std::nullopt;
  } else {
    error = "unknown command: " + word;
    return std::nullopt;
  }
  return c;
}

ScriptRunner::ScriptRunner(World& world, std::function<void()> stepFrame,
                           std::function<bool(const std::string&)> screenshot)
    : world_(world), stepFrame_(std::move(stepFrame)), screenshot_(std::move(screenshot)) {}

void ScriptRunner::frame() {
  stepFrame_();
}

// Finds the screen position at the moment of the call. With an object name, p.value is an offset
// handed to screenPointOf(); without one, it is itself a point in the world.
std::optional<Vec2> ScriptRunner::toScreen(const ScriptPoint& p, std::string& error) const {
  if (!p.object.empty()) {
    Object* o = world_.find(p.object);
    if (!o) return error = "no active object \"" + p.object + "\"", std::nullopt;
    Vec2 screen;
    if (!screenPointOf(*o, p.value, screen)) return error = "no main camera", std::nullopt;
    return screen;
  }
  Camera* cam = Camera::main();
  if (!cam) return error = "no main camera", std::nullopt;
  // Plain script points are world coordinates in the plane z = 0, not pixels, so the same script
  // can serve different picture sizes.
  return cam->worldToScreen({p.value.x, p.value.y, 0});
}

// Finger 1 drives the pointer; higher numbers go through the touch calls and are tracked in down_.
// Returns "" or the reason the command makes no sense now. It runs no frame, which is left to
// execute().
std::string ScriptRunner::finger(const ScriptCommand& c, Vec2 at) {
  Input& in = world_.service<Input>();
  if (c.finger == 1) {
    if (c.kind == ScriptCommand::Up) return in.pointerUp(), "";
    // The pointer is moved first so that the press happens at the new place. A tap also presses
    // here, and execute() lifts it one frame later.
    in.pointerMove(at);
    if (c.kind != ScriptCommand::Move) in.pointerDown(at);
    return "";
  }
  // A reference, so the assignment at the end updates the stored state. It lets a second down, or
  // a move or up of a finger that is not down, be reported as a script error; finger 1 has no such
  // check.
  bool& down = down_[c.finger];
  const std::string name = "finger " + std::to_string(c.finger);
  if (c.kind == ScriptCommand::Down) {
    if (down) return name + " is down already";
    in.touchBegan(c.finger, at);
  } else if (!down) {
    return name + " is not down";
  } else if (c.kind == ScriptCommand::Move) {
    in.touchMoved(c.finger, at);
  } else {
    in.touchEnded(c.finger);
  }
  // Reached only after a valid step: true after a down or a move, false after an up.
  down = c.kind != ScriptCommand::Up;
  return "";
}

// Carries out one command and returns "" or the reason it failed. Commands that send input also
// run at least one frame. The loops that run several stop early once the world asks to quit.
std::string ScriptRunner::execute(const ScriptCommand& c) {
  Input& in = world_.service<Input>();
  std::string err;
  switch (c.kind) {
    case ScriptCommand::Nothing:
      break;
    case ScriptCommand::Wait: {
      if (world_.service<Focus>().paused()) {
        // The game clock stands still: the host's frames count the time instead.
        float dt = world_.time.deltaTime > 0 ? world_.time.deltaTime : 1.0f / 60;
        // Half a second at 1/60 s per frame makes 30 frames.
        long n = std::lround(c.seconds / dt);
        for (long i = 0; i < n && !world_.quitRequested(); ++i) frame();
        break;
      }
      // The small amount taken off keeps a clock that rounding left just short of the target from
      // costing one more frame. A wait of 0 runs no frame at all.
      double until = world_.time.time + c.seconds - 1e-9;
      while (world_.time.time < until && !world_.quitRequested()) frame();
      break;
    }
    case ScriptCommand::Frames:
      for (long i = 0; i < c.count && !world_.quitRequested(); ++i) frame();
      break;
    case ScriptCommand::Down:
    case ScriptCommand::Move:
    case ScriptCommand::Tap: {
      auto p = toScreen(c.a, err);
      if (!p) return err;
      // The reason is checked before the frame runs, so a refused command does not advance the
      // game.
      if (std::string why = finger(c, *p); !why.empty()) return why;
      frame();
      // Press and release are sent in different frames, so the game sees the finger down for a
      // whole frame. A tap takes two frames in all.
      if (c.kind == ScriptCommand::Tap) {
        in.pointerUp();
        frame();
      }
      break;
    }
    case ScriptCommand::Up:
      if (std::string why = finger(c, {}); !why.empty()) return why;
      frame();
      break;
    case ScriptCommand::Drag: {
      auto p1 = toScreen(c.a, err);
      if (!p1) return err;
      // The end point is fixed when the drag starts, even if its object moves.
      auto p2 = toScreen(c.b, err);
      if (!p2) return err;
      in.pointerMove(*p1);
      in.pointerDown(*p1);
      frame();
      // One move per frame; the frame time of the last frame sets how many frames S takes.
      float dt = world_.time.deltaTime > 0 ? world_.time.deltaTime : 1.0f / 60;
      // At least one step is made, so a drag of 0 seconds still reaches its end. With 0.5 s at
      // 1/60 s per frame, t goes from 1/30 to 1 in 30 moves, and the last one lands on the end
      // point. The finger stays down afterwards; the script lifts it with an up of its own.
      long steps = std::max(1L, std::lround(c.seconds / dt));
      for (long i = 1; i <= steps && !world_.quitRequested(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        in.pointerMove({p1->x + (p2->x - p1->x) * t, p1->y + (p2->y - p1->y) * t});
        frame();
      }
      break;
    }
    case ScriptCommand::KeyBack:
      in.backKey();
      frame();
      break;
    case ScriptCommand::Focus:
      if (c.count == 1) {
        world_.service<Focus>().regain();
      } else {
        world_.service<Focus>().lose();  // every finger is let go
        // down_ has to follow the lifted fingers, or the next "finger 2 down" would be refused as
        // down already.
        for (bool& down : down_) down = false;
      }
      frame();
      break;
    case ScriptCommand::ExpectLog:
      if (!world_.log.contains(c.text)) return "no log line \"" + c.text + "\"";
      break;
    case ScriptCommand::ExpectScene:
      if (world_.sceneName() != c.text)
        return "scene is \"" + world_.sceneName() + "\", not \"" + c.text + "\"";
      break;
    case ScriptCommand::ExpectState: {
      auto state = stateRegistry().dump();
      if (!state.contains(c.text)) return "no state \"" + c.text + "\"";
      // The value is read as JSON without exceptions, and text that is not JSON is compared as a
      // string. So 3 is a number, true a boolean and Main the string "Main"; to expect the string
      // "3", the script must write it with its quotes.
      auto want = nlohmann::json::parse(c.value, nullptr, false);
      if (want.is_discarded()) want = c.value;
      if (state[c.text] != want)
        return c.text + " is " + state[c.text].dump() + ", not " + want.dump();
      break;
    }
    case ScriptCommand::ExpectActive: {
      // Presence is judged by find() alone, so expect-inactive also holds for a name that no
      // object has.
      bool active = world_.find(c.text) != nullptr;
      if (active != (c.count == 1))
        return "object \"" + c.text + "\" is " + (active ? "active" : "not active");
      break;
    }
    case ScriptCommand::ExpectPosition: {
      Object* o = world_.find(c.text);
      if (!o) return "no active object \"" + c.text + "\"";
      Vec3 p = o->position();
      // The axes are compared separately, z is ignored, and a difference equal to the tolerance
      // still passes.
      if (std::abs(p.x - c.a.value.x) > c.tolerance || std::abs(p.y - c.a.value.y) > c.tolerance)
        return "object \"" + c.text + "\" is at " + std::to_string(p.x) + "," + std::to_string(p.y);
      break;
    }
    case ScriptCommand::Dump: {
      // An indent of -1 puts the whole dump on one line for standard output; 1 spreads it over
      // indented lines for a file.
      std::string text = dumpWorld(world_).dump(c.text == "-" ? -1 : 1);
      if (c.text == "-") {
        std::cout << text << std::endl;
        // std::endl has flushed the stream by now, so a failed write shows in its state.
        if (!std::cout) return "dump not written: standard output cannot be written";
      } else if (std::string why = writeFile(c.text, text + '\n'); !why.empty()) {
        return "dump not written: " + c.text + ": " + why;
      }
      break;
    }
    case ScriptCommand::Screenshot:
      // A runner built without a screenshot function reports the same failure as one whose
      // function returns false.
      if (!screenshot_ || !screenshot_(c.text)) return "screenshot not saved: " + c.text;
      break;
  }
  return "";
}

// Returns 0 when the script ends and 1 at the first failure, with the line number in `error`.
// Blank lines and comments count towards that number. A line is parsed only when its turn comes,
// so the commands before a wrong line have already been carried out.
int ScriptRunner::run(std::istream& in, std::string& error) {
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::string err;
    auto cmd = parseScriptLine(line, err);
    if (!cmd) {
      error = "line " + std::to_string(n) + ": " + err;
      return 1;
    }
    err = execute(*cmd);
    if (!err.empty()) {
      error = "line " + std::to_string(n) + ": " + err;
      return 1;
    }
    // A game that quits ends the script as a success, and the remaining lines, expectations
    // included, are not read.
    if (world_.quitRequested()) return 0;
  }
  return 0;
}

}  // namespace plat
