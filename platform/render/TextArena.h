#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace gm {

// Storage for the texts of one frame record. Blocks are kept from frame to
// frame and never move, so a frame of the same texts as the last allocates
// nothing, and each stored view stays valid until the record is rebuilt.
class TextArena {
 public:
  TextArena() = default;
  TextArena(TextArena&&) noexcept = default;
  TextArena& operator=(TextArena&&) noexcept = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  std::string_view store(std::string_view text);
  // Forgets every stored text; their views must no longer be read.
  void reset();

 private:
  static constexpr std::size_t kBlockSize = 16 * 1024;
  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;  // the block being filled
};

}  // namespace gm
