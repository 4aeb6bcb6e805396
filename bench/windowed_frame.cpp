// The rampage free play frame in a 1280 x 720 window (Mesa's software renderer
// under Xvfb when no display is set) beside two baselines in the same run: a
// raw GL program drawing the same meshes of the same frame from static
// buffers (the primitives and the meshes made in code, the same vertices at
// the same detail), one uniform transform a draw, then swapping; and a clear
// and swap alone. The raw program must draw as many triangles as the renderer did, or
// the run fails. Goal: the game's frame within 1.3x of the raw program.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>

#include "bench/XvfbDisplay.h"
#include "platform/core/Log.h"
#include "platform/render/FrameRecord.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapedMesh.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/render/gl/PrimitiveGeometry.h"
#include "platform/window/SdlWindow.h"
#include "tests/support/WindowedGamePlay.h"

namespace {

constexpr int kWarmUpFrames = 120;

// The whole process's processor time, every thread's: the software renderer
// works on threads of its own, and on a loaded machine that work is what the
// wall clock only hints at.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Sets the process processor time a frame as a counter.
class ProcessCpuPerFrame {
 public:
  explicit ProcessCpuPerFrame(benchmark::State& state) : state_(state), start_(processCpuMs()) {}
  ~ProcessCpuPerFrame() {
    const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state_.iterations(), 1));
    state_.counters["process_cpu_ms"] = (processCpuMs() - start_) / frames;
  }
  ProcessCpuPerFrame(const ProcessCpuPerFrame&) = delete;
  ProcessCpuPerFrame& operator=(const ProcessCpuPerFrame&) = delete;

 private:
  benchmark::State& state_;
  double start_;
};

const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aVertexColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vColor = aVertexColor;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";
const char* const kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  float light = 0.45 + 0.55 * max(dot(normalize(vNormal), normalize(vec3(0.35, 0.8, -0.45))), 0.0);
  fragColor = vec4(uColor.rgb * vColor.rgb * light, uColor.a * vColor.a);
}
)";

// The detail and the smallest size the renderer uses, so both draw the same triangles.
bool detailFor(const gm::DrawItem& item, gm::MeshDetail& detail) {
  const float pixels = std::max(item.screenRect.width, item.screenRect.height);
  if (pixels < 2.0f || item.color.a <= 0.0f) return false;
  const float full = item.shape ? 120.0f : 48.0f, low = item.shape ? 40.0f : 14.0f;
  detail = pixels >= full ? gm::MeshDetail::Full : pixels >= low ? gm::MeshDetail::Low : gm::MeshDetail::Tiny;
  return true;
}

