/*
 * Gathers textured, tinted triangles in memory and draws them blended, in the order they were
 * added. Quads become two triangles each, and triangles extend the current run or open a new one
 * when the texture changes. A flush then uploads all the corners at once and makes one draw call
 * for each run. init must have succeeded before the first flush, and begin sets the matrix that
 * the next flush uses.
 */
#include "platform/render/gl/GlQuadBatch.h"

#include <cstddef>

namespace gm {
namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Pixels with alpha at or below 0.004, just over 1/255, are dropped, so they touch neither colour
// nor depth.
const char* const kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  if (c.a <= 0.004) discard;
  fragColor = c;
}
)";

}  // namespace

GlQuadBatch::~GlQuadBatch() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlQuadBatch::init(std::string& error) {
  if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
  viewProjectionUniform_ = program_.uniform("uViewProjection");
  program_.use();
  glUniform1i(program_.uniform("uTexture"), 0);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
  glBindVertexArray(0);
  return true;
}

// The vertex array reads the buffer bound when its attributes are pointed.
void GlQuadBatch::pointAttributes() {
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                        reinterpret_cast<void*>(offsetof(QuadVertex, color)));
}

void GlQuadBatch::begin(const glm::mat4& viewProjection) {
  viewProjection_ = viewProjection;
  vertices_.clear();
  runs_.clear();
}

// Only the last run is compared, which keeps the drawing order: textures A, A, B, A give three
// runs, not two.
void GlQuadBatch::startRun(GLuint texture) {
  if (runs_.empty() || runs_.back().texture != texture) {
    runs_.push_back(Run{texture, static_cast<GLsizei>(vertices_.size()), 0});
  }
}

void GlQuadBatch::quad(GLuint texture, const glm::vec3 (&corners)[4], glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
                       const glm::vec4& color) {
  // v grows down the texture, so the bottom corners take the larger v of uvBottomRight.
  const QuadVertex bl{corners[0], {uvTopLeft.x, uvBottomRight.y}, color};
  const QuadVertex br{corners[1], uvBottomRight, color};
  const QuadVertex tr{corners[2], {uvBottomRight.x, uvTopLeft.y}, color};
  const QuadVertex tl{corners[3], uvTopLeft, color};
  triangle(texture, bl, br, tr);
  triangle(texture, bl, tr, tl);
}

void GlQuadBatch::triangle(GLuint texture, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c) {
  startRun(texture);
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  runs_.back().count += 3;
}

void GlQuadBatch::flush() {
  // Reset before the early return, so an empty flush reports zero calls.
  drawCalls_ = 0;
  if (vertices_.empty()) return;
  program_.use();
  glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, &viewProjection_[0][0]);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  buffers_.upload(std::as_bytes(std::span<const QuadVertex>(vertices_)));
  // Each flush of a frame uploads to a different buffer, so the attributes must be pointed again
  // after the upload, while the vertex array is bound.
  pointAttributes();
  // Blending stays on afterwards; depth testing and depth writes are left as the caller set them.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const Run& run : runs_) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    ++drawCalls_;
  }
  glBindVertexArray(0);
  vertices_.clear();
  runs_.clear();
}

}  // namespace gm
