/*
 * Opens links through SDL after checking their form, and judges from the system's interfaces and
 * routing table whether there is a network.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace engine {

bool IsOpenableLink(const std::string& url) {
  static const char* schemes[] = {"https://", "http://", "market://"};
  bool schemeOk = std::any_of(std::begin(schemes), std::end(schemes), [&](const char* s) { return url.rfind(s, 0) == 0; });
  // The cast matters where char is signed: bytes of 128 and above would turn negative and be
  // refused as if they were control characters.
  bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
  return schemeOk && clean && url.size() < 2048;
}

bool Platform::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Error("Refused to open the link \"" + url + "\"");
    return false;
  }
  // Recorded before the hand-over, so the list also holds links that the system then failed to
  // open.
  openedLinks_.push_back(url);
  return HandOver(url);
}

bool Platform::IsNetworkReachable() const { return networkOverride_.value_or(SystemHasNetwork()); }

bool SystemPlatform::HandOver(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::Error("Cannot open the link " + url + ": " + SDL_GetError());
  return false;
}

namespace {
bool HasDefaultRoute() {
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // header
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    fields >> iface >> destination;
    // An all-zero destination marks the default route in this table. If the file cannot be opened,
    // the loop never runs and the answer is false.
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
  freeifaddrs(list);
  return up;
}
}  // namespace

// Both are needed: an interface can be up while no default route leads out of the local network.
bool SystemHasNetwork() { return HasUpInterface() && HasDefaultRoute(); }

Platform& GamePlatform() { return *CurrentServices().platform; }

}  // namespace engine
