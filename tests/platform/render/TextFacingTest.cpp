/*
 * Checks that a text's world matrix is adjusted to read from left to right on the screen whichever
 * side the camera is on, while its size and place stay. Each case builds a view and a projection,
 * then projects a point from either end of the text and compares where the two land.
 */
#include "platform/render/TextFacing.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// A view as the runtime's cameras make it: the camera looks along its own +Z
// and OpenGL's view space along -Z.
glm::mat4 runtimeView(glm::vec3 eye, glm::vec3 target) {
  const glm::vec3 forward = glm::normalize(target - eye);
  // For a camera looking along +Z this gives (0, 1, 0) x (0, 0, 1) = (1, 0, 0). A camera looking
  // straight up or down would give a zero vector, which cannot be normalized.
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward));
  const glm::vec3 up = glm::cross(forward, right);
  const glm::mat4 camera(glm::vec4(right, 0.0f), glm::vec4(up, 0.0f), glm::vec4(forward, 0.0f), glm::vec4(eye, 1.0f));
  // The inverse brings world points into the camera's own axes; negating z then puts what lies
  // ahead on -Z, where glm's projections expect it.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(camera);
}

// Where a point of the text lands across the screen, -1 left to 1 right.
float screenX(const glm::mat4& projection, const glm::mat4& view, const glm::mat4& world, glm::vec3 local) {
  const glm::vec4 clip = projection * view * world * glm::vec4(local, 1.0f);
  // In perspective w grows with depth, so the division is needed; in the orthographic cases it is
  // 1.
  return clip.x / clip.w;
}

TEST(TextFacing, TextReadsLeftToRightFromCamerasInFrontBehindAndAside) {
  struct Case {
    const char* what;
    glm::vec3 eye;
    bool orthographic;
  };
  const Case cases[] = {
      {"perspective, in front (on the text's -Z side)", {0.0f, 1.0f, -6.0f}, false},
      {"perspective, behind", {0.0f, 1.0f, 6.0f}, false},
      {"perspective, to the side", {6.0f, 2.0f, 1.0f}, false},
      {"orthographic, in front", {0.0f, 0.0f, -6.0f}, true},
      {"orthographic, behind", {0.0f, 0.0f, 6.0f}, true},
  };
  const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 1.0f, 0.0f}), glm::vec3(0.4f));
  for (const Case& c : cases) {
    const glm::mat4 view = runtimeView(c.eye, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::mat4 projection = c.orthographic ? glm::ortho(-5.0f, 5.0f, -5.0f, 5.0f, 0.1f, 100.0f)
                                                : glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f);
    const glm::mat4 drawn = gm::readableTextWorld(world, view, c.orthographic);
    EXPECT_LT(screenX(projection, view, drawn, {-1.0f, 0.0f, 0.0f}),
              screenX(projection, view, drawn, {1.0f, 0.0f, 0.0f}))
        << c.what;
    // The first column is the text's x axis including its scale, so its length must still be 0.4.
    EXPECT_NEAR(glm::length(glm::vec3(drawn[0])), 0.4f, 1e-5f) << c.what << ": the size is kept";
    EXPECT_EQ(glm::vec3(drawn[3]), glm::vec3(world[3])) << c.what << ": the place is kept";
  }
}

TEST(TextFacing, HudTextSeenFromItsReadingSideIsDrawnAsItIs) {
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), {2.0f, 3.0f, 0.0f});
  // This camera looks along +Z with +X on its right, so the text already reads correctly and the
  // matrix must come back exactly equal.
  const glm::mat4 view = runtimeView(glm::vec3(0.0f, 0.0f, -10.0f), glm::vec3(0.0f));
  EXPECT_EQ(gm::readableTextWorld(world, view, true), world);
}

}  // namespace
