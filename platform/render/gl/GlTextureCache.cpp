/*
 * Keeps one GL texture for each Texture object it has been asked about and hands out its name.
 * get() checks the pixel data, finds or creates the entry keyed by the object's address, and
 * uploads when the revisions differ; collect() deletes the entries whose weak pointer has expired.
 * GL calls happen throughout, the destructor included, so the context must be current. get() and
 * white() may change what is bound to GL_TEXTURE_2D, so bind the returned name after asking for
 * it.
 */
#include "platform/render/gl/GlTextureCache.h"

#include "platform/render/Texture.h"

namespace gm {

GlTextureCache::~GlTextureCache() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
  if (white_ != 0) glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::white() {
  if (white_ == 0) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

void GlTextureCache::upload(GLuint name, const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows arrive top first; the quads' texture coordinates account for that.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->pixels().empty() || texture->width() <= 0 || texture->height() <= 0) return white();
  const auto expected = static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4;
  // glTexImage2D reads width * height * 4 bytes whatever the buffer holds: a 2 x 2 texture needs
  // 16.
  if (texture->pixels().size() < expected) return white();
  Entry& entry = entries_[texture.get()];
  // A fresh entry comes through here too: its empty weak pointer locks to null.
  if (entry.texture.lock() != texture) {
    // A new texture at an address an old one had: start over.
    if (entry.name != 0) glDeleteTextures(1, &entry.name);
    entry = Entry{texture, 0, 0};
  }
  if (entry.name == 0) glGenTextures(1, &entry.name);
  if (entry.revision != texture->revision()) {
    upload(entry.name, *texture);
    entry.revision = texture->revision();
  }
  return entry.name;
}

void GlTextureCache::collect() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.texture.expired()) return false;
    glDeleteTextures(1, &item.second.name);
    return true;
  });
}

}  // namespace gm
