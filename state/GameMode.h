#pragma once
#include <cstdint>

// How the rampage game is being played.
enum class GameMode : std::int32_t { FreeMode = 0, CareerMode = 1 };
