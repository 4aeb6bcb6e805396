#include "ads/UserConsentManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"

namespace {

void setActive(const gm::Ref<gm::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void UserConsentManager::onFirstFrame() {
  // Starting the services sends nothing: no advert is asked for and no event
  // goes out until the player has answered.
  if (auto* analytics = gm::AnalyticsService::instance()) analytics->start();
  if (auto* ads = gm::AdService::instance()) ads->registerTestDevice(admobTestDeviceID);
  if (!inStartScene()) {
    setActive(Background, false);
    setActive(PrivacyButton, true);
    return;
  }
  if (gm::PreferenceStore::getInt(kTermsShownKey) == 0) {
    setActive(TermsPanel, true);
    return;
  }
  userConsent = gm::PreferenceStore::getInt(kUserConsentKey) != 0;
  logConsent();
  if (auto* ads = gm::AdService::instance()) ads->start(userConsent);
  setActive(LoadingSign, true);  // the wait would otherwise look like a hang
  invoke([this] { LoadNextScene(); }, kStoredAnswerDelay);
}

void UserConsentManager::onDisable() { stopAllTasks(); }

void UserConsentManager::LoadNextScene() {
  gm::SceneManager& scenes = engine().scenes();
  // Scenes follow build order, so the start scene, index 0, opens index 1.
  scenes.loadScene(scenes.activeScene().buildIndex() + 1);
}

bool UserConsentManager::inStartScene() {
  const gm::SceneManager& scenes = engine().scenes();
  return scenes.hasActiveScene() && engine().scenes().activeScene().buildIndex() == 0;
}

void UserConsentManager::answer(bool consent) {
  gm::PreferenceStore::setInt(kUserConsentKey, consent ? 1 : 0);
  gm::PreferenceStore::setInt(kTermsShownKey, 1);
  userConsent = consent;
  logConsent();
  if (auto* ads = gm::AdService::instance()) ads->start(userConsent);
  setActive(TermsPanel, false);
  // A second tap before the scene changes must not queue a second load.
  if (inStartScene() && !hasPendingInvokes()) {
    setActive(LoadingSign, true);
    invoke([this] { LoadNextScene(); }, kNewAnswerDelay);
  }
}

void UserConsentManager::logConsent() const {
  gm::Log::debug(std::string("User consent: ") + (userConsent ? "true" : "false"));
}
