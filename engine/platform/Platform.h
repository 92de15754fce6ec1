#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The operating system's services the game uses. The window build opens links in the browser
// (the desktop's or the page's own; platform/desktop and platform/web are the two backends);
// a headless run only records them, so tests never start a browser.
class Platform {
 public:
  virtual ~Platform() = default;

  // Opens a web or store address. Only http(s) and market-style addresses are passed on, and never
  // through a shell; anything else is refused with an error line. True when it was handed over.
  bool OpenLink(const std::string& url);
  // Whether any network connection is up, from the system's interfaces and routes (no traffic);
  // `SetNetworkOverride` (command line, automation) takes its place.
  bool IsNetworkReachable() const;
  void SetNetworkOverride(std::optional<bool> reachable) { networkOverride_ = reachable; }
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Phones turn the screen to landscape; a desktop window has nothing to do.
  void RequestLandscape() {}

  const std::vector<std::string>& OpenedLinks() const { return openedLinks_; }

 protected:
  virtual bool HandOver(const std::string& url) = 0;

 private:
  std::optional<bool> networkOverride_;
  bool quitRequested_ = false;
  std::vector<std::string> openedLinks_;
};

// Opens links with the system's handler: the desktop's, or a new tab of the page's browser.
class SystemPlatform : public Platform {
 protected:
  bool HandOver(const std::string& url) override;
};

// Records links without opening them (headless runs and tests).
class RecordingPlatform : public Platform {
 protected:
  bool HandOver(const std::string&) override { return true; }
};

// True when the address is one the game may open: http, https or market, with no spaces or controls.
bool IsOpenableLink(const std::string& url);
// On the desktop from /proc/net/route and the interfaces: a non-loopback interface that is up with
// a route. In a browser page, whether the browser is online.
bool SystemHasNetwork();

Platform& GamePlatform();

}  // namespace engine
