#pragma once
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Connection.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tasks/ResumableTask.h"

namespace rampage {

// Runs the rampage "GamePlay" scene around the gorilla: the touch buttons
// (pause, resume, restart, main menu, chest beat), the hit sounds, pause and
// resume, the one-time tutorial and the chest-beat move.
class GamePlay : public gm::Behaviour {
 public:
  enum class CollisionObjectType : std::int32_t { livingObjects = 0, poles = 1, fences = 2, vehicals = 3, animals = 4 };

  gm::Ref<gm::SceneObject> goat;         // the gorilla; its audio source plays the per-object hit sounds
  gm::Ref<gm::SceneObject> scoreObject;  // the score label with its ScoreScript
  gm::Ref<gm::SceneObject> joyStick;     // the movement joystick
  gm::Ref<gm::SceneObject> pauseButton;
  gm::Ref<gm::SceneObject> pauseDialouge;     // hidden while playing
  gm::Ref<gm::SceneObject> tutorialDialouge;  // shown in the first game only
  gm::Ref<gm::SceneObject> camera;            // the main camera; its audio source plays the common hit sound
  gm::Ref<gm::SceneObject> restartButton;
  gm::Ref<gm::SceneObject> resumeButton;
  gm::Ref<gm::SceneObject> mainMenuButton;
  std::shared_ptr<gm::AudioClip> wolfHitSound;  // played on every hit
  std::shared_ptr<gm::AudioClip> hipoSound;
  std::shared_ptr<gm::AudioClip> wolfSound;
  std::shared_ptr<gm::AudioClip> beerSound;
  std::shared_ptr<gm::AudioClip> deerSound;
  std::shared_ptr<gm::AudioClip> woodHit;
  std::shared_ptr<gm::AudioClip> lionSound;
  std::shared_ptr<gm::AudioClip> zebraSound;
  std::shared_ptr<gm::AudioClip> pantherSound;
  std::shared_ptr<gm::AudioClip> GorrilaSound;  // the roar of the chest-beat move
  // 1 while paused, else 0; the level clock does not count while it is 1.
  static inline std::int32_t time_chek = 0;
  gm::Ref<gm::SceneObject> BeetAnimationButton;
  gm::Ref<gm::SceneObject> GorrilaObject;  // the gorilla model with its legacy animation
  gm::Ref<gm::Camera> MainCam;
  gm::Ref<gm::Camera> cam2;  // the close-up of the chest-beat move

  void onFirstFrame() override;
  void onDisable() override;

  void pauseButtonAction(gm::SceneObject& sender);
  void resumeButtonAction(gm::SceneObject& sender);
  void restartButtonAction(gm::SceneObject& sender);
  void mainMenuButtonAction(gm::SceneObject& sender);
  void BeetAnimationButtonAction(gm::SceneObject& sender);

  void goatCollidedWithObjectType(gm::SceneObject& collisionObject);
  void pauseGame();
  void resumeGame();
  void checkTutorialOnGamePlayStart();
  std::int32_t getScore() const;
  static CollisionObjectType getObjectType(const gm::SceneObject& object);
  std::shared_ptr<gm::AudioClip> ReturnClipForCollisionObject(const gm::SceneObject& object) const;
  // The caption of a hit that kills an animal; null for any other hit.
  static const char* killCaptionOf(const gm::SceneObject& object);
  gm::ResumableTask AnimationButtonDelay();

  bool isGamePaused() const { return gamePaused; }
  auto references() {
    return std::tie(goat, scoreObject, joyStick, pauseButton, pauseDialouge, tutorialDialouge, camera, restartButton,
                    resumeButton, mainMenuButton, BeetAnimationButton, GorrilaObject, MainCam, cam2, mainAudioSource,
                    secondaryAudioSource);
  }

 private:
  void subscribeButton(const gm::Ref<gm::SceneObject>& button, void (GamePlay::*action)(gm::SceneObject&));
  void setMovementEnabled(bool enabled);
  void setJoystickEnabled(bool enabled);
  static void setShown(const gm::Ref<gm::SceneObject>& object, bool shown);

  gm::Ref<gm::AudioSource> mainAudioSource;
  gm::Ref<gm::AudioSource> secondaryAudioSource;
  bool gamePaused = false;
  std::vector<gm::Connection> buttonConnections_;  // the HUD buttons' taps, off when this goes
};

}  // namespace rampage
