#include "platform/render/gl/ParallelGeometry.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <system_error>
#include <thread>

namespace gm {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#else
constexpr bool kHasThreads = true;
#endif
constexpr unsigned kMostThreads = 8;  // beyond this the first frame waits on the slowest mesh anyway

bool before(const ParallelGeometry::Wanted& a, const ParallelGeometry::Wanted& b) {
  return a.shape != b.shape ? std::less<const ShapedMesh*>()(a.shape, b.shape) : a.detail < b.detail;
}

}  // namespace

void ParallelGeometry::make(std::vector<Wanted>& wanted) {
  // A mesh may keep one geometry for all details: each mesh is made on one
  // thread only, its details one after another.
  std::sort(wanted.begin(), wanted.end(), before);
  std::vector<std::size_t> firsts;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    if (i == 0 || wanted[i].shape != wanted[i - 1].shape) firsts.push_back(i);
  }
  firsts.push_back(wanted.size());
  const std::size_t meshes = firsts.size() - 1;
  std::atomic<std::size_t> next{0};
  const auto work = [&wanted, &firsts, &next, meshes] {
    for (std::size_t m = next++; m < meshes; m = next++) {
      for (std::size_t i = firsts[m]; i < firsts[m + 1]; ++i) wanted[i].shape->geometry(wanted[i].detail);
    }
  };
  const std::size_t threads =
      kHasThreads ? std::min<std::size_t>({std::thread::hardware_concurrency(), kMostThreads, meshes}) : 1;
  std::vector<std::thread> helpers;
  helpers.reserve(threads);
  try {
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those started and this one share the rest.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace gm
