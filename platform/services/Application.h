#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/NetworkReachability.h"
#include "platform/services/RuntimePlatform.h"
#include "platform/services/UrlOpener.h"

namespace gm {

struct ApplicationConfig {
  std::string identifier = "com.gravmoor.rampage";
  std::filesystem::path dataFolder;  // empty: the XDG data home's gravmoor/<identifier>
  RuntimePlatform platform = RuntimePlatform::Desktop;
  std::shared_ptr<UrlOpener> urlOpener;             // empty: record addresses, open nothing
  std::optional<NetworkReachability> reachability;  // empty: ask the machine's interfaces
};

// The running application, as game code reaches it. Frame thread only.
class Application {
 public:
  static void configure(ApplicationConfig config);

  static const std::string& identifier();
  static const std::filesystem::path& dataFolder();
  static RuntimePlatform platform();
  static void setPlatform(RuntimePlatform platform);
  static bool isPhone() { return platform() == RuntimePlatform::Phone; }
  static std::string deviceModel();
  static std::string operatingSystem();
  // Asked anew on each call, unless a fixed answer was configured.
  static NetworkReachability internetReachability();
  static void setInternetReachability(std::optional<NetworkReachability> fixed);

  // Opens http, https, mailto and store addresses; anything else is refused with an error line.
  static bool openURL(std::string_view address);
  static void setUrlOpener(std::shared_ptr<UrlOpener> opener);
  static UrlOpener& urlOpener();
  // Asks the running engine to quit at the end of the frame.
  static void quit();
  // Form encoding: spaces become "+".
  static std::string escapeURL(std::string_view text);

  // --data-dir when given, else $XDG_DATA_HOME (or ~/.local/share)/gravmoor/<identifier>.
  static std::filesystem::path resolveDataFolder(const std::filesystem::path& dataDirOption,
                                                 const std::string& identifier);
};

}  // namespace gm
