/*
 * Turns the command line into an Options value and holds the help text that describes it.
 * parseOptions() goes through the arguments once from left to right, and the first one it cannot
 * accept ends the parse with a reason in `error`. Numbers are checked for form and range here, so
 * later code can use them as they are. Whether options make sense together is not judged here:
 * openDevices(), for one, ignores --audio-out unless the run is headless.
 */
#include "platform/host/Options.h"

#include <cerrno>
#include <cstdlib>

namespace plat {

namespace {
// Accepts a string only if strtol reads it to its end: "12" passes, "12x" stops at the x and
// fails. strtol reports overflow through errno and leaves it alone on success, so errno is cleared
// first.
bool toLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(s.c_str(), &end, 10);
  return *end == '\0' && errno == 0;
}
}  // namespace

// Nothing ties this text to parseOptions(): a new option, default or range has to be changed in
// both places.
std::string usage() {
  return "usage: trukko [options]\n"
         "  --headless        no window and no sound device; fixed frame time\n"
         "  --fps N           headless frame rate (default 60)\n"
         "  --frames N        quit after N frames\n"
         "  --script FILE     run an input script (- reads standard input)\n"
         "  --scene NAME      start in scene NAME instead of Main\n"
         "  --size WxH        picture size (headless, default 960x640) or window size\n"
         "  --assets DIR      read scenes, images, sounds and fonts from DIR\n"
         "  --autoplay        the game plays itself (demo mode)\n"
         "  --monkey N        N random input events (--seed picks them), then the autoplay\n"
         "                    must finish the scene; exit 1 when it cannot\n"
         "  --monkey-stay     the monkey never presses next, home or back: it stays in\n"
         "                    its scene\n"
         "  --log FILE        write the log to FILE instead of the data folder's\n"
         "                    trukko.log, kept alike (the run before as FILE.1, 4 MB at\n"
         "                    most; - : every log line to standard error)\n"
         "  --data-dir DIR    keep stored preferences in DIR\n"
         "  --no-storage      keep stored preferences in memory only (nothing is saved)\n"
         "  --audio-out FILE  headless: render the sound mix into FILE (WAV, 44.1 kHz\n"
         "                    stereo), one frame's worth of sound per frame\n"
         "  --seed N          seed the random generator\n"
         "  --offline         act as if there were no network\n"
         "  --ad-fill F       test ad fill rate from 0 to 1 (default 1)\n"
         "  --help            show this help\n"
         "  --version         show the version\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves `i` past it, so that the loop does
    // not read it as an option. Whatever follows is taken, even if it begins with dashes:
    // "--script --headless" names a script called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--monkey-stay") {
      o.monkeyStay = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--no-storage") {
      o.noStorage = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // The comma operator sets the reason first and then returns nullopt; the other checks below
      // use the same form.
      if (!toLong(v, n) || n < 0) return error = "--frames needs a whole number >= 0", std::nullopt;
      o.frames = n;
    } else if (a == "--monkey") {
      if (!value(v)) return std::nullopt;
      if (!toLong(v, n) || n < 0 || n > 1000000000)
        return error = "--monkey needs a whole number from 0 to 1000000000", std::nullopt;
      o.monkey = n;
    } else if (a == "--fps") {
      if (!value(v)) return std::nullopt;
      // Zero has to be refused, because HeadlessHost divides by this number.
      if (!toLong(v, n) || n < 1 || n > 1000)
        return error = "--fps needs a whole number from 1 to 1000", std::nullopt;
      o.fps = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!toLong(v, n) || n < 0) return error = "--seed needs a whole number >= 0", std::nullopt;
      // Negative numbers were turned away above, so the conversion to unsigned keeps the value.
      o.seed = static_cast<unsigned long long>(n);
    } else if (a == "--ad-fill") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      float f = std::strtof(v.c_str(), &end);
      // The range test is written as a negated "inside" so that it also refuses "nan", which
      // strtof accepts and which fails every comparison.
      if (v.empty() || *end != '\0' || !(f >= 0 && f <= 1))
        return error = "--ad-fill needs a number from 0 to 1", std::nullopt;
      o.adFill = f;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--audio-out") {
      if (!value(o.audioOut)) return std::nullopt;
    } else if (a == "--log") {
      if (!value(o.logFile)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--assets") {
      if (!value(o.assetDir)) return std::nullopt;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      long w = 0, h = 0;
      size_t x = v.find('x');
      // Splits at the first x: "960x640" gives "960" and "640". In "960x640x2" the second half is
      // "640x2", which toLong() refuses, as it does the empty half of "x640".
      if (x == std::string::npos || !toLong(v.substr(0, x), w) || !toLong(v.substr(x + 1), h) ||
          w < 16 || h < 16 || w > 8192 || h > 8192)
        return error = "--size needs WxH, each from 16 to 8192", std::nullopt;
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // An option given twice is no error; the later value has replaced the earlier one.
  return o;
}

}  // namespace plat
