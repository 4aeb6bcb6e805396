#pragma once
#include <string>
#include <string_view>

namespace gm {

// Form encoding (application/x-www-form-urlencoded): letters, digits and
// "*-._" stay, a space becomes "+", every other byte a %XX escape.
std::string escapeFormUrl(std::string_view text);

// True for the schemes the game may open: http, https, mailto and store links.
bool isOpenableAddress(std::string_view address);

}  // namespace gm
