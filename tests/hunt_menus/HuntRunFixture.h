#pragma once
#include "platform/services/Settings.h"
#include "tests/hunt_menus/HuntSceneFixture.h"

// The hunt game as a window run has it: the advert stand-ins, the
// four-second rewarded video, and no promotion server.
class HuntRunTest : public HuntSceneTest {
 protected:
  void SetUp() override {
    HuntSceneTest::SetUp();
    ads->setShowStandIns(true);
    ads->setRewardedVideoSeconds(4.0f);
    gm::Settings settings;
    settings.promotionServer = "http://127.0.0.1:9/";  // a closed local port
    gm::Settings::setCurrent(settings);
  }
  void TearDown() override {
    gm::Settings::setCurrent(gm::Settings{});
    HuntSceneTest::TearDown();
  }
};
