#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/gl/GlApi.h"

namespace gm {

// Vertex buffers that outlive the frame, one for each upload a frame makes, in
// the order it makes them. Each keeps a copy of what it holds, so an upload
// writes only the bytes that changed since the last frame; a steady scene
// writes nothing. A buffer serves one draw a frame, so a write never waits for
// a draw of the same frame. Made and used on the GL context's thread.
class GlPersistentBuffers {
 public:
  GlPersistentBuffers() = default;
  ~GlPersistentBuffers();
  GlPersistentBuffers(const GlPersistentBuffers&) = delete;
  GlPersistentBuffers& operator=(const GlPersistentBuffers&) = delete;

  // The next upload goes to the first buffer again.
  void newFrame() { next_ = 0; }
  // Puts bytes into the frame's next buffer and leaves it bound to GL_ARRAY_BUFFER.
  void upload(std::span<const std::byte> bytes);
  // Binds the buffer of the last upload to GL_ARRAY_BUFFER again.
  void bindLast() const { glBindBuffer(GL_ARRAY_BUFFER, buffers_[next_ - 1].name); }

 private:
  struct Buffer {
    GLuint name = 0;
    std::vector<std::byte> held;  // what the GL store holds, byte for byte
  };
  static void write(Buffer& buffer, std::span<const std::byte> bytes);

  std::vector<Buffer> buffers_;
  std::size_t next_ = 0;
};

}  // namespace gm
