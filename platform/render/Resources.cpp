/*
 * Serves textures by path from one process-wide registry. A load tries the cache, then a
 * registered generator, then an image file under the asset root, and caches what it gets.
 * Registering a path or changing the root drops the cached textures concerned, so the next load
 * makes them afresh; textures already handed out live on through their shared pointers.
 */
#include "platform/render/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/core/Log.h"
#include "platform/services/PixelImage.h"

namespace gm {
namespace {

// One decoder for every picture, the project's own and downloaded ones alike.
std::shared_ptr<Texture> decodeImageBytes(const std::vector<unsigned char>& bytes, std::string name) {
  std::optional<PixelImage> image = PixelImage::decode(bytes);
  if (!image) return nullptr;
  return std::make_shared<Texture>(std::move(name), image->width, image->height, std::move(image->rgba));
}

// The std::less<> maps can be searched with a string_view without building a string.
struct Registry {
  std::string assetRoot = "assets";
  std::map<std::string, Resources::TextureGenerator, std::less<>> generators;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
};

Registry& registry() {
  static Registry r;
  return r;
}

// Resource paths name things inside the asset root; a path that climbs out of
// it or starts from the file-system root is refused rather than opened.
bool isSafeResourcePath(std::string_view path) {
  if (path.empty()) return false;
  const std::filesystem::path p{std::string(path)};
  // Joining a rooted path to the asset root with operator/ could discard the root.
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p) {
    // Compares whole components: "a..b" passes, while "a/../b" is refused even though it stays
    // inside.
    if (part == "..") return false;
  }
  return true;
}

std::shared_ptr<Texture> loadFromFile(std::string_view path) {
  static const char* const kExtensions[] = {".png", ".jpg", ".jpeg"};
  for (const char* extension : kExtensions) {
    // "GamePlay/timebar" is tried first as assets/GamePlay/timebar.png under the default root.
    const std::filesystem::path file = std::filesystem::path(registry().assetRoot) / (std::string(path) + extension);
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto texture = decodeImageBytes(bytes, std::string(path))) return texture;
    Log::error("Texture \"" + std::string(path) + "\": " + file.string() + " is not a PNG or JPEG image");
    // The first file that opens decides: a broken .png ends the search even if a .jpg exists.
    return nullptr;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Texture> Resources::loadTexture(std::string_view path) {
  Registry& r = registry();
  if (const auto cached = r.cache.find(path); cached != r.cache.end()) return cached->second;
  std::shared_ptr<Texture> texture;
  // A generator comes before any file, and its path needs no check since it is only a map key.
  if (const auto generator = r.generators.find(path); generator != r.generators.end()) {
    texture = generator->second();
  } else if (isSafeResourcePath(path)) {
    texture = loadFromFile(path);
  }
  if (!texture) {
    Log::error("Texture \"" + std::string(path) + "\" not found: register it in code or add " + r.assetRoot + "/" +
               std::string(path) + ".png");
    // Failures are not cached, so a later load tries again and logs again.
    return nullptr;
  }
  // Only a nameless texture takes the path as its name.
  if (texture->name().empty()) texture->setName(std::string(path));
  r.cache.emplace(std::string(path), texture);
  return texture;
}

void Resources::registerTexture(std::string path, TextureGenerator generator) {
  // Must come before the next line, which moves path away.
  registry().cache.erase(path);
  registry().generators[std::move(path)] = std::move(generator);
}

void Resources::registerTexture(std::string path, std::shared_ptr<Texture> texture) {
  // The lambda shares ownership, so the texture survives a cache clear and is served again.
  registerTexture(std::move(path), [texture] { return texture; });
}

void Resources::setAssetRoot(std::string folder) {
  registry().assetRoot = std::move(folder);
  // Generators stay registered; only their cached results go.
  registry().cache.clear();
}

const std::string& Resources::assetRoot() { return registry().assetRoot; }

std::shared_ptr<Texture> Resources::decodeImage(const std::vector<unsigned char>& bytes, std::string name) {
  return decodeImageBytes(bytes, std::move(name));
}

void Resources::clear() {
  // The asset root is kept.
  registry().generators.clear();
  registry().cache.clear();
}

}  // namespace gm
