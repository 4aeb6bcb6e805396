#pragma once
#include <string>
#include <tuple>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The consent question. In the start scene it waits for the answer (or reads the
// stored one) and only then starts the advert service and opens the next scene;
// in later scenes it shows the privacy button, through which the answer can be
// changed the same way it was given.
class UserConsentManager : public gm::Behaviour {
 public:
  static constexpr const char* kTermsShownKey = "TermsShown";
  static constexpr const char* kUserConsentKey = "userConsent";
  static constexpr float kStoredAnswerDelay = 2.0f;  // seconds of scaled time
  static constexpr float kNewAnswerDelay = 0.5f;     // seconds of scaled time

  gm::Ref<gm::SceneObject> TermsPanel;     // the question with its yes and no buttons
  gm::Ref<gm::SceneObject> PrivacyButton;  // shown in every scene but the first
  gm::Ref<gm::SceneObject> Background;     // the start scene's backdrop
  gm::Ref<gm::SceneObject> LoadingSign;    // on the backdrop while the next scene is on its way
  std::string admobTestDeviceID;           // a setting
  bool userConsent = false;

  void onFirstFrame() override;
  void onDisable() override;

  void OnClickYes() { answer(true); }
  void OnClickNo() { answer(false); }
  void LoadNextScene();
  auto references() { return std::tie(TermsPanel, PrivacyButton, Background, LoadingSign); }

 private:
  bool inStartScene();
  void answer(bool consent);
  void logConsent() const;
};
