/*
 * Keeps the one installed service in a function-local static that starts empty, so instance
 * returns null until install.
 */
#include "platform/services/AdService.h"

namespace gm {
namespace {
std::shared_ptr<AdService>& installed() {
  static std::shared_ptr<AdService> service;
  return service;
}
}  // namespace

AdService* AdService::instance() { return installed().get(); }
void AdService::install(std::shared_ptr<AdService> service) { installed() = std::move(service); }

}  // namespace gm
