#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlPersistentBuffers.h"
#include "platform/render/gl/GlProgram.h"

namespace gm {

struct QuadVertex {
  glm::vec3 position;
  glm::vec2 uv;  // v grows down the texture (rows are stored top first)
  glm::vec4 color;
};

// Textured, tinted triangles drawn in the order given; neighbours that share a
// texture share a draw call. Sprites, text, UI and GUI all go through here.
// The vertices stay in GL buffers between frames; a flush writes only what
// changed since the same flush of the last frame.
class GlQuadBatch {
 public:
  GlQuadBatch() = default;
  ~GlQuadBatch();
  GlQuadBatch(const GlQuadBatch&) = delete;
  GlQuadBatch& operator=(const GlQuadBatch&) = delete;

  bool init(std::string& error);
  void newFrame() { buffers_.newFrame(); }
  void begin(const glm::mat4& viewProjection);
  // Corners bottom-left, bottom-right, top-right, top-left.
  void quad(GLuint texture, const glm::vec3 (&corners)[4], glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
            const glm::vec4& color);
  void triangle(GLuint texture, const QuadVertex& a, const QuadVertex& b, const QuadVertex& c);
  void flush();
  int drawCalls() const { return drawCalls_; }

 private:
  struct Run {
    GLuint texture;
    GLsizei first;
    GLsizei count;
  };
  void startRun(GLuint texture);
  static void pointAttributes();

  GlProgram program_;
  GLuint vao_ = 0;
  GLint viewProjectionUniform_ = -1;
  GlPersistentBuffers buffers_;
  glm::mat4 viewProjection_{1.0f};
  std::vector<QuadVertex> vertices_;
  std::vector<Run> runs_;
  int drawCalls_ = 0;
};

}  // namespace gm
