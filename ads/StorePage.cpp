/*
 * Tries the store app's address first; the web address is used only if that fails.
 */
#include "ads/StorePage.h"

#include "platform/system/System.h"

bool openStorePage(const std::string& id) {
  auto& system = plat::systemServices();
  return system.openURL("market://details?id=" + id) ||
         system.openURL("https://play.google.com/store/apps/details?id=" + id);
}
