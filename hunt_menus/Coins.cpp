/*
 * Rounds through nearbyint, in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
 */
#include "hunt_menus/Coins.h"

#include <cmath>

#include "platform/core/FloatText.h"

namespace Kelvo {

int Coins::whole(float coins) { return static_cast<int>(std::nearbyint(coins)); }

std::string Coins::text(float value) { return gm::shortestFloatText(value); }

}  // namespace Kelvo
