#include "platform/render/gl/GlPersistentBuffers.h"

#include <algorithm>
#include <cstring>

namespace gm {

GlPersistentBuffers::~GlPersistentBuffers() {
  for (const Buffer& b : buffers_) glDeleteBuffers(1, &b.name);
}

void GlPersistentBuffers::upload(std::span<const std::byte> bytes) {
  if (next_ == buffers_.size()) {
    buffers_.emplace_back();
    glGenBuffers(1, &buffers_.back().name);
  }
  Buffer& buffer = buffers_[next_++];
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  write(buffer, bytes);
}

void GlPersistentBuffers::write(Buffer& buffer, std::span<const std::byte> bytes) {
  if (bytes.size() > buffer.held.capacity()) {
    // A new store, with room to grow: this happens while a scene warms up.
    buffer.held.reserve(bytes.size() * 2);
    buffer.held.assign(bytes.begin(), bytes.end());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buffer.held.capacity()), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
    return;
  }
  const std::size_t kept = std::min(bytes.size(), buffer.held.size());
  const auto [firstHeld, firstNew] =
      std::mismatch(buffer.held.begin(), buffer.held.begin() + static_cast<std::ptrdiff_t>(kept), bytes.begin());
  const auto from = static_cast<std::size_t>(firstHeld - buffer.held.begin());
  if (from == bytes.size()) {
    buffer.held.resize(bytes.size());  // the same, or a shorter run of the same
    return;
  }
  // The last changed byte, from the end; bytes past what was held count as changed.
  std::size_t to = bytes.size();
  if (bytes.size() <= buffer.held.size()) {
    while (to > from && buffer.held[to - 1] == bytes[to - 1]) --to;
  }
  buffer.held.resize(bytes.size());
  std::memcpy(buffer.held.data() + from, bytes.data() + from, to - from);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(from), static_cast<GLsizeiptr>(to - from),
                  bytes.data() + from);
}

}  // namespace gm
