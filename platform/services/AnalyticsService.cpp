/*
 * Keeps the one shared analytics service in a function-local static, from which callers borrow a
 * raw pointer without owning it.
 */
#include "platform/services/AnalyticsService.h"

namespace gm {
namespace {
std::shared_ptr<AnalyticsService>& installed() {
  static std::shared_ptr<AnalyticsService> service;
  return service;
}
}  // namespace

AnalyticsService* AnalyticsService::instance() { return installed().get(); }
void AnalyticsService::install(std::shared_ptr<AnalyticsService> service) { installed() = std::move(service); }

}  // namespace gm
