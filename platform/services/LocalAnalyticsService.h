#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace gm {

// Records design events and, when given a file, appends one line per event to it.
class LocalAnalyticsService : public AnalyticsService {
 public:
  struct DesignEvent {
    std::string name;
    float value;
    friend bool operator==(const DesignEvent&, const DesignEvent&) = default;
  };

  explicit LocalAnalyticsService(std::filesystem::path logFile = {}) : logFile_(std::move(logFile)) {}

  void start() override { started_ = true; }
  void designEvent(const std::string& name, float value) override;

  bool started() const { return started_; }
  const std::vector<DesignEvent>& events() const { return events_; }

 private:
  std::filesystem::path logFile_;
  bool started_ = false;
  std::vector<DesignEvent> events_;
};

}  // namespace gm
