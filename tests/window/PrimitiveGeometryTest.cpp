/*
 * Checks the vertex lists generated for the primitive meshes at each level of detail: the winding
 * and area of the triangles, the outer size, and the falling vertex count. The lists are plain
 * triangles, three vertices each with no index list, so the tests walk them in threes.
 */
#include <gtest/gtest.h>

#include "platform/render/gl/PrimitiveGeometry.h"

namespace {

using gm::MeshDetail;
using gm::PrimitiveMesh;

constexpr PrimitiveMesh kMeshes[] = {PrimitiveMesh::Box,      PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                     PrimitiveMesh::Cylinder, PrimitiveMesh::Cone,   PrimitiveMesh::Plane,
                                     PrimitiveMesh::Quad};
constexpr MeshDetail kDetails[] = {MeshDetail::Full, MeshDetail::Low, MeshDetail::Tiny};

// Back faces are culled, so every triangle must wind counter-clockwise seen from outside.
TEST(PrimitiveGeometry, EveryTriangleFacesTheWayItsNormalsPoint) {
  for (PrimitiveMesh mesh : kMeshes) {
    for (MeshDetail detail : kDetails) {
      const auto g = gm::primitiveGeometry(mesh, detail);
      ASSERT_EQ(g.size() % 3, 0u);
      for (std::size_t i = 0; i < g.size(); i += 3) {
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise, and its length is twice the area. A length near zero has no usable
        // direction, so it is ruled out before the comparison.
        const glm::vec3 face = glm::cross(g[i + 1].position - g[i].position, g[i + 2].position - g[i].position);
        ASSERT_GT(glm::length(face), 1e-6f) << gm::primitiveMeshName(mesh) << " has a degenerate triangle";
        // Corners of a round shape have different normals, so their sum stands for the triangle.
        // Just the sign of the product matters.
        EXPECT_GT(glm::dot(face, g[i].normal + g[i + 1].normal + g[i + 2].normal), 0.0f)
            << gm::primitiveMeshName(mesh) << " triangle " << i / 3 << " detail " << static_cast<int>(detail);
      }
    }
  }
}

// Round shapes are polygons inside their circles: never larger, at most a
// hexagon's corner short of the documented size.
TEST(PrimitiveGeometry, KeepsTheDocumentedSizesAtEveryDetail) {
  const struct {
    PrimitiveMesh mesh;
    glm::vec3 half;
  } cases[] = {{PrimitiveMesh::Box, {0.5f, 0.5f, 0.5f}},     {PrimitiveMesh::Sphere, {0.5f, 0.5f, 0.5f}},
               {PrimitiveMesh::Capsule, {0.5f, 1.0f, 0.5f}}, {PrimitiveMesh::Cylinder, {0.5f, 1.0f, 0.5f}},
               {PrimitiveMesh::Cone, {0.5f, 1.0f, 0.5f}},    {PrimitiveMesh::Plane, {5.0f, 0.0f, 5.0f}},
               {PrimitiveMesh::Quad, {0.5f, 0.5f, 0.0f}}};
  for (const auto& c : cases) {
    for (MeshDetail detail : kDetails) {
      // Absolute values fold both sides of an axis together, giving the half size.
      glm::vec3 extent(0.0f);
      for (const auto& v : gm::primitiveGeometry(c.mesh, detail)) extent = glm::max(extent, glm::abs(v.position));
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(extent[axis], c.half[axis] + 1e-4f) << gm::primitiveMeshName(c.mesh) << " axis " << axis;
        // 0.866 is the cosine of 30 degrees, the distance from a hexagon's centre to its side for
        // a corner at 1. A half size of 0.5 may thus come out as low as 0.433. The plane's height
        // of 0 is held by the small tolerance alone.
        EXPECT_GE(extent[axis], c.half[axis] * 0.866f - 1e-4f) << gm::primitiveMeshName(c.mesh) << " axis " << axis;
      }
    }
  }
}

TEST(PrimitiveGeometry, CoarserDetailsHaveFewerTriangles) {
  // Box, plane and quad are left out, having no curve to make coarser.
  for (PrimitiveMesh mesh :
       {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule, PrimitiveMesh::Cylinder, PrimitiveMesh::Cone}) {
    const auto full = gm::primitiveGeometry(mesh, MeshDetail::Full).size();
    const auto low = gm::primitiveGeometry(mesh, MeshDetail::Low).size();
    const auto tiny = gm::primitiveGeometry(mesh, MeshDetail::Tiny).size();
    EXPECT_LT(low, full) << gm::primitiveMeshName(mesh);
    EXPECT_LT(tiny, low) << gm::primitiveMeshName(mesh);
  }
}

}  // namespace
