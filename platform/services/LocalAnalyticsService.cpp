#include "platform/services/LocalAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace gm {

void LocalAnalyticsService::designEvent(const std::string& name, float value) {
  events_.push_back(DesignEvent{name, value});
  if (logFile_.empty()) return;
  // One JSON object per line, so an event name cannot break the file's format.
  std::ofstream out(logFile_, std::ios::app);
  out << nlohmann::json{{"event", name}, {"value", value}, {"started", started_}}.dump(
             -1, ' ', false, nlohmann::json::error_handler_t::replace)
      << '\n';
}

}  // namespace gm
