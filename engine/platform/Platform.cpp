/*
 * Lets an address through only after checking it, records it, then passes it to the backend's
 * HandOver; reachability comes from the override when one is set.
 */
#include "engine/platform/Platform.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace engine {

bool IsOpenableLink(const std::string& url) {
  static const char* schemes[] = {"https://", "http://", "market://"};
  bool schemeOk = std::any_of(std::begin(schemes), std::end(schemes), [&](const char* s) { return url.rfind(s, 0) == 0; });
  bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 127; });
  return schemeOk && clean && url.size() < 2048;
}

bool Platform::OpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) {
    Log::Error("Refused to open the link \"" + url + "\"");
    return false;
  }
  // Recorded before the hand-over, so a link the backend fails to open is still listed.
  openedLinks_.push_back(url);
  return HandOver(url);
}

bool Platform::IsNetworkReachable() const { return networkOverride_.value_or(SystemHasNetwork()); }

Platform& GamePlatform() { return *CurrentServices().platform; }

}  // namespace engine
