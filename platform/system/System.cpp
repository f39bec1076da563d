#include "platform/system/System.h"

namespace plat {

// Placeholder bodies until the system layer lands.
bool System::openURL(const std::string& url) {
  lastOpenedURL = url;
  return true;
}
bool System::networkReachable() {
  return !offline;
}
void System::quit() {
  World::current().requestQuit();
}
void System::setCursorVisible(bool) {}

}  // namespace plat
