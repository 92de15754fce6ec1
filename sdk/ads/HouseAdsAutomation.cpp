/*
 * Registers the "ads" report and the commands that change house ad settings or close an ad. Each
 * handler looks up HouseAds::Current() when it runs, so registration can come before any HouseAds
 * exists and the commands follow whichever is current. Setting commands share one wrapper that
 * checks the argument, parses it straight into the live settings and answers with all of them.
 * Problems come back as JSON with an "error" key.
 */
#include "sdk/ads/HouseAdsAutomation.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/AutomationHooks.h"
#include "sdk/ads/HouseAds.h"

namespace sdk {

namespace {
using nlohmann::json;
using Args = std::vector<std::string>;

json NoNetwork() {
  return {{"error", "no ad network runs in this scene"}};
}

// Seconds as a person wrote them (0.1, not the float's 0.10000000149).
double Seconds(float seconds) {
  // Widening to double before rounding is what gives the short form: 0.1f times 1000 rounds to
  // 100, and 100 / 1000 is 0.1. Anything under half a millisecond reports as 0.
  return std::round(static_cast<double>(seconds) * 1000) / 1000;
}

json SettingsReport(const HouseAdSettings& s) {
  return {{"adSettings",
           {{"fail", s.failLoads},
            {"consentFail", s.failConsent},
            {"latency", Seconds(s.latency)},
            {"closeButtonDelay", Seconds(s.closeButtonDelay)},
            {"closeAfter", Seconds(s.autoCloseAfter)}}}};
}

// A command that changes one setting from its single argument.
template <class Parse>
engine::AutomationCommand SettingCommand(Parse parse) {
  // `parse` returns an empty string on success and otherwise the error text. It must leave the
  // setting untouched when it fails, as both parsers below do.
  return [parse](const Args& args) -> json {
    HouseAds* ads = HouseAds::Current();
    if (!ads) return NoNetwork();
    if (args.size() != 1) return {{"error", "expected one argument"}};
    if (std::string error = parse(args[0], ads->Settings()); !error.empty()) return {{"error", error}};
    return SettingsReport(ads->Settings());
  };
}

// The match is exact, so "On" or "1" is refused.
std::string ParseSwitch(const std::string& word, bool& value) {
  if (word != "on" && word != "off") return "expected on or off";
  value = word == "on";
  return {};
}

std::string ParseSeconds(const std::string& word, float& value) {
  float seconds = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
  // The end check refuses trailing text such as "2s", which from_chars would read as 2. It also
  // accepts "inf" and "nan" as numbers, hence the finite test. An empty word fails with an error
  // code.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0)
    return "expected seconds, 0 or more: " + word;
  value = seconds;
  return {};
}
}  // namespace

void RegisterHouseAdsAutomation() {
  engine::RegisterAutomationReport("ads", []() -> json {
    HouseAds* ads = HouseAds::Current();
    // With no ads running the report still has "initialized" and "events", so a script can read
    // those two at any time.
    return ads ? ads->Report() : json{{"initialized", false}, {"events", json::array()}};
  });
  engine::RegisterAutomationCommand(
      "ads-fail", SettingCommand([](const std::string& w, HouseAdSettings& s) { return ParseSwitch(w, s.failLoads); }));
  engine::RegisterAutomationCommand("ads-consent-fail", SettingCommand([](const std::string& w, HouseAdSettings& s) {
                                      return ParseSwitch(w, s.failConsent);
                                    }));
  engine::RegisterAutomationCommand("ads-latency", SettingCommand([](const std::string& w, HouseAdSettings& s) {
                                      return ParseSeconds(w, s.latency);
                                    }));
  // 0 is accepted and turns the automatic close off.
  engine::RegisterAutomationCommand("ads-close-after", SettingCommand([](const std::string& w, HouseAdSettings& s) {
                                      return ParseSeconds(w, s.autoCloseAfter);
                                    }));
  engine::RegisterAutomationCommand("ads-close", [](const Args& args) -> json {
    HouseAds* ads = HouseAds::Current();
    if (!ads) return NoNetwork();
    if (!args.empty()) return {{"error", "ads-close takes no argument"}};
    // The reward and closed handlers run inside this call, before the answer is returned. "closed"
    // is false when no ad was showing.
    return {{"closed", ads->CloseFullScreenAd()}};
  });
}

}  // namespace sdk
