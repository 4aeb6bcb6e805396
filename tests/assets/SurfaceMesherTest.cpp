/*
 * Tests the meshes made from signed distance shapes, along with the soft disc and the ground. They
 * check geometry by its properties, such as closedness, winding, bounds and colour range, and not
 * against stored vertices, so the mesher may place vertices differently as long as the surface
 * stays right. Two further tests use a running engine and the counter of meshes made to show that
 * meshing waits for the first geometry() call and that the model parts do produce triangles.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "assets/ModelBuilder.h"
#include "assets/organic/OrganicModels.h"
#include "assets/organic/GroundMesh.h"
#include "assets/organic/SoftDisc.h"
#include "assets/organic/SurfaceMesher.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Every edge of a closed surface is shared by exactly two triangles, running opposite ways.
bool closedAndConsistent(const gm::ShapedGeometry& g) {
  // Counts directed edges: triangle (0, 1, 2) adds 0-1, 1-2 and 2-0, and a neighbour wound the
  // same way must bring 1-0. A count of two means a flipped or extra triangle, and a missing
  // reverse means a hole.
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
    for (int e = 0; e < 3; ++e) edges[{g.indices[t + e], g.indices[t + (e + 1) % 3]}]++;
  }
  for (const auto& [edge, count] : edges) {
    if (count != 1 || edges.count({edge.second, edge.first}) != 1) return false;
  }
  // An empty mesh has no bad edge, so it is refused explicitly.
  return !edges.empty();
}

TEST(SurfaceMesher, MeshesABallClosedWoundOutwardWithItsNormals) {
  gm::SdfShape ball;
  ball.ellipsoid({0, 0, 0}, glm::vec3(0.5f), gm::Color::white());
  const gm::ShapedGeometry g = gm::SurfaceMesher::mesh(ball, {0.05f, glm::mat4(1.0f), gm::Color::white()});
  ASSERT_GT(g.vertices.size(), 100u);
  for (const gm::ShapedVertex& v : g.vertices) {
    EXPECT_NEAR(glm::length(v.position), 0.5f, 0.01f);
    // For unit normals a dot product of 0.98 allows about 11 degrees off the true radial
    // direction.
    EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.98f);
  }
  EXPECT_TRUE(closedAndConsistent(g));
  for (std::size_t t = 0; t + 2 < g.indices.size(); t += 3) {
    const glm::vec3 a = g.vertices[g.indices[t]].position, b = g.vertices[g.indices[t + 1]].position,
                    c = g.vertices[g.indices[t + 2]].position;
    // The ball is centred on the origin, so a + b + c points from the centre out through the
    // triangle. A positive dot product with the winding normal means it is wound counter-clockwise
    // seen from outside.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t / 3 << " faces inward";
  }
}

TEST(SurfaceMesher, PutsTheMeshInItsObjectsSpaceAndDividesOutTheTint) {
  gm::SdfShape ball;
  ball.ellipsoid({0, 0, 0}, glm::vec3(0.5f), gm::Color(0.4f, 0.2f, 0.1f));
  // The mesh object stretches x three times: its mesh is squeezed to match.
  const glm::mat4 toMesh = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / 3.0f, 1.0f, 1.0f));
  const gm::ShapedGeometry g = gm::SurfaceMesher::mesh(ball, {0.05f, toMesh, gm::Color(0.8f, 0.2f, 0.1f)});
  float widest = 0.0f;
  for (const gm::ShapedVertex& v : g.vertices) {
    widest = std::max(widest, std::abs(v.position.x));
    EXPECT_LE(v.color.r, 0.5f + 1e-4f);  // 0.4 of a 0.8 tint, darkened in creases at most
    // Divided by the tint, red is 0.4 / 0.8 = 0.5 and green 0.2 / 0.2 = 1. Occlusion scales both
    // alike, so twice the red equals the green however dark the vertex is.
    EXPECT_NEAR(v.color.r * 2.0f, v.color.g, 1e-4f) << "green drawn at the tint's own colour times the occlusion";
  }
  // The radius of 0.5 shrinks to about 0.167 along x, which shows that the positions went through
  // the matrix.
  EXPECT_NEAR(widest, 0.5f / 3.0f, 0.01f);
}

TEST(SurfaceMesher, ACreaseIsDarkerThanAnOpenSide) {
  gm::SdfShape pair;
  // The balls overlap, since 0.3 is less than the radius 0.35, and meet in a sharp ring at x = 0.
  // Their far ends reach x = 0.65, so vertices beyond 0.6 lie on the open sides.
  pair.ellipsoid({-0.3f, 0, 0}, glm::vec3(0.35f), gm::Color::white(), 0.0f);
  pair.ellipsoid({0.3f, 0, 0}, glm::vec3(0.35f), gm::Color::white(), 0.0f);
  const gm::ShapedGeometry g = gm::SurfaceMesher::mesh(pair, {0.03f, glm::mat4(1.0f), gm::Color::white()});
  // The starting values are the wrong way round on purpose: if no vertex falls in either band, the
  // comparison below fails.
  float crease = 1.0f, side = 0.0f;
  for (const gm::ShapedVertex& v : g.vertices) {
    if (std::abs(v.position.x) < 0.05f) crease = std::min(crease, v.color.r);
    if (std::abs(v.position.x) > 0.6f) side = std::max(side, v.color.r);
  }
  EXPECT_LT(crease, side - 0.2f);
}

TEST(OrganicModels, AreMeshedOnlyWhenDrawn) {
  gm::Engine engine;
  // The counter is shared by the whole process, so only differences from this value mean anything.
  const long before = gm::SurfaceMesher::meshesMade();
  for (gm::ModelKind kind : gm::kAllModelKinds) gm::ModelBuilder::build(kind);
  engine.runFrames(3);
  EXPECT_EQ(gm::SurfaceMesher::meshesMade(), before) << "building and stepping models headless meshes nothing";
  const auto& lion = gm::organicMeshesOf(gm::ModelKind::Lion);
  ASSERT_FALSE(lion.empty());
  // The first request for the geometry is what makes the mesh, hence one more in the count.
  EXPECT_FALSE(lion.front()->geometry(0).vertices.empty());
  EXPECT_EQ(gm::SurfaceMesher::meshesMade(), before + 1);
  lion.front()->geometry(0);
  EXPECT_EQ(gm::SurfaceMesher::meshesMade(), before + 1) << "kept once made";
}

TEST(OrganicModels, EveryPartOfEveryKindDrawsASmoothMesh) {
  gm::Engine engine;
  for (gm::ModelKind kind : gm::kAllModelKinds) {
    gm::SceneObject& model = gm::ModelBuilder::build(kind);
    int drawn = 0;
    for (const gm::MeshRenderer* r : model.getComponentsInChildren<gm::MeshRenderer>(true)) {
      // The shadow object is not part of the body, so it neither needs a shape nor counts as
      // drawn.
      if (r->sceneObject().name() == gm::ModelBuilder::kShadowName) continue;
      ASSERT_NE(r->shape, nullptr) << model.name() << " " << r->sceneObject().name();
      drawn += r->shape->geometry(1).indices.empty() ? 0 : 1;
    }
    EXPECT_GE(drawn, 6) << model.name();
  }
}

}  // namespace

namespace {

// Looks at the winding and not at the stored normals: the cross product of two edges must have a
// positive y. An upright or degenerate triangle gives zero and fails too.
bool facesUp(const gm::ShapedGeometry& g, std::size_t firstTriangle, std::size_t triangles) {
  for (std::size_t t = firstTriangle; t < firstTriangle + triangles; ++t) {
    const glm::vec3 a = g.vertices[g.indices[3 * t]].position, b = g.vertices[g.indices[3 * t + 1]].position,
                    c = g.vertices[g.indices[3 * t + 2]].position;
    if (glm::cross(b - a, c - a).y <= 0.0f) return false;
  }
  return true;
}

TEST(SoftDisc, FacesUpDarkAtItsMiddleAndFadesToNothingAtItsRim) {
  const gm::ShapedGeometry& g = gm::SoftDisc::shared()->geometry(0);
  ASSERT_FALSE(g.indices.empty());
  EXPECT_TRUE(facesUp(g, 0, g.indices.size() / 3));
  // Both start at the value that fails, so a disc without vertices near its middle or its rim does
  // not pass.
  float middle = 0.0f, rim = 1.0f;
  for (const gm::ShapedVertex& v : g.vertices) {
    const float r = glm::length(glm::vec2(v.position.x, v.position.z));
    EXPECT_LE(r, 0.5f + 1e-4f);
    if (r < 0.05f) middle = std::max(middle, v.color.a);
    if (r > 0.49f) rim = std::min(rim, v.color.a);
  }
  EXPECT_FLOAT_EQ(middle, 1.0f);
  EXPECT_NEAR(rim, 0.0f, 1e-4f);
}

TEST(GroundMesh, ItsTopFacesUpAndVariesOverTheField) {
  const auto ground = gm::GroundMesh::make({300.0f, 1.0f, 300.0f}, gm::Color(0.36f, 0.55f, 0.25f));
  const gm::ShapedGeometry& g = ground->geometry(0);
  std::size_t topTriangles = 0;
  float darkest = 9.0f, lightest = 0.0f;
  for (std::size_t t = 0; 3 * t < g.indices.size(); ++t) {
    const gm::ShapedVertex& v = g.vertices[g.indices[3 * t]];
    // Sorts triangles by the normal of their first vertex: sides and underside fall below 0.5 and
    // are left out of the colour range.
    if (v.normal.y < 0.5f) continue;
    ++topTriangles;
    darkest = std::min(darkest, v.color.g);
    lightest = std::max(lightest, v.color.g);
  }
  EXPECT_GT(topTriangles, 1000u);
  // Checks the first topTriangles triangles, not the ones counted above. If a side or bottom
  // triangle stood among them, it would not face up and the test would fail.
  EXPECT_TRUE(facesUp(g, 0, topTriangles)) << "the top comes first";
  EXPECT_GT(lightest - darkest, 0.2f) << "grass and dirt, not one colour";
  // The ground is asked for at 300 by 1 by 300, yet its vertices stay within a unit box around the
  // origin; the size is not baked into the positions.
  for (const gm::ShapedVertex& v : g.vertices) {
    EXPECT_LE(std::abs(v.position.x), 0.5f + 1e-5f);
    EXPECT_LE(std::abs(v.position.y), 0.5f + 1e-5f);
  }
}

}  // namespace
