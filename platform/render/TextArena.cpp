/*
 * Copies texts into a list of blocks by advancing an offset, and reset() rewinds the offsets while
 * keeping the memory for the next round.
 */
#include "platform/render/TextArena.h"

#include <algorithm>
#include <cstring>

namespace gm {

std::string_view TextArena::store(std::string_view text) {
  if (text.empty()) return {};
  while (current_ < blocks_.size() && blocks_[current_].size - blocks_[current_].used < text.size()) ++current_;
  if (current_ == blocks_.size()) {
    // A text longer than kBlockSize gets a block of exactly its own size.
    const std::size_t size = std::max(kBlockSize, text.size());
    blocks_.push_back(Block{std::make_unique<char[]>(size), size, 0});
  }
  Block& block = blocks_[current_];
  char* at = block.bytes.get() + block.used;
  std::memcpy(at, text.data(), text.size());
  block.used += text.size();
  return {at, text.size()};
}

void TextArena::reset() {
  for (Block& block : blocks_) block.used = 0;
  current_ = 0;
}

}  // namespace gm
