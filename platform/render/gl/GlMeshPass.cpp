/*
 * Collects a frame's meshes and draws them instanced, after init has succeeded once. A frame goes
 * begin, then the add calls, then drawOpaque and drawSeeThrough. Opaque instances are gathered by
 * mesh and winding to save draw calls, whereas see-through ones keep the order they were added in,
 * since blending depends on it. Parts that have stopped moving are offered to statics_ and fall
 * back to ordinary instances when it declines them.
 */
#include "platform/render/gl/GlMeshPass.h"

#include <cstddef>

#include <glm/gtc/matrix_inverse.hpp>

namespace gm {
namespace {

// Inputs 0 to 2 advance per vertex and the rest per instance. A mat4 takes four locations and a
// mat3 three, hence the jumps from 3 to 7 to 10.
const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aVertexColor;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;  // the distance is taken per pixel: a large part's corners are all far
void main() {
  vec3 world = (aModel * vec4(aPosition, 1.0)).xyz;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor * aVertexColor;
  vWorld = world;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// An upward normal takes the sky's ambient, a downward one the ground's, a level one half of each;
// the light is capped at 1 per channel. With fog from 50 to 150, a point at 100 gets 0.5, and a
// fog alpha of 0.8 makes the mix 0.4. The 0.001 avoids dividing by zero when start and end
// coincide.
const char* const kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform float uSunStrength;
uniform vec2 uAmbient;
uniform vec3 uSunTint;
uniform vec3 uSkyTint;
uniform vec3 uGroundTint;
uniform vec4 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, uSunDirection), 0.0);
  vec3 ambient = mix(uAmbient.x * uGroundTint, uAmbient.y * uSkyTint, n.y * 0.5 + 0.5);
  vec3 lit = vColor.rgb * min(ambient + uSunStrength * diffuse * uSunTint, vec3(1.0));
  float fog = clamp((length(vWorld - uCameraPosition) - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFogColor.rgb, fog * uFogColor.a), vColor.a);
}
)";

// These three come to 3, 7 and 10 and must agree with the layout numbers written in the vertex
// shader.
constexpr GLuint kModelLocation = GlMeshGeometry::kAttributes;
constexpr GLuint kNormalMatrixLocation = kModelLocation + 4;
constexpr GLuint kColorLocation = kNormalMatrixLocation + 3;

// A view, not a copy: it holds only while the vector is neither changed nor destroyed.
template <class T>
std::span<const std::byte> bytesOf(const std::vector<T>& v) {
  return std::as_bytes(std::span<const T>(v));
}

}  // namespace

GlMeshPass::~GlMeshPass() {
  if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
}

