#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace gm {
class Transform;
class UiButton;
class UiImage;
class UiText;
}  // namespace gm

// The settings panel's rows: a name on the left and its control on the right,
// each control a finger's size on a phone held sideways.
class SettingsRows {
 public:
  SettingsRows() = delete;

  static constexpr float kRowHeight = 56.0f;  // canvas units: 45 pixels of a phone 390 high
  static constexpr float kNameWidth = 150.0f;
  static constexpr float kControlWidth = 200.0f;
  static constexpr int kNameSize = 18;

  // The row's name; `at` is the row's middle.
  static void name(gm::Transform& parent, const std::string& id, glm::vec2 at, const std::string& words);
  // A switch showing its state in words; the text it shows is returned.
  static gm::UiText& toggle(gm::Transform& parent, const std::string& id, glm::vec2 at, std::function<void()> action,
                            gm::UiButton** button = nullptr);
  // A value between a - and a + button; the value's text is returned.
  static gm::UiText& stepper(gm::Transform& parent, const std::string& id, glm::vec2 at,
                             std::function<void(int steps)> step);
  // The volume: a bar that follows a finger dragged along it, between - and +.
  // The bar's fill is returned in `fill`.
  static gm::UiText& slider(gm::Transform& parent, const std::string& id, glm::vec2 at, std::function<void(float)> set,
                            std::function<void(int steps)> step, gm::UiImage*& fill);
};
