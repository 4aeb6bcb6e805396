#pragma once
#include <bit>

namespace gm {

// std::bit_cast where the standard library has it; the browser build's
// libc++ (13) does not, but its compiler has the builtin the library wraps.
template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace gm
