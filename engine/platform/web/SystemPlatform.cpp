#include <emscripten.h>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

// A browser page's services: links open in a new tab that cannot reach back into the game's page,
// reachability is the browser's own online state.

namespace engine {

namespace {
// A new tab may be refused by the browser's popup blocker: the page then offers the link itself
// (the shell's link bar), so the grown-up who passed the check still gets there with one more tap.
EM_JS(int, OpenInNewTab, (const char* url), {
  const address = UTF8ToString(url);
  const tab = window.open(address, "_blank");
  if (tab) {
    tab.opener = null;
    return 1;
  }
  if (Module.offerLink) Module.offerLink(address);
  return 0;
});

EM_JS(int, BrowserOnline, (), { return navigator.onLine ? 1 : 0; });
}  // namespace

bool SystemPlatform::HandOver(const std::string& url) {
  if (OpenInNewTab(url.c_str())) return true;
  Log::Warn("The browser kept the link " + url + " from opening a tab; the page offers it instead");
  return true;
}

bool SystemHasNetwork() {
  return BrowserOnline() != 0;
}

}  // namespace engine
