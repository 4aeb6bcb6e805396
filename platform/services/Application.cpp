/*
 * Keeps the settings behind Application's static methods in one process-wide state. configure
 * replaces them as a whole; the data folder and the URL opener are worked out on first request and
 * then kept, while network reachability is looked up per call unless fixed.
 */
#include "platform/services/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input_state/InputState.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlEncoding.h"

namespace gm {
namespace {

struct ApplicationState {
  ApplicationConfig config;
  // While false, config.dataFolder holds the option as given; once true, the finished path.
  bool dataFolderResolved = false;
};

ApplicationState& state() {
  static ApplicationState s;
  return s;
}

// An unset or empty HOME falls through to the user database, then to the working directory. The
// error code overload returns an empty path instead of throwing.
std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace

void Application::configure(ApplicationConfig config) {
  InputState::setMouseActsAsFinger(config.platform == RuntimePlatform::Phone);
  state().config = std::move(config);
  // Without this reset the new option would pass for a path already resolved.
  state().dataFolderResolved = false;
}

const std::string& Application::identifier() { return state().config.identifier; }

const std::filesystem::path& Application::dataFolder() {
  ApplicationState& s = state();
  if (!s.dataFolderResolved) {
    s.config.dataFolder = resolveDataFolder(s.config.dataFolder, s.config.identifier);
    s.dataFolderResolved = true;
  }
  return s.config.dataFolder;
}

RuntimePlatform Application::platform() { return state().config.platform; }
void Application::setPlatform(RuntimePlatform platform) {
  // Goes with every platform change, here as in configure, so that mouse handling and platform()
  // agree.
  InputState::setMouseActsAsFinger(platform == RuntimePlatform::Phone);
  state().config.platform = platform;
}

std::string Application::deviceModel() { return DeviceInfo::model(); }
std::string Application::operatingSystem() { return DeviceInfo::operatingSystem(); }

NetworkReachability Application::internetReachability() {
  if (const auto& fixed = state().config.reachability) return *fixed;
  return reachabilityOf(listNetworkInterfaces());
}

void Application::setInternetReachability(std::optional<NetworkReachability> fixed) {
  state().config.reachability = fixed;
}

bool Application::openURL(std::string_view address) {
  if (!isOpenableAddress(address)) {
    // Only the scheme is logged, not the rest of the address: "ftp:x" gives "ftp", and text
    // without a colon gives an empty name.
    const std::size_t colon = address.find(':');
    Log::error("Refused to open an address that is not http, https, mailto or a store link (scheme \"" +
               std::string(address.substr(0, colon == std::string_view::npos ? 0 : colon)) + "\")");
    return false;
  }
  return urlOpener().open(std::string(address));
}

void Application::setUrlOpener(std::shared_ptr<UrlOpener> opener) { state().config.urlOpener = std::move(opener); }

UrlOpener& Application::urlOpener() {
  auto& opener = state().config.urlOpener;
  // The reference returned is good until configure or setUrlOpener replaces the opener.
  if (!opener) opener = std::make_shared<RecordingUrlOpener>();
  return *opener;
}

void Application::quit() {
  // Does nothing when no engine is current.
  if (Engine::hasCurrent()) Engine::current().requestQuit();
}

std::string Application::escapeURL(std::string_view text) { return escapeFormUrl(text); }

std::filesystem::path Application::resolveDataFolder(const std::filesystem::path& dataDirOption,
                                                     const std::string& identifier) {
  // A given folder is used as it is, with no identifier appended, so applications given the same
  // one share it.
  if (!dataDirOption.empty()) return dataDirOption;
  std::filesystem::path base;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    base = homeFolder() / ".local" / "share";
  }
  return base / "gravmoor" / identifier;
}

}  // namespace gm
