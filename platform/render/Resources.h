#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace gm {

// Textures by resource path ("GamePlay/timebar"), process-wide. A path is served
// by a texture made in code (registered) or by an image file under the asset
// root (path + ".png", ".jpg" or ".jpeg"). Loaded textures are cached.
class Resources {
 public:
  using TextureGenerator = std::function<std::shared_ptr<Texture>()>;

  // Null, with an error logged, when nothing serves the path.
  static std::shared_ptr<Texture> loadTexture(std::string_view path);
  static void registerTexture(std::string path, TextureGenerator generator);
  static void registerTexture(std::string path, std::shared_ptr<Texture> texture);
  // Folder holding the asset files; default "assets" under the working directory.
  static void setAssetRoot(std::string folder);
  static const std::string& assetRoot();
  // Decodes a PNG or JPEG held in memory; null when the bytes are no image.
  static std::shared_ptr<Texture> decodeImage(const std::vector<unsigned char>& bytes, std::string name);
  // Forgets cached textures and registrations; for tests.
  static void clear();
};

}  // namespace gm
