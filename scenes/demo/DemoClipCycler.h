#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/tasks/ResumableTask.h"

// Plays a model's clips one after the other, each for `secondsPerClip` of
// scaled time, starting at `firstClip`, so a row of models shows them all.
// With an AudioSource on the object, attacks and deaths sound.
class DemoClipCycler : public gm::Behaviour {
 public:
  std::vector<std::string> clips;
  float secondsPerClip = 2.5f;
  int firstClip = 0;
  bool armed = false;  // people: attacks are shots, not roars

  void onFirstFrame() override;

 private:
  gm::ResumableTask cycle();
  void soundFor(const std::string& clip) const;
};
