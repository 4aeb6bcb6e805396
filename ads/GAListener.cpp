/*
 * Sends EventID with the value 0, or nothing without an analytics service.
 */
#include "ads/GAListener.h"

#include "platform/services/AnalyticsService.h"

void GAListener::Trigger() {
  if (auto* analytics = gm::AnalyticsService::instance()) analytics->designEvent(EventID, 0.0f);
}
