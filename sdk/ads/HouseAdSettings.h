#pragma once

namespace sdk {

// How the house network behaves; tests and the automation interface change these while it runs.
struct HouseAdSettings {
  // Real seconds from a load (or a consent request) to its answer.
  float latency = 0.5f;
  // Every load answered from now on fails, as if the network had no ad to give.
  bool failLoads = false;
  // Every consent request answered from now on fails.
  bool failConsent = false;
  // The countdown before a full-screen ad shows its close button.
  float closeButtonDelay = 3;
  // A full-screen ad that nobody closes closes itself after this many real seconds, so a run that
  // never taps the close button (a headless script, a child who does not see it) goes on; 0 keeps
  // it up until it is closed.
  float autoCloseAfter = 6;
};

}  // namespace sdk
