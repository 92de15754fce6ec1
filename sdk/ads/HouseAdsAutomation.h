#pragma once

namespace sdk {

// Adds the "ads" report and the commands that steer the house network to the automation interface:
// ads-fail on|off, ads-consent-fail on|off, ads-latency SECONDS, ads-close-after SECONDS (0: never),
// ads-close. Each answers one JSON object.
void RegisterHouseAdsAutomation();

}  // namespace sdk
