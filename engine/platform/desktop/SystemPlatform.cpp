/*
 * Turns SDL's link result into a bool with a logged error, and reports a network only when an
 * interface is up and a default route exists.
 */
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

// The desktop's services: links go to the desktop's handler, reachability comes from the system's
// interfaces and routes.

namespace engine {

bool SystemPlatform::HandOver(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Cannot open the link " + url + ": " + SDL_GetError());
  return false;
}

namespace {
bool HasDefaultRoute() {
  // If the file cannot be opened, both reads fail and the answer is false.
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    fields >> iface >> destination;
    // A destination of all zeros marks the default route; routes to local subnets alone do not
    // count.
    if (iface != "lo" && destination == "00000000") return true;
  }
  return false;
}

bool HasUpInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a; a = a->ifa_next)
    if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
  // getifaddrs allocates the list, so the loop runs through without an early return to reach this.
  freeifaddrs(list);
  return up;
}
}  // namespace

bool SystemHasNetwork() {
  return HasUpInterface() && HasDefaultRoute();
}

}  // namespace engine
