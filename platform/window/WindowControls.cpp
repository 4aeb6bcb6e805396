/*
 * Turns keys, and on a phone a touch gesture, into window, volume and marker actions once per
 * frame; the GUI pass then draws the text they left behind. Key and gesture share dropMarker,
 * which gets its number from the running recorder. Messages expire by real time, so they also go
 * away while scaled time stands still.
 */
#include "platform/window/WindowControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/MasterVolume.h"
#include "platform/core/Time.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/services/Screen.h"
#include "platform/render/gui/Gui.h"
#include "platform/services/Application.h"

namespace gm {
namespace {
constexpr double kMessageSeconds = 1.5;
constexpr float kMargin = 12.0f;
}  // namespace

void WindowControls::onFrame() {
  handleKeys();
  // A phone has no F4. A finger may wander a little while it is held: a twentieth of the screen's short side.
  const float slop = 0.05f * static_cast<float>(std::min(Screen::width(), Screen::height()));
  // The gesture is only updated on a phone. Unscaled time lets the hold complete while the game's
  // time is stopped. A 1080 by 2400 screen gives a slop of 54.
  if (Application::isPhone() && markerGesture_.update(Input::touches(), Time::unscaledDeltaTime(), slop)) {
    dropMarker();
  }
}

void WindowControls::handleKeys() {
  const bool alt = Input::getKey(Key::LeftAlt) || Input::getKey(Key::RightAlt);
  if (Input::getKeyDown(Key::F11) || (alt && Input::getKeyDown(Key::Return))) {
    // The owner may leave this unset, and calling an empty std::function throws.
    if (toggleFullscreen) toggleFullscreen();
  }
  if (Input::getKeyDown(Key::F3)) overlayShown = !overlayShown;
  if (Input::getKeyDown(Key::F4)) dropMarker();
  if (Input::getKeyDown(Key::M)) MasterVolume::toggleMute();
  if (Input::getKeyDown(Key::Minus)) MasterVolume::step(-1);
  if (Input::getKeyDown(Key::Equals)) MasterVolume::step(1);
  // Checked after the changes above, so the message shows the new state. Rounding makes a volume
  // stored as 0.699999 read 70%, not 69%.
  if (Input::getKeyDown(Key::M) || Input::getKeyDown(Key::Minus) || Input::getKeyDown(Key::Equals)) {
    announce(MasterVolume::muted() ? std::string("Sound off")
                                   : "Volume " + std::to_string(std::lround(MasterVolume::volume() * 100.0f)) + "%");
  }
}

void WindowControls::dropMarker() {
  InputRecorder* recorder = InputRecorder::find();
  // Counts frames from 0: a frameCount of 1 gives frame 0.
  const int frame = Time::frameCount() - 1;
  if (recorder == nullptr) {
    announce("Not recording: no marker");
    return;
  }
  const int number = recorder->addMarker();
  markerText_ = "Marker " + std::to_string(number) + " at frame " + std::to_string(frame);
  Log::debug("Recording: " + markerText_);
  // The overlay's own line says it; the message would lie over the overlay on a small screen.
  if (!overlayShown) announce(markerText_);
}

void WindowControls::announce(std::string text) {
  message_ = std::move(text);
  messageUntil_ = Time::realtimeSinceStartup() + kMessageSeconds;
}

void WindowControls::onGui(Gui& gui) {
  const float width = static_cast<float>(Screen::width());
  // An expired message keeps its text and is just not drawn; the next announce replaces it and
  // restarts the time.
  if (!message_.empty() && Time::realtimeSinceStartup() < messageUntil_) {
    GuiStyle style;
    style.fontSize = 24;
    style.alignment = TextAnchor::MiddleCenter;
    // Centred by half its width: on a screen 1280 wide the box runs from 530 to 750.
    gui.box(Rect{width * 0.5f - 110.0f, static_cast<float>(Screen::height()) * 0.3f, 220.0f, 44.0f}, message_, style);
  }
  if (!overlayShown || stats == nullptr) return;
  char line[96];
  // snprintf cuts the line at 95 characters and a terminator, however large the numbers get.
  std::snprintf(line, sizeof line, "%.0f fps   logic %.1f ms   drawing %.1f ms", stats->framesPerSecond,
                stats->logicMilliseconds, stats->drawingMilliseconds);
  overlayText_.assign(line);
  GuiStyle style;
  style.fontSize = 18;
  style.alignment = TextAnchor::MiddleLeft;
  // Below the top-left corner, where the games keep their score.
  const float top = static_cast<float>(Screen::height()) * 0.22f;
  gui.box(Rect{kMargin, top, 420.0f, 40.0f}, overlayText_, style);
  static const std::string kHint = "F4: mark this moment in the recording";
  static const std::string kPhoneHint = "Hold 3 fingers still: mark this moment";
  // Nothing clears markerText_, so after the first marker its text takes the place of the hint for
  // good.
  const std::string& hint = !markerText_.empty() ? markerText_ : Application::isPhone() ? kPhoneHint : kHint;
  gui.box(Rect{kMargin, top + 44.0f, 420.0f, 40.0f}, hint, style);
}

}  // namespace gm
