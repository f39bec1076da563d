#include "platform/system/System.h"

#include <SDL.h>

#include <cctype>

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <nlohmann/json.hpp>
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/system/Reachability.h"

namespace plat {

namespace {

// "scheme:..." with a scheme of a letter followed by letters, digits, '+', '-' or '.'.
bool hasScheme(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return false;
  for (size_t i = 1; i < colon; ++i) {
    unsigned char c = url[i];
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Whether the desktop has a handler for the URL's scheme. SDL hands every URL to the
// desktop's opener and reports success whatever the opener then does, so a scheme nobody
// handles (a store's "market:" on a computer) would vanish without a word. On Linux the
// desktop's own table answers (xdg-mime); web addresses, and every URL elsewhere, count as
// handled.
bool desktopHandles(const std::string& url) {
  std::string scheme = url.substr(0, url.find(':'));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "http" || scheme == "https") return true;
#if defined(__linux__) && !defined(__ANDROID__)
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::string mime = "x-scheme-handler/" + scheme;
  char* argv[] = {const_cast<char*>("xdg-mime"), const_cast<char*>("query"),
                  const_cast<char*>("default"), mime.data(), nullptr};
  pid_t pid = 0;
  bool spawned = posix_spawnp(&pid, "xdg-mime", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string answer;
  char buf[256];
  for (ssize_t n; spawned && (n = read(out[0], buf, sizeof buf)) > 0;) answer.append(buf, n);
  close(out[0]);
  int status = 0;
  if (spawned) waitpid(pid, &status, 0);
  return spawned && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         answer.find_first_not_of(" \t\r\n") != std::string::npos;
#else
  return true;
#endif
}

std::string sdlOpenURL(const std::string& url) {
  if (!desktopHandles(url)) return "no handler for " + url.substr(0, url.find(':') + 1);
  if (SDL_OpenURL(url.c_str()) == 0) return "";
  return SDL_GetError();
}

const bool registered = [] {
  stateRegistry().add("System.lastOpenedURL", [] {
    System* s = World::exists() ? World::current().findService<System>() : nullptr;
    return nlohmann::json(s ? s->lastOpenedURL : "");
  });
  return true;
}();

}  // namespace

bool System::openURL(const std::string& url) {
  Log& log = world().log;
  if (!hasScheme(url)) {
    log.warn("system: cannot open URL \"" + url + "\"");
    return false;
  }
  if (!launchBrowser) {
    lastOpenedURL = url;
    log.write("system: open URL " + url);
    return true;
  }
  std::string error = launcher ? launcher(url) : sdlOpenURL(url);
  if (!error.empty()) {
    log.warn("system: cannot open URL " + url + " (" + error + ")");
    return false;
  }
  lastOpenedURL = url;
  log.write("system: open URL " + url);
  return true;
}

bool System::networkReachable() {
  return !offline && (reachability ? reachability() : machineReachable());
}

void System::quit() {
  world().requestQuit();
}

void System::setCursorVisible(bool visible) {
  world().service<Input>().cursorVisible = visible;
}

void System::setOrientation(Orientation o) {
  world().service<Screen>().orientation = o;
}

}  // namespace plat
