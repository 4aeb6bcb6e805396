// The browser has no file the player can reach: the page hands the session
// over as a download, a recording the desktop build replays, and offers it
// once the player marked a moment (three fingers held still on a phone).
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/browser/GameSiteFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/window/AppProcess.h"

namespace {

using Json = nlohmann::json;

class RecordingDownload : public GameSiteFixture {};

TEST_F(RecordingDownload, AMarkedMomentOffersTheRecordingAndThePageSavesIt) {
  gm::test::BrowserPage& page = openGame("rampage", "--scene GamePlay", {844, 390});
  const auto offered = [&page] {
    return page.evaluate("!document.getElementById('save-recording').classList.contains('hidden')");
  };
  EXPECT_EQ(offered(), false) << "nothing to report yet";
  const std::size_t from = page.consoleLines().size();
  page.touch("touchStart", {{{200, 200}, 1}, {{420, 100}, 2}, {{640, 200}, 3}});
  const bool marked = logged("Recording: Marker 1 at frame", std::chrono::seconds(30), from);
  page.touch("touchEnd", {});
  ASSERT_TRUE(marked) << page.consoleText();
  page.waitFrames(3);  // the lifted fingers reach a frame
  EXPECT_EQ(offered(), true);
  shot("browser_save_recording_844x390");

  const std::string text = page.evaluate("Module.gravmoorRecording()").get<std::string>();
  const Json recording = Json::parse(text, nullptr, false);
  ASSERT_TRUE(recording.is_object()) << text;
  EXPECT_EQ(recording["game"], "rampage");
  EXPECT_EQ(recording["scene"], "GamePlay");
  EXPECT_EQ(recording["platform"], "phone");
  EXPECT_TRUE(recording["preferences"].is_object());
  EXPECT_TRUE(recording["end"]["objects"].is_array());
  int markers = 0;
  int touches = 0;
  for (const Json& event : recording["events"]) {
    markers += event.contains("marker") ? 1 : 0;
    touches += event.contains("touch") ? 1 : 0;
  }
  EXPECT_EQ(markers, 1);
  EXPECT_GE(touches, 6) << "three fingers down and up";

  // The file is a bug report the desktop build replays, to the marked moment.
  const gm::test::TempFolder folder;
  const std::string file = (folder.path() / "report.json").string();
  std::ofstream(file) << text;
  const AppRun replay = runGravmoor("--headless --verbose --data-dir '" + (folder.path() / "data").string() +
                                        "' --script '" + file + "'",
                                    false);
  EXPECT_EQ(replay.exitCode, 0) << replay.output;
  EXPECT_NE(replay.output.find("Replay: marker 1 at frame"), std::string::npos) << replay.output;

  const Json name = page.evaluate("Module.gravmoorSaveRecording()");
  ASSERT_TRUE(name.is_string());
  EXPECT_EQ(name.get<std::string>().rfind("gravmoor-recording-", 0), 0u) << name;
}

}  // namespace
