/*
 * Judges reachability from local state alone, without sending anything: interfaces with a default
 * route in the kernel's IPv4 table are matched by name against those that are up, and one match is
 * enough.
 */
#include "platform/system/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace plat {

std::set<std::string> defaultRouteInterfaces(const std::string& text) {
  constexpr unsigned long kRouteUp = 0x1;
  std::set<std::string> out;
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);  // column titles
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string iface, dest, gateway, flags, refCnt, use, metric, mask;
    // A row with fewer than eight columns is skipped and the parse goes on.
    if (!(row >> iface >> dest >> gateway >> flags >> refCnt >> use >> metric >> mask)) continue;
    unsigned long f = 0;
    try {
      // Flags are hexadecimal: 0003 has bit 0x1 set, so that route is up. Text that is no number
      // makes stoul throw, which drops the row.
      f = std::stoul(flags, nullptr, 16);
    } catch (...) {
      continue;
    }
    if (dest == "00000000" && mask == "00000000" && (f & kRouteUp)) out.insert(iface);
  }
  return out;
}

std::set<std::string> upInterfaces() {
  std::set<std::string> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  // An interface can be listed once per address; the set merges the repeats.
  for (ifaddrs* a = list; a; a = a->ifa_next)
    if ((a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK)) out.insert(a->ifa_name);
  freeifaddrs(list);
  return out;
}

bool machineReachable() {
  std::ifstream file("/proc/net/route");
  // A file that cannot be opened reads as empty text, so there are no routes and the answer is
  // false.
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::set<std::string> up = upInterfaces();
  for (const std::string& iface : defaultRouteInterfaces(text))
    if (up.count(iface)) return true;
  return false;
}

}  // namespace plat
