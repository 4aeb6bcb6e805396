#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/gl/GlApi.h"

namespace gm {

class Texture;

// GL copies of the runtime's textures, uploaded on first use and again when a
// texture's pixels change; a copy goes when its texture is gone.
class GlTextureCache {
 public:
  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GL name for a texture; a white pixel for none or an empty texture.
  GLuint get(const std::shared_ptr<Texture>& texture);
  GLuint white();
  // Drops copies whose textures no longer exist; once a frame.
  void collect();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    GLuint name = 0;
    std::uint64_t revision = 0;
  };
  static void upload(GLuint name, const Texture& texture);

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace gm
