#pragma once
#include <cstdint>

namespace Kelvo {

// Why a hunt level ended without a win, as the failed panel tells the player.
enum class FailReason : std::uint8_t { None, Time, Health, WrongKind };

// The failed panel's line for a reason: "Time's up: ...".
const char* FailReasonText(FailReason reason);

}  // namespace Kelvo
