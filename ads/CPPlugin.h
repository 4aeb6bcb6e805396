#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace gm {
class Texture;
class UiRawImage;
}  // namespace gm

// The promotion button of a scene: shows one of the downloaded pictures and
// opens the promoted app's store page when tapped. A scene keeps only the first.
// The button stays hidden while it has no picture to show.
class CPPlugin : public gm::Behaviour {
 public:
  static constexpr const char* kSequenceKey = "adImageLoadSequence";

  static gm::Ref<CPPlugin> instance;

  gm::Ref<gm::UiRawImage> adImage;     // set in the scene
  gm::Ref<gm::SceneObject> adButton;   // the parent of adImage's object, found on creation
  std::vector<std::string> fileNames;  // picture file names in the promotion folder
  int random = 0;                      // index of the picture shown
  bool filesLoadedAndReady = false;

  void onCreate() override;
  void onEnable() override;

  void OpenURL();
  void ShowAdButton();
  void HideAdButton();
  // A texture from a PNG or JPEG file; empty when it is missing or not a picture.
  static std::shared_ptr<gm::Texture> LoadTexture(const std::string& path);

  // The store identifier a picture's file name stands for; empty when there is
  // none or it is not a plain identifier (letters, digits, '.' and '_').
  static std::string storeIdentifierOf(const std::string& fileName);

 private:
  void initialiseImages();
  void collectFileNames(const std::string& folder);
  int chooseIndex() const;
  bool showPictureFrom(const std::string& folder, int first);
  void showNoPicture();
};
