#include "platform/render/gl/GlMeshPass.h"

#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/gl/PrimitiveGeometry.h"

namespace gm {
namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec3 aNormal0;
layout(location = 7) in vec3 aNormal1;
layout(location = 8) in vec3 aNormal2;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec4 vColor;
out float vDistance;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
  vColor = aColor;
  vDistance = length(world.xyz - uCameraPosition);
  gl_Position = uViewProjection * world;
}
)";

// One sun from above and in front, a sky-and-ground ambient; the brightest face
// shows the renderer's colour as set, so models keep their colours on screen.
const char* const kFragmentShader = R"(#version 330 core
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

}  // namespace

GlMeshPass::~GlMeshPass() {
  for (MeshBuffers& m : meshes_) {
    if (m.vao == 0) continue;
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.instances);
    glDeleteVertexArrays(1, &m.vao);
  }
}

bool GlMeshPass::init(std::string& error) {
  if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
  for (int kind = 0; kind < kMeshKinds; ++kind) {
    MeshBuffers& m = meshes_[static_cast<std::size_t>(kind)];
    const std::vector<MeshVertex> geometry = primitiveGeometry(static_cast<PrimitiveMesh>(kind));
    m.vertexCount = static_cast<GLsizei>(geometry.size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(MeshVertex)), geometry.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    auto instanceAttribute = [](GLuint location, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
      glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column) {
      instanceAttribute(2 + column, 4, offsetof(Instance, model) + column * sizeof(glm::vec4));
    }
    instanceAttribute(6, 3, offsetof(Instance, normal0));
    instanceAttribute(7, 3, offsetof(Instance, normal1));
    instanceAttribute(8, 3, offsetof(Instance, normal2));
    instanceAttribute(9, 4, offsetof(Instance, color));
  }
  glBindVertexArray(0);
  return true;
}

void GlMeshPass::begin(const WorldView& view) {
  view_ = view;
  for (auto& list : opaque_) list.clear();
  seeThrough_.clear();
}

GlMeshPass::Instance GlMeshPass::makeInstance(const glm::mat4& model, const glm::vec4& color) {
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  return Instance{model, normalMatrix[0], normalMatrix[1], normalMatrix[2], color};
}

void GlMeshPass::add(PrimitiveMesh mesh, const glm::mat4& model, const glm::vec4& color) {
  opaque_[static_cast<std::size_t>(mesh)].push_back(makeInstance(model, color));
}

void GlMeshPass::addSeeThrough(PrimitiveMesh mesh, const glm::mat4& model, const glm::vec4& color) {
  seeThrough_.push_back(SeeThrough{mesh, makeInstance(model, color)});
}

void GlMeshPass::setUniforms() const {
  program_.use();
  program_.set("uViewProjection", view_.viewProjection);
  program_.set("uCameraPosition", view_.cameraPosition);
  program_.set("uFogColor", view_.fog ? view_.fogColor : glm::vec4(0.0f));
  program_.set("uFogStart", view_.fogStart);
  program_.set("uFogEnd", view_.fogEnd);
}

void GlMeshPass::drawInstances(PrimitiveMesh mesh, const Instance* instances, std::size_t count) {
  if (count == 0) return;
  MeshBuffers& m = meshes_[static_cast<std::size_t>(mesh)];
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.instances);
  const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Instance));
  if (bytes > m.instanceCapacity) {
    m.instanceCapacity = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, m.instanceCapacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances);
  glDrawArraysInstanced(GL_TRIANGLES, 0, m.vertexCount, static_cast<GLsizei>(count));
  ++drawCalls_;
}

void GlMeshPass::drawOpaque() {
  drawCalls_ = 0;
  setUniforms();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (int kind = 0; kind < kMeshKinds; ++kind) {
    const auto& list = opaque_[static_cast<std::size_t>(kind)];
    drawInstances(static_cast<PrimitiveMesh>(kind), list.data(), list.size());
  }
  glBindVertexArray(0);
}

void GlMeshPass::drawSeeThrough() {
  if (seeThrough_.empty()) return;
  setUniforms();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Runs of the same kind keep the far-to-near order and still share a call.
  std::vector<Instance> run;
  for (std::size_t i = 0; i < seeThrough_.size(); ++i) {
    run.push_back(seeThrough_[i].instance);
    const bool last = i + 1 == seeThrough_.size() || seeThrough_[i + 1].mesh != seeThrough_[i].mesh;
    if (!last) continue;
    drawInstances(seeThrough_[i].mesh, run.data(), run.size());
    run.clear();
  }
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace gm
