/*
 * Puts one picture from the promotion folder on the scene's raw image and turns its file name into
 * a store link when tapped. Enabling and ShowAdButton both lead to initialiseImages, which lists
 * the folder if no picture is ready, picks a starting index and lets showPictureFrom load the
 * first picture that decodes. filesLoadedAndReady is the shared switch: it turns true only once a
 * picture has loaded, and tapping, showing and hiding do nothing without it. The folder comes from
 * CPPluginInitializer, so its instance must exist before a picture can show.
 */
#include "ads/CPPlugin.h"

#include <algorithm>
#include <cctype>

#include "ads/CPPluginInitializer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Texture.h"
#include "platform/render/ui/UiRawImage.h"
#include "platform/services/Application.h"
#include "platform/services/FileSystem.h"
#include "platform/services/PixelImage.h"
#include "platform/services/Settings.h"

gm::Ref<CPPlugin> CPPlugin::instance;

namespace {

bool isPicture(const gm::FileSystem::FileEntry& file) { return file.extension == ".png" || file.extension == ".jpg"; }

// Searches from the start after each cut, so a match formed by joining the two sides goes too:
// "a.p.pngng" becomes "a.png", then "a". The part must not be empty, since an empty one is found
// every time and the loop would not end.
void eraseAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

// The result is appended to a store address, so characters such as '/', '?' or a space are
// refused. The cast is needed because isalnum is undefined for negative values, which a signed
// char holds for bytes above 127.
bool isPlainIdentifier(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
  });
}

}  // namespace

void CPPlugin::onCreate() {
  if (instance && instance.get() != this) {
    engine().destroy(sceneObject());
    return;
  }
  instance = this;
  // The button is the image's parent, so switching it off hides the picture with it. An image
  // without a parent leaves adButton as it was.
  if (adImage && adImage->transform().parent() != nullptr) adButton = &adImage->transform().parent()->sceneObject();
}

void CPPlugin::onEnable() {
  if (instance.get() != this) return;
  CPPluginInitializer* initializer = CPPluginInitializer::instance.get();
  // Either this run's download finished or a zip remains from an earlier run. PromotionDownload
  // gives the zip its final name last, after the pictures are moved in.
  if (initializer != nullptr &&
      (initializer->downloadedSuccessfully || gm::FileSystem::exists(initializer->downloadedFilePath))) {
    initialiseImages();
    return;
  }
  // With the download off there is nothing to wait for, and nothing wrong.
  if (CPPluginInitializer::downloadConfigured()) gm::Log::error("******** Cross Promotion Kit Not Initialized");
  showNoPicture();
}

void CPPlugin::OpenURL() {
  // With no picture shown there is nothing to open.
  if (!filesLoadedAndReady || random < 0 || random >= static_cast<int>(fileNames.size())) return;
  const std::string id = storeIdentifierOf(fileNames[static_cast<std::size_t>(random)]);
  CPPluginInitializer* initializer = CPPluginInitializer::instance.get();
  // With no initializer the link goes to the Google store.
  const auto store = initializer != nullptr ? initializer->storeType : CPPluginInitializer::Store::Google;
  if (store == CPPluginInitializer::Store::Apple) {
    filesLoadedAndReady = false;
    return;
  }
  if (id.empty()) {
    gm::Log::error("CPK: no store identifier in the picture name \"" + fileNames[static_cast<std::size_t>(random)] +
                   "\"");
    return;
  }
  const gm::Settings& settings = gm::Settings::current();
  gm::Application::openURL(
      (store == CPPluginInitializer::Store::Amazon ? settings.amazonProductPrefix : settings.storeDetailsPrefix) + id);
}

// Every call chooses again, so in sequence mode each show moves on to the next picture. The flag
// is tested a second time because initialiseImages clears it when no picture can be loaded.
void CPPlugin::ShowAdButton() {
  if (!filesLoadedAndReady) return;
  initialiseImages();
  if (filesLoadedAndReady && adButton) adButton->setActive(true);
}

void CPPlugin::HideAdButton() {
  if (filesLoadedAndReady && adButton) adButton->setActive(false);
}

std::shared_ptr<gm::Texture> CPPlugin::LoadTexture(const std::string& path) {
  const bool exists = gm::FileSystem::exists(path);
  gm::Log::debug(std::string("********** CPK: file exists: ") + (exists ? "True" : "False"));
  if (!exists) return nullptr;
  const auto bytes = gm::FileSystem::readAllBytes(path);
  std::optional<gm::PixelImage> image = bytes ? gm::PixelImage::decode(*bytes) : std::nullopt;
  if (!image) return nullptr;
  return std::make_shared<gm::Texture>(std::filesystem::path(path).filename().string(), image->width, image->height,
                                       std::move(image->rgba));
}

