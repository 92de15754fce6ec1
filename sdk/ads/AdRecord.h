#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// One thing that happened between the game's ad manager and the ad network.
struct AdEvent {
  uint64_t frame = 0;
  std::string source;  // "manager": an operation of the game's ad manager; "sdk": a call to the network
  std::string call;
  nlohmann::json parameters = nlohmann::json::object();

  nlohmann::json ToJson() const;
};

// Every manager operation and network call of a run, in order, for tests and the automation
// interface.
class AdRecord {
 public:
  static constexpr std::string_view kManager = "manager";
  static constexpr std::string_view kSdk = "sdk";

  // Stamped with the game clock's frame.
  void Add(std::string_view source, std::string_view call, nlohmann::json parameters = nlohmann::json::object());
  const std::vector<AdEvent>& Events() const { return events_; }
  // The events of one source with that call, in order.
  std::vector<AdEvent> Find(std::string_view source, std::string_view call) const;
  nlohmann::json EventsJson() const;

 private:
  std::vector<AdEvent> events_;
};

}  // namespace sdk
