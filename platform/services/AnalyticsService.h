#pragma once
#include <memory>
#include <string>

namespace gm {

// Design events. When switched off there is no instance and nothing is sent.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void start() = 0;
  virtual void designEvent(const std::string& name, float value) = 0;

  static AnalyticsService* instance();
  static bool exists() { return instance() != nullptr; }
  static void install(std::shared_ptr<AnalyticsService> service);
  static void switchOff() { install(nullptr); }
};

}  // namespace gm
