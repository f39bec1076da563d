#pragma once
#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/view/Screen.h"

namespace plat {

// Machine services the game asks for.
class System : public Service {
 public:
  // Opens a URL with the system's handler (SDL_OpenURL: the URL goes verbatim as one argument,
  // never through a shell) and logs "system: open URL " + url. A URL nothing can open (no
  // handler for its scheme) is logged and ignored. With `launchBrowser` off (headless runs)
  // it is only recorded and logged. Returns whether it was handed over (or recorded).
  bool openURL(const std::string& url);
  bool launchBrowser = true;
  // Hands a URL to the system; SDL_OpenURL unless a test puts its own here. Returns "" or why
  // it failed.
  std::function<std::string(const std::string&)> launcher;
  // The last URL handed over (shown in the dump as "System.lastOpenedURL").
  std::string lastOpenedURL;

  // A non-loopback interface is up and there is a default route (false with `offline`).
  bool networkReachable();
  bool offline = false;
  // Asks the machine; machineReachable unless a test puts its own here.
  std::function<bool()> reachability;

  // Ends the application after this frame.
  void quit();
  // Shows or hides the mouse cursor (the window host applies Input::cursorVisible).
  void setCursorVisible(bool visible);
  // Records the orientation the game asks for in Screen (a desktop window does not turn).
  void setOrientation(Orientation o);
};

// The current World's machine services: made on first use, they live as long as the World.
inline System& systemServices() {
  return World::current().service<System>();
}

}  // namespace plat
