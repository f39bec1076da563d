#pragma once
#include <string>

#include "platform/core/World.h"

namespace plat {

// Machine services the game asks for.
class System : public Service {
 public:
  // Opens a URL with the system's handler (never through a shell); a URL nothing can open
  // is logged and ignored. Returns whether it was handed over.
  bool openURL(const std::string& url);
  // A non-loopback interface is up and there is a default route (false with --offline).
  bool networkReachable();
  bool offline = false;
  // Ends the application after this frame.
  void quit();
  void setCursorVisible(bool visible);
  // The last URL handed over (shown in the dump).
  std::string lastOpenedURL;
};

inline System& systemServices() {
  return World::current().service<System>();
}

}  // namespace plat
