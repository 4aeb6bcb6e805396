#pragma once
#include "platform/core/Behaviour.h"

// Operations that scenes bind buttons to; the adverts they once asked for now
// come from the panel hooks, so each returns at once.
class AdsListener : public gm::Behaviour {
 public:
  void RequestIntSelection() {}
  void RequestIntGameplay() {}
  void MainMenuPlay() {}
  void NextLevelSelectoion() {}
  static void RequectRect() {}
  void CallingRect() {}
  void DestroyRect() {}
  void LevelFailed() {}
  void Pause() {}
  void LevelComplete() {}
};
