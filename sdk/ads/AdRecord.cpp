/*
 * Keeps an append-only list of ad events, so list order is call order, and turns it into JSON on
 * request. Find returns copies, which later additions do not affect.
 */
#include "sdk/ads/AdRecord.h"

#include "engine/core/Services.h"
#include "engine/time/Clock.h"

namespace sdk {

nlohmann::json AdEvent::ToJson() const {
  nlohmann::json out{{"frame", frame}, {"source", source}, {"call", call}};
  // Parameters are merged in beside the fixed fields, so one named "frame", "source" or "call"
  // would replace that field.
  out.update(parameters);
  return out;
}

void AdRecord::Add(std::string_view source, std::string_view call, nlohmann::json parameters) {
  engine::Clock* clock = engine::CurrentServices().clock;
  // A null would make the later update() throw; without a clock the frame is 0.
  if (parameters.is_null()) parameters = nlohmann::json::object();
  events_.push_back({clock ? clock->FrameCount() : 0, std::string(source), std::string(call), std::move(parameters)});
}

std::vector<AdEvent> AdRecord::Find(std::string_view source, std::string_view call) const {
  std::vector<AdEvent> found;
  for (const AdEvent& e : events_)
    if (e.source == source && e.call == call) found.push_back(e);
  return found;
}

nlohmann::json AdRecord::EventsJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const AdEvent& e : events_) out.push_back(e.ToJson());
  return out;
}

}  // namespace sdk