bool GlMeshPass::init(std::string& error) {
  if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
  // Filled by position, so the order of the names must follow the order of the struct's members.
  uniforms_ = Uniforms{
      program_.uniform("uViewProjection"), program_.uniform("uCameraPosition"), program_.uniform("uSunDirection"),
      program_.uniform("uSunStrength"),    program_.uniform("uAmbient"),        program_.uniform("uFogColor"),
      program_.uniform("uFogStart"),       program_.uniform("uFogEnd"),         program_.uniform("uSunTint"),
      program_.uniform("uSkyTint"),        program_.uniform("uGroundTint")};
  geometry_.uploadPrimitives();
  statics_.init();
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  for (GLuint location = 0; location < GlMeshGeometry::kAttributes; ++location) glEnableVertexAttribArray(location);
  for (GLuint location = kModelLocation; location <= kColorLocation; ++location) {
    glEnableVertexAttribArray(location);
    // Step once per instance instead of once per vertex. The vertex array remembers this, so it is
    // set here once and the draws change just the pointers.
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  return true;
}

void GlMeshPass::begin(const WorldView& view) {
  view_ = view;
  statics_.begin();
  // Clearing keeps the storage, so a similar next frame allocates little.
  for (std::vector<Instance>& group : opaqueByGroup_) group.clear();
  seeThrough_.clear();
  seeThroughRuns_.clear();
}

int GlMeshPass::groupOf(int meshId, const glm::mat4& model) {
  // Mesh 5 gives group 10, or 11 when its transform mirrors (negative determinant); drawRuns gets
  // both back by dividing by 2 and taking the remainder.
  return meshId * 2 + (glm::determinant(glm::mat3(model)) < 0.0f ? 1 : 0);
}

GlMeshPass::Instance GlMeshPass::instanceOf(const glm::mat4& model, const glm::vec4& color) {
  // Keeps normals perpendicular to surfaces under uneven scale: stretching x by 2 halves the
  // normal's x. The matrix must be invertible; length doesn't matter, as the fragment shader
  // normalizes.
  return Instance{model, glm::inverseTranspose(glm::mat3(model)), color};
}

void GlMeshPass::addOpaque(int meshId, const glm::mat4& model, const glm::vec4& color) {
  const auto group = static_cast<std::size_t>(groupOf(meshId, model));
  // Shaped meshes can be uploaded in the middle of a frame, so the table grows here, to two groups
  // for each mesh known by now.
  if (group >= opaqueByGroup_.size()) opaqueByGroup_.resize(static_cast<std::size_t>(geometry_.count()) * 2);
  opaqueByGroup_[group].push_back(instanceOf(model, color));
}

void GlMeshPass::addInOrder(int meshId, const glm::mat4& model, const glm::vec4& color) {
  const int group = groupOf(meshId, model);
  // Only neighbours share a run: groups 4, 4, 6, 4 make three runs, because merging the last with
  // the first would change the blending order.
  if (seeThroughRuns_.empty() || seeThroughRuns_.back().group != group) {
    seeThroughRuns_.push_back(Run{group, seeThrough_.size(), 0});
  }
  seeThrough_.push_back(instanceOf(model, color));
  ++seeThroughRuns_.back().count;
}

void GlMeshPass::add(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color) {
  addOpaque(geometry_.idOf(mesh, detail), model, color);
}

void GlMeshPass::addSeeThrough(PrimitiveMesh mesh, MeshDetail detail, const glm::mat4& model, const glm::vec4& color) {
  addInOrder(geometry_.idOf(mesh, detail), model, color);
}

void GlMeshPass::add(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail, const glm::mat4& model,
                     const glm::vec4& color) {
  addOpaque(geometry_.idOf(shape, detail), model, color);
}

void GlMeshPass::addSeeThrough(const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail,
                               const glm::mat4& model, const glm::vec4& color) {
  addInOrder(geometry_.idOf(shape, detail), model, color);
}

void GlMeshPass::addResting(std::uint32_t drawId, std::uint32_t framesUnmoved, PrimitiveMesh mesh,
                            const std::shared_ptr<const ShapedMesh>& shape, MeshDetail detail,
                            const glm::mat4& model, const glm::vec4& color) {
  const int meshId = shape ? geometry_.idOf(shape, detail) : geometry_.idOf(mesh, detail);
  // Either statics_ takes the part or it is added as an instance, so it isn't drawn twice. take is
  // not called until the part has been still long enough.
  if (framesUnmoved >= GlStaticMeshes::kStillFrames && statics_.take(drawId, meshId, geometry_, model, color)) return;
  addOpaque(meshId, model, color);
}

void GlMeshPass::setUniforms() const {
  // Comes first because glUniform calls write to the program in use.
  program_.use();
  glUniformMatrix4fv(uniforms_.viewProjection, 1, GL_FALSE, &view_.viewProjection[0][0]);
  glUniform3fv(uniforms_.cameraPosition, 1, &view_.cameraPosition[0]);
  // The direction must not be zero, as it can't be normalized then.
  const glm::vec3 sun = glm::normalize(view_.sunDirection);
  glUniform3fv(uniforms_.sunDirection, 1, &sun[0]);
  glUniform1f(uniforms_.sunStrength, view_.sunStrength);
  glUniform2fv(uniforms_.ambient, 1, &view_.ambient[0]);
  glUniform3fv(uniforms_.sunTint, 1, &view_.sunTint[0]);
  glUniform3fv(uniforms_.skyTint, 1, &view_.skyTint[0]);
  glUniform3fv(uniforms_.groundTint, 1, &view_.groundTint[0]);
  // Zero alpha makes the shader's mix factor 0, which turns fog off without a branch.
  const glm::vec4 fogColor = view_.fog ? view_.fogColor : glm::vec4(0.0f);
  glUniform4fv(uniforms_.fogColor, 1, &fogColor[0]);
  glUniform1f(uniforms_.fogStart, view_.fogStart);
  glUniform1f(uniforms_.fogEnd, view_.fogEnd);
}

// Instanced attributes start at an instance's place in the bound buffer: the
// web's GL has no base instance.
void GlMeshPass::pointInstancesAt(std::size_t firstInstance) const {
  // A byte offset into whichever buffer is bound to GL_ARRAY_BUFFER when this is called, so the
  // instance buffer has to be bound by then.
  const std::size_t base = firstInstance * sizeof(Instance);
  const auto at = [base](std::size_t offset) { return reinterpret_cast<void*>(base + offset); };
  const auto stride = static_cast<GLsizei>(sizeof(Instance));
  // GL takes a matrix input one column at a time, each at its own location.
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, model) + column * sizeof(glm::vec4)));
  }
  for (GLuint column = 0; column < 3; ++column) {
    glVertexAttribPointer(kNormalMatrixLocation + column, 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3)));
  }
  glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Instance, color)));
}

