#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/render/gl/ParallelGeometry.h"

using gm::ParallelGeometry;
using gm::ShapedGeometry;

namespace {

// One geometry for every detail, as the ground keeps it; counts what is asked
// of it and notices being asked on two threads at once.
class SharedDetailsMesh : public gm::ShapedMesh {
 public:
  const ShapedGeometry& geometry(int detail) const override {
    if (busy_.exchange(true)) overlapped_ = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough for another thread to come in
    asked_[static_cast<std::size_t>(detail)]++;
    busy_ = false;
    return made_;
  }
  bool overlapped() const { return overlapped_; }
  int asked(int detail) const { return asked_[static_cast<std::size_t>(detail)]; }

 private:
  ShapedGeometry made_;
  mutable std::atomic<bool> busy_{false};
  mutable std::atomic<bool> overlapped_{false};
  mutable std::array<std::atomic<int>, kDetails> asked_{};
};

TEST(ParallelGeometry, AsksEveryListedDetailAndNeverOneMeshOnTwoThreadsAtOnce) {
  std::vector<SharedDetailsMesh> meshes(6);
  std::vector<ParallelGeometry::Wanted> wanted;
  for (int detail = 0; detail < gm::ShapedMesh::kDetails; ++detail) {
    for (const SharedDetailsMesh& mesh : meshes) wanted.push_back({&mesh, detail});
  }
  ParallelGeometry::make(wanted);
  for (const SharedDetailsMesh& mesh : meshes) {
    EXPECT_FALSE(mesh.overlapped()) << "a mesh sharing one geometry across details was made twice at once";
    for (int detail = 0; detail < gm::ShapedMesh::kDetails; ++detail) EXPECT_EQ(mesh.asked(detail), 1);
  }
}

}  // namespace
