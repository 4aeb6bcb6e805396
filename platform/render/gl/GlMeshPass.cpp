#include "platform/render/gl/GlMeshPass.h"

#include <cstddef>
#include <map>

#include <glm/gtc/matrix_inverse.hpp>

namespace gm {
namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec4 vColor;
out float vDistance;
void main() {
  vNormal = aNormal;
  vColor = aColor;
  vDistance = length(aPosition - uCameraPosition);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// One sun from above and in front, a sky-and-ground ambient; the brightest face
// shows the renderer's colour as set, so models keep their colours on screen.
const char* const kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in float vDistance;
uniform vec4 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 sun = normalize(vec3(0.35, 0.8, -0.45));
  float diffuse = max(dot(n, sun), 0.0);
  float ambient = mix(0.45, 0.6, n.y * 0.5 + 0.5);
  vec3 lit = vColor.rgb * min(ambient + 0.55 * diffuse, 1.0);
  float fog = clamp((vDistance - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFogColor.rgb, fog * uFogColor.a), vColor.a);
}
)";

// Shares the corners that triangles have in common, so each is moved and
// shaded once rather than once per triangle.
void index(const std::vector<MeshVertex>& soup, std::vector<MeshVertex>& vertices,
           std::vector<std::uint32_t>& indices) {
  std::map<std::array<float, 6>, std::uint32_t> seen;
  for (const MeshVertex& v : soup) {
    const std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
    auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(vertices.size()));
    if (added) vertices.push_back(v);
    indices.push_back(it->second);
  }
}

}  // namespace

GlMeshPass::~GlMeshPass() {
  if (vao_ == 0) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

bool GlMeshPass::init(std::string& error) {
  if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
  for (int slot = 0; slot < kSlots; ++slot) {
    Geometry& g = geometry_[static_cast<std::size_t>(slot)];
    index(primitiveGeometry(static_cast<PrimitiveMesh>(slot / kDetails), static_cast<MeshDetail>(slot % kDetails)),
          g.vertices, g.indices);
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(WorldVertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(WorldVertex, position));
  attribute(1, 3, offsetof(WorldVertex, normal));
  attribute(2, 4, offsetof(WorldVertex, color));
  glBindVertexArray(0);
  return true;
}

void GlMeshPass::begin(const WorldView& view) {
  view_ = view;
  opaque_.clear();
  seeThrough_.clear();
}

void GlMeshPass::append(Batch& batch, int slot, const glm::mat4& model, const glm::vec4& color) const {
  const Geometry& g = geometry_[static_cast<std::size_t>(slot)];
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  for (const MeshVertex& v : g.vertices) {
    batch.vertices.push_back(
        WorldVertex{glm::vec3(model * glm::vec4(v.position, 1.0f)), normalMatrix * v.normal, color});
  }
  // A mirroring scale turns the triangles over; turn them back so culling keeps the outside.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
  for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
    batch.indices.push_back(first + g.indices[t]);
    batch.indices.push_back(first + g.indices[mirrored ? t + 2 : t + 1]);
    batch.indices.push_back(first + g.indices[mirrored ? t + 1 : t + 2]);
  }
}

void GlMeshPass::appendShaped(Batch& batch, const ShapedGeometry& g, const glm::mat4& model,
                              const glm::vec4& color) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  for (const ShapedVertex& v : g.vertices) {
    batch.vertices.push_back(
        WorldVertex{glm::vec3(model * glm::vec4(v.position, 1.0f)), normalMatrix * v.normal, color * v.color});
  }
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
  for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
    batch.indices.push_back(first + g.indices[t]);
    batch.indices.push_back(first + g.indices[mirrored ? t + 2 : t + 1]);
    batch.indices.push_back(first + g.indices[mirrored ? t + 1 : t + 2]);
  }
}

void GlMeshPass::add(const ShapedMesh& shape, MeshDetail detail, const glm::mat4& model, const glm::vec4& color) {
  appendShaped(opaque_, shape.geometry(static_cast<int>(detail)), model, color);
}

void GlMeshPass::addSeeThrough(const ShapedMesh& shape, MeshDetail detail, const glm::mat4& model,
                               const glm::vec4& color) {
  appendShaped(seeThrough_, shape.geometry(static_cast<int>(detail)), model, color);
}

void GlMeshPass::add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color) {
  append(opaque_, slotOf(mesh, detail), model, color);
}

void GlMeshPass::addSeeThrough(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model,
                               const glm::vec4& color) {
  append(seeThrough_, slotOf(mesh, detail), model, color);
}

void GlMeshPass::setUniforms() const {
  program_.use();
  program_.set("uViewProjection", view_.viewProjection);
  program_.set("uCameraPosition", view_.cameraPosition);
  program_.set("uFogColor", view_.fog ? view_.fogColor : glm::vec4(0.0f));
  program_.set("uFogStart", view_.fogStart);
  program_.set("uFogEnd", view_.fogEnd);
}

void GlMeshPass::drawBatch(const Batch& batch) {
  drawCalls_ = 0;
  triangles_ = 0;
  if (batch.indices.empty()) return;
  setUniforms();
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each time: the renderer need not wait for the last frame's.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(WorldVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
               batch.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  drawCalls_ = 1;
  triangles_ = static_cast<long>(batch.indices.size() / 3);
  glBindVertexArray(0);
}

void GlMeshPass::setCulling() const {
  // The camera's view may mirror (its +Z looks forward); the outside then winds the other way on screen.
  const glm::mat4& p = view_.projection;
  const float handedness = glm::determinant(glm::mat3(view_.view)) * p[0][0] * p[1][1] * (p[2][3] != 0.0f ? -p[2][3] : -p[2][2]);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(handedness < 0.0f ? GL_CW : GL_CCW);
}

void GlMeshPass::drawOpaque() {
  setCulling();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  drawBatch(opaque_);
  glDisable(GL_CULL_FACE);
}

void GlMeshPass::drawSeeThrough() {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  setCulling();
  drawBatch(seeThrough_);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

}  // namespace gm
