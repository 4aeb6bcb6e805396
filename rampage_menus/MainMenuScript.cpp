/*
 * Runs the main menu: it connects the buttons to listeners, starts two timed background tasks and
 * watches the back key. Most listeners take the sender only to match the event's signature and
 * pass on to a plain method that does the work. Clicks and the roar both go through
 * MainCameraAudio. The static mail and address strings are filled from the settings when the menu
 * is created, and mMailMessenger reads some of them when it composes a mail.
 */
#include "rampage_menus/MainMenuScript.h"

#include <array>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Application.h"
#include "rampage_menus/MainCameraAudio.h"
#include "platform/services/Settings.h"
#include "platform/tasks/Waits.h"
#include "rampage/DialogButton.h"

namespace rampage {

namespace {

constexpr float kFightDelaySeconds = 7.0f;  // scaled time after the scene starts
// Both delays start on the same frame, so the roar comes one second after the fight begins.
constexpr float kRoarDelaySeconds = 8.0f;

// After the first, each clip follows the one before it.
constexpr std::array<const char*, 10> kFightSequence{
    "Attack",        "Attack Boxing", "Attack Combo In Place", "Jump",       "Fight Idle 01",
    "Fight Idle 01", "Fight Idle 01", "Fight Idle 01",         "Fight Idle", "Fight Idle 01"};

}  // namespace

// These three stay empty until loadSettings has run, so anything that reads them has to come after
// it.
std::string MainMenuScript::EMAIL_ID;
std::string MainMenuScript::MORE_APPS_URL;
std::string MainMenuScript::PACKAGE_NAME;
const std::string MainMenuScript::EMAIL_SUBJECT = "Gravmoor";
const std::string MainMenuScript::EMAIL_VERSION = "1.0.6";

// Copies the values instead of keeping a reference, so later changes to the settings show only
// after another call.
void MainMenuScript::loadSettings() {
  const gm::Settings& settings = gm::Settings::current();
  EMAIL_ID = settings.supportMail;
  MORE_APPS_URL = settings.moreAppsUrl;
  PACKAGE_NAME = settings.packageName;
}

void MainMenuScript::onCreate() {
  loadSettings();
  gm::PreferenceStore::setInt("Fail_ads", 0);
  gm::PreferenceStore::save();
}

void MainMenuScript::onFirstFrame() {
  startTask(menuAnimation());
  startTask(roar());
  subscribe(playButton, &MainMenuScript::PlayButton_OnClickListener);
  subscribe(feedbackButton, &MainMenuScript::FeedbackButton_OnClickListener);
  subscribe(moreappsButton, &MainMenuScript::MoreButton_OnClickListener);
  subscribe(exitDialogYesButton, &MainMenuScript::Exit_YesButton_OnClickListener);
  subscribe(exitDialogNoButton, &MainMenuScript::Exit_NoButton_OnClickListener);
}

void MainMenuScript::onFrame() {
  // On other platforms the back key does nothing in this menu.
  if (backKey_.held() && gm::Application::isPhone() && exitDialog) exitDialog->setActive(true);
}

void MainMenuScript::PlayButton_OnClickListener(gm::SceneObject& sender) {
  (void)sender;
  playClick();
  gm::Log::debug("playyyyy");
  engine().scenes().loadScene("Mode Selection");
}

void MainMenuScript::Play() {
  playClick();
  engine().scenes().loadScene("Mode Selection");
}

void MainMenuScript::MoreButton_OnClickListener(gm::SceneObject& sender) {
  (void)sender;
  playClick();
}

void MainMenuScript::More(const std::string& link) {
  playClick();
  gm::Application::openURL(link);
}

void MainMenuScript::FeedbackButton_OnClickListener(gm::SceneObject& sender) {
  (void)sender;
  playClick();
  SendFeedbackMail();
}

void MainMenuScript::SendFeedbackMail() {
  // An empty mail reference makes the feedback button click without any further effect.
  if (mail) mail->SendEmail();
}

void MainMenuScript::Exit_YesButton_OnClickListener(gm::SceneObject& sender) {
  (void)sender;
  ExitYes();
}

void MainMenuScript::ExitYes() {
  // Leaving the dialog by either answer switches the menu buttons back on, so the menu can be used
  // again after a "no".
  enableMenuButtons();
  playClick();
  gm::Application::quit();
}

void MainMenuScript::Exit_NoButton_OnClickListener(gm::SceneObject& sender) {
  (void)sender;
  ExitNo();
}

void MainMenuScript::ExitNo() {
  enableMenuButtons();
  playClick();
  if (exitDialog) exitDialog->setActive(false);
}

void MainMenuScript::RateUs() {
  // The identifier of the running application completes the store address, so it is not written
  // down here.
  gm::Application::openURL(gm::Settings::current().storeDetailsPrefix + gm::Application::identifier());
}

gm::ResumableTask MainMenuScript::menuAnimation() {
  co_await gm::waitSeconds(kFightDelaySeconds);
  // Looked up after the wait, so the gorilla is taken as it is when the fight starts.
  gm::Animation* animation = gorrila ? gorrila->getComponent<gm::Animation>() : nullptr;
  if (animation == nullptr) co_return;
  // PlayNow cuts off the current clip; the ten in the sequence then wait their turn behind it.
  animation->playQueued("Fight Idle 01", gm::QueueMode::PlayNow);
  for (const char* clip : kFightSequence) animation->playQueued(clip, gm::QueueMode::CompleteOthers);
  (*animation)["Fight Idle"].wrapMode = gm::WrapMode::Loop;
}

gm::ResumableTask MainMenuScript::roar() {
  co_await gm::waitSeconds(kRoarDelaySeconds);
  MainCameraAudio::playOneShot(GorilaSound);
}

// Ties a button's tap to a member function of this menu. A button that is empty or has no
// DialogButton is logged and passed over, so the remaining ones still get their listeners.
void MainMenuScript::subscribe(const gm::Ref<gm::SceneObject>& button,
                               void (MainMenuScript::*listener)(gm::SceneObject&)) {
  DialogButton* dialogButton = button ? button->getComponent<DialogButton>() : nullptr;
  if (dialogButton == nullptr) {
    gm::Log::error("MainMenuScript: a menu button has no DialogButton; its action stays unbound");
    return;
  }
  // The connection is stored because its lifetime decides how long the listener stays attached.
  buttonConnections_.push_back(dialogButton->TouchDown_Click_Event.connect(this, listener));
}

void MainMenuScript::enableMenuButtons() {
  // Iterates over pointers to the members, which avoids copying the references.
  for (const auto* button : {&feedbackButton, &moreappsButton, &playButton}) {
    if (!*button) continue;
    if (auto* dialogButton = (*button)->getComponent<DialogButton>()) dialogButton->setEnabled(true);
  }
}

void MainMenuScript::playClick() { MainCameraAudio::playOneShot(clickSound); }

}  // namespace rampage
