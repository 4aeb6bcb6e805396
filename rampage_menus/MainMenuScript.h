#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Connection.h"
#include "rampage_menus/BackKeyHold.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tasks/ResumableTask.h"
#include "rampage_menus/mMailMessenger.h"

namespace rampage {

class DialogButton;

// The rampage main menu: play, feedback mail, more apps, the exit dialog on
// the back key, and a gorilla that idles, fights and roars in the background.
class MainMenuScript : public gm::Behaviour {
 public:
  gm::Ref<mMailMessenger> mail;
  gm::Ref<gm::SceneObject> playButton;
  gm::Ref<gm::SceneObject> feedbackButton;
  gm::Ref<gm::SceneObject> moreappsButton;
  gm::Ref<gm::SceneObject> exitDialog;  // hidden at start
  gm::Ref<gm::SceneObject> exitDialogYesButton;
  gm::Ref<gm::SceneObject> exitDialogNoButton;
  gm::Ref<gm::SceneObject> gorrila;  // legacy animation with the fight clips
  std::shared_ptr<gm::AudioClip> clickSound;
  std::shared_ptr<gm::AudioClip> GorilaSound;

  // From the settings file, refreshed whenever a menu is created.
  static std::string EMAIL_ID;
  static std::string MORE_APPS_URL;
  static std::string PACKAGE_NAME;
  static const std::string EMAIL_SUBJECT;
  static const std::string EMAIL_VERSION;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void PlayButton_OnClickListener(gm::SceneObject& sender);
  void Play();
  void MoreButton_OnClickListener(gm::SceneObject& sender);
  void More(const std::string& link);
  void FeedbackButton_OnClickListener(gm::SceneObject& sender);
  void SendFeedbackMail();
  void Exit_YesButton_OnClickListener(gm::SceneObject& sender);
  void ExitYes();
  void Exit_NoButton_OnClickListener(gm::SceneObject& sender);
  void ExitNo();
  void RateUs();

  static void loadSettings();
  auto references() {
    return std::tie(mail, playButton, feedbackButton, moreappsButton, exitDialog, exitDialogYesButton,
                    exitDialogNoButton, gorrila);
  }

 private:
  gm::ResumableTask menuAnimation();
  gm::ResumableTask roar();
  void subscribe(const gm::Ref<gm::SceneObject>& button, void (MainMenuScript::*listener)(gm::SceneObject&));
  void enableMenuButtons();
  void playClick();
  BackKeyHold backKey_;
  std::vector<gm::Connection> buttonConnections_;  // the menu buttons' taps, off when this goes
};

}  // namespace rampage