// Every primitive at every detail in its own static indexed buffers; each part one draw.
class RawMeshProgram {
 public:
  // Uploads every primitive, and every mesh made in code that the frame draws
  // at the detail it draws it, before any frame is timed.
  bool init(const gm::FrameRecord& frame, std::string& error) {
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    for (int slot = 0; slot < kSlots; ++slot) upload(slot);
    for (const gm::CameraPass& pass : frame.cameras) {
      for (const gm::DrawItem& item : pass.items) {
        gm::MeshDetail detail{};
        if (item.kind != gm::RenderKind::Mesh || !item.shape || !detailFor(item, detail)) continue;
        const ShapedKey key{item.shape.get(), static_cast<int>(detail)};
        if (!shaped_.contains(key)) shaped_.emplace(key, upload(item.shape->geometry(key.detail)));
      }
    }
    return true;
  }
  ~RawMeshProgram() {
    for (Mesh& m : meshes_) release(m);
    for (auto& [key, m] : shaped_) release(m);
  }
  long draw(const gm::FrameRecord& frame, glm::ivec2 drawable) {
    long triangles = 0;
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    program_.use();
    const GLint model = program_.uniform("uModel"), normal = program_.uniform("uNormalMatrix");
    const GLint color = program_.uniform("uColor"), viewProjection = program_.uniform("uViewProjection");
    for (const gm::CameraPass& pass : frame.cameras) {
      const glm::mat4 vp = pass.projection * pass.view;
      glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &vp[0][0]);
      glFrontFace(glm::determinant(glm::mat3(pass.view)) < 0.0f ? GL_CW : GL_CCW);
      for (const gm::DrawItem& item : pass.items) {
        gm::MeshDetail detail{};
        if (item.kind != gm::RenderKind::Mesh || !detailFor(item, detail)) continue;
        const Mesh& mesh =
            item.shape ? shaped_.at(ShapedKey{item.shape.get(), static_cast<int>(detail)})
                       : meshes_[static_cast<std::size_t>(static_cast<int>(item.mesh) * 3 + static_cast<int>(detail))];
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.world));
        glUniformMatrix4fv(model, 1, GL_FALSE, &item.world[0][0]);
        glUniformMatrix3fv(normal, 1, GL_FALSE, &normalMatrix[0][0]);
        const glm::vec4 c = item.color.toVec4();
        glUniform4fv(color, 1, &c[0]);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        triangles += mesh.count / 3;
      }
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    return triangles;
  }

 private:
  static constexpr int kSlots = 7 * 3;
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei count = 0;
  };
  struct ShapedKey {
    const gm::ShapedMesh* shape;
    int detail;
    bool operator==(const ShapedKey&) const = default;
  };
  struct ShapedKeyHash {
    std::size_t operator()(const ShapedKey& k) const {
      return std::hash<const void*>()(k.shape) * 3 + static_cast<std::size_t>(k.detail);
    }
  };
  static void release(Mesh& m) {
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
    glDeleteVertexArrays(1, &m.vao);
  }
  // A primitive's triangle soup, indexed; its vertices white.
  void upload(int slot) {
    const std::vector<gm::MeshVertex> soup =
        gm::primitiveGeometry(static_cast<gm::PrimitiveMesh>(slot / 3), static_cast<gm::MeshDetail>(slot % 3));
    gm::ShapedGeometry geometry;
    std::map<std::array<float, 6>, std::uint32_t> seen;
    for (const gm::MeshVertex& v : soup) {
      const std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
      auto [it, added] = seen.try_emplace(key, static_cast<std::uint32_t>(geometry.vertices.size()));
      if (added) geometry.vertices.push_back(gm::ShapedVertex{v.position, v.normal, glm::vec4(1.0f)});
      geometry.indices.push_back(it->second);
    }
    meshes_[static_cast<std::size_t>(slot)] = upload(geometry);
  }
  static Mesh upload(const gm::ShapedGeometry& geometry) {
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(gm::ShapedVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(gm::ShapedVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(gm::ShapedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(gm::ShapedVertex, color)));
    glBindVertexArray(0);
    m.count = static_cast<GLsizei>(geometry.indices.size());
    return m;
  }
  gm::GlProgram program_;
  std::array<Mesh, kSlots> meshes_{};
  std::unordered_map<ShapedKey, Mesh, ShapedKeyHash> shaped_;
};

// One window for all three, so each draws into the same surface.
std::unique_ptr<WindowedGamePlay> stage;
gm::FrameRecord gameRecord;  // what the game's renderer drew in its last frame
long gameTriangles = 0;

bool openStage(benchmark::State& state) {
  if (!stage) {
    stage = std::make_unique<WindowedGamePlay>();
    if (stage->ok()) stage->loop().run(kWarmUpFrames);
  }
  if (!stage->ok()) state.SkipWithError(stage->error().c_str());
  return stage->ok();
}

void FreePlayWindowedFrame(benchmark::State& state) {
  if (!openStage(state)) return;
  {
    const ProcessCpuPerFrame cpu(state);
    for (auto _ : state) stage->loop().run(1);
  }
  auto& gl = static_cast<gm::GlRenderBackend&>(stage->engine().system<gm::RenderSystem>().backend());
  state.counters["draw_calls"] = gl.drawCalls();
  // The record the raw program draws, drawn once more by the game's renderer for its triangle count.
  gameRecord = gm::RenderSystem::buildFrame(stage->engine());
  gl.draw(gameRecord);
  gameTriangles = gl.meshTriangles();
  state.counters["triangles"] = static_cast<double>(gameTriangles);
}
BENCHMARK(FreePlayWindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void RawGlSameMeshes(benchmark::State& state) {
  if (!openStage(state)) return;
  std::string error;
  RawMeshProgram raw;
  if (!raw.init(gameRecord, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  long triangles = 0;
  {
    const ProcessCpuPerFrame cpu(state);
    for (auto _ : state) {
      triangles = raw.draw(gameRecord, stage->window().drawableSize());
      stage->window().swap();
    }
  }
  if (triangles != gameTriangles) {
    state.SkipWithError(
        ("the raw program drew " + std::to_string(triangles) + " triangles, the game " + std::to_string(gameTriangles))
            .c_str());
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(RawGlSameMeshes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void ClearAndSwap(benchmark::State& state) {
  if (!openStage(state)) return;
  const ProcessCpuPerFrame cpu(state);
  for (auto _ : state) {
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stage->window().swap();
  }
}
BENCHMARK(ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  XvfbDisplay display;
  if (!display.ok()) return 0;
  gm::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  stage.reset();
  return 0;
}
