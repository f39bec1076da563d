#include "platform/system/System.h"

#include <SDL.h>

#include <cctype>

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

std::string sdlOpenURL(const std::string& url) {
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
    log.write("system: cannot open URL \"" + url + "\"");
    return false;
  }
  if (!launchBrowser) {
    lastOpenedURL = url;
    log.write("system: open URL " + url);
    return true;
  }
  std::string error = launcher ? launcher(url) : sdlOpenURL(url);
  if (!error.empty()) {
    log.write("system: cannot open URL " + url + " (" + error + ")");
    return false;
  }
  lastOpenedURL = url;
  return true;
}

bool System::networkReachable() {
  return !offline && machineReachable();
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
