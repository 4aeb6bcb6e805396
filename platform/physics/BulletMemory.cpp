#include "platform/physics/BulletMemory.h"

#include <array>
#include <atomic>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace gm {
namespace {

// Each block carries its size class in front; the header keeps what follows 16-byte aligned.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;  // kept blocks up to 1 KiB; larger ones go back to the heap
constexpr std::size_t kLarge = kClasses;

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::mutex lock;
  std::array<FreeBlock*, kClasses> kept{};
};

Pools& pools() {
  static Pools* p = new Pools();  // never destroyed: Bullet objects may outlive static destruction
  return *p;
}

std::atomic<std::size_t> requests{0};

void* fromHeap(std::size_t bytes) {
  requests.fetch_add(1, std::memory_order_relaxed);
  return ::operator new(bytes);
}

void* allocate(std::size_t size) {
  const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kGranule;
  if (sizeClass >= kClasses) {
    auto* block = static_cast<unsigned char*>(fromHeap(kHeader + size));
    *reinterpret_cast<std::size_t*>(block) = kLarge;
    return block + kHeader;
  }
  unsigned char* block = nullptr;
  {
    Pools& p = pools();
    const std::lock_guard<std::mutex> guard(p.lock);
    if (FreeBlock* kept = p.kept[sizeClass]) {
      p.kept[sizeClass] = kept->next;
      block = reinterpret_cast<unsigned char*>(kept);
    }
  }
  if (block == nullptr) block = static_cast<unsigned char*>(fromHeap(kHeader + (sizeClass + 1) * kGranule));
  *reinterpret_cast<std::size_t*>(block) = sizeClass;
  return block + kHeader;
}

void release(void* memory) {
  if (memory == nullptr) return;
  unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
  const std::size_t sizeClass = *reinterpret_cast<std::size_t*>(block);
  if (sizeClass == kLarge) {
    ::operator delete(block);
    return;
  }
  Pools& p = pools();
  const std::lock_guard<std::mutex> guard(p.lock);
  auto* kept = reinterpret_cast<FreeBlock*>(block);
  kept->next = p.kept[sizeClass];
  p.kept[sizeClass] = kept;
}

// Before main, so no Bullet block made before it is freed through it.
[[maybe_unused]] const bool installed = (BulletMemory::install(), true);

}  // namespace

void BulletMemory::install() {
  static std::once_flag once;
  std::call_once(once, [] { btAlignedAllocSetCustom(allocate, release); });
}

std::size_t BulletMemory::heapRequests() { return requests.load(std::memory_order_relaxed); }

}  // namespace gm
