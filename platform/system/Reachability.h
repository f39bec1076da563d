#pragma once
#include <set>
#include <string>

namespace plat {

// Network reachability as the machine shows it: an interface other than loopback is up and
// a default route leaves through one of them.

// Interfaces named in /proc/net/route text that carry an active default route (destination
// and mask 00000000, flag RTF_UP).
std::set<std::string> defaultRouteInterfaces(const std::string& procNetRoute);
// Names of the interfaces that are up, loopback excluded.
std::set<std::string> upInterfaces();
// Both of the above on this machine.
bool machineReachable();

}  // namespace plat