// "com.demo.game.png" gives "com.demo.game", while "my game.jpg" gives an empty text because of
// the space. Only one of the two endings is removed, with .png tried first, so "demo.jpg.png"
// gives "demo.jpg".
std::string CPPlugin::storeIdentifierOf(const std::string& fileName) {
  std::string id = fileName;
  if (id.find(".png") != std::string::npos) {
    eraseAll(id, ".png");
  } else if (id.find(".jpg") != std::string::npos) {
    eraseAll(id, ".jpg");
  } else {
    return "";
  }
  return isPlainIdentifier(id) ? id : "";
}

void CPPlugin::initialiseImages() {
  const CPPluginInitializer* initializer = CPPluginInitializer::instance.get();
  if (initializer == nullptr) return;
  const std::string& folder = initializer->downloadDirectoryPath;
  // The list is kept while a picture is ready, so showing the button again does not read the
  // folder again.
  if (!filesLoadedAndReady) collectFileNames(folder);
  if (fileNames.empty()) {
    gm::Log::error("********* CPK: No Files Found");
    showNoPicture();
    return;
  }
  gm::Log::debug("******** CPK: Loading Images");
  if (!showPictureFrom(folder, chooseIndex())) {
    gm::Log::error("CPK: none of the pictures could be shown");
    showNoPicture();
    return;
  }
  gm::Log::debug("****** CPK: Files Loaded And Ready");
}

void CPPlugin::collectFileNames(const std::string& folder) {
  gm::Log::debug("************* CP Plugin: Getting File Names");
  fileNames.clear();  // collected anew, never twice over
  for (const gm::FileSystem::FileEntry& file : gm::FileSystem::listFiles(folder)) {
    if (!isPicture(file)) continue;
    fileNames.push_back(file.name);
    gm::Log::debug("****** CP Plugin: Loaded File: " + file.name);
  }
}

// Needs at least one file name, which initialiseImages checks first. In sequence mode it takes the
// index after the stored one: with three pictures a stored 1 gives 2, and a stored 2 gives 3,
// which is out of range and wraps to 0. The range test also covers a stored index from a longer
// list.
int CPPlugin::chooseIndex() const {
  const int count = static_cast<int>(fileNames.size());
  if (!CPPluginInitializer::instance || !CPPluginInitializer::instance->loadInSequence) {
    return gm::Random::range(0, count - 1);
  }
  const int next = gm::PreferenceStore::getInt(kSequenceKey) + 1;
  return next >= 0 && next < count ? next : 0;
}

// Tries the pictures in turn from `first`: a damaged one is skipped, the next shows.
bool CPPlugin::showPictureFrom(const std::string& folder, int first) {
  const int count = static_cast<int>(fileNames.size());
  for (int step = 0; step < count; ++step) {
    // Wraps round so that each picture is tried once: with four pictures and first 3 the order is
    // 3, 0, 1, 2.
    const int index = (first + step) % count;
    const std::string& name = fileNames[static_cast<std::size_t>(index)];
    std::shared_ptr<gm::Texture> texture = LoadTexture(folder + "/" + name);
    if (!texture) {
      gm::Log::error("CPK: skipped the picture " + name + ": it is not a readable PNG or JPEG");
      continue;
    }
    random = index;
    // Stores the index really shown, not the one chosen, so the sequence goes on after a skipped
    // picture: if 1 is damaged and 2 shows, the next choice is 3.
    gm::PreferenceStore::setInt(kSequenceKey, random);
    if (adImage) {
      adImage->texture = std::move(texture);
      // Undoes the transparent colour and the blocked taps that showNoPicture leaves behind.
      adImage->color = gm::Color::white();
      adImage->raycastTarget = true;
    }
    filesLoadedAndReady = true;
    return true;
  }
  return false;
}

void CPPlugin::showNoPicture() {
  filesLoadedAndReady = false;
  if (adImage) {
    adImage->texture.reset();
    // Alpha 0 and no raycast target keep the image unseen and untappable even where there is no
    // adButton to hide.
    adImage->color = gm::Color(1.0f, 1.0f, 1.0f, 0.0f);
    adImage->raycastTarget = false;
  }
  if (adButton) adButton->setActive(false);
}