void GlMeshPass::drawRuns(const std::vector<Instance>& instances, const std::vector<Run>& runs) {
  if (instances.empty()) return;
  glBindVertexArray(vao_);
  // One upload serves all the runs; they differ in where their instances start.
  instanceBuffers_.upload(bytesOf(instances));
  for (const Run& run : runs) {
    const int mesh = run.group / 2;
    geometry_.bind(mesh);
    // bind has left the mesh's vertices on GL_ARRAY_BUFFER; without this the instance pointers
    // would read vertex data.
    instanceBuffers_.bindLast();
    pointInstancesAt(run.first);
    const GLsizei count = geometry_.indexCount(mesh);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(geometry_.indexOffset(mesh, run.group % 2 == 1)),
                            static_cast<GLsizei>(run.count));
    ++drawCalls_;
    // 36 indices drawn for 10 instances count as 120 triangles.
    triangles_ += static_cast<long>(count / 3) * static_cast<long>(run.count);
  }
  glBindVertexArray(0);
}

void GlMeshPass::setCulling() const {
  // The camera's view may mirror (its +Z looks forward); the outside then winds the other way on screen.
  const glm::mat4& p = view_.projection;
  // The sign says whether view and projection together mirror. The last factor is the depth
  // direction, read from p[2][3] for a perspective and from p[2][2] for an orthographic one, where
  // p[2][3] is 0. A mirroring view (-1) with a perspective whose p[2][3] is 1 multiplies back to
  // positive.
  const float handedness =
      glm::determinant(glm::mat3(view_.view)) * p[0][0] * p[1][1] * (p[2][3] != 0.0f ? -p[2][3] : -p[2][2]);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // One setting suits the whole pass, because mirrored models already draw from the turned-over
  // indices.
  glFrontFace(handedness < 0.0f ? GL_CW : GL_CCW);
}

// The resting parts after the instances: the ground, often among them, is
// then hidden wherever something stands on it, and the software renderer
// skips shading it there.
void GlMeshPass::drawStatics() {
  const long triangles = statics_.draw(kModelLocation);
  // Nothing drawn, so no draw call is counted.
  if (triangles == 0) return;
  ++drawCalls_;
  triangles_ += triangles;
}

void GlMeshPass::drawOpaque() {
  // drawSeeThrough resets the same counters, so the opaque figures have to be read before it runs.
  drawCalls_ = 0;
  triangles_ = 0;
  opaque_.clear();
  opaqueRuns_.clear();
  for (std::size_t group = 0; group < opaqueByGroup_.size(); ++group) {
    const std::vector<Instance>& instances = opaqueByGroup_[group];
    if (instances.empty()) continue;
    // Groups of 3 and 2 instances become runs starting at 0 and 3 of the joined list.
    opaqueRuns_.push_back(Run{static_cast<int>(group), opaque_.size(), instances.size()});
    opaque_.insert(opaque_.end(), instances.begin(), instances.end());
  }
  setCulling();
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The second test covers a frame with resting parts alone, which needs the program and its
  // uniforms too.
  if (!opaque_.empty() || statics_.anyTaken()) setUniforms();
  drawRuns(opaque_, opaqueRuns_);
  drawStatics();
  glDisable(GL_CULL_FACE);
}

void GlMeshPass::drawSeeThrough() {
  drawCalls_ = 0;
  triangles_ = 0;
  glEnable(GL_DEPTH_TEST);
  // Depth is tested but not written: opaque parts hide these, yet they don't hide one another.
  // That is why the opaque pass has to come first.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  setCulling();
  if (!seeThrough_.empty()) setUniforms();
  drawRuns(seeThrough_, seeThroughRuns_);
  // Put back because clearing the depth buffer obeys this mask as well.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

}  // namespace gm
