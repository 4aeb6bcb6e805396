/*
 * Makes a readable class name from a type_info, falling back to the raw name when demangling
 * fails.
 */
#include "platform/core/ComponentType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace gm {

std::string shortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const std::size_t templateStart = name.find('<');
  // Searching back from the first '<' ignores scopes inside template arguments: gm::Pool<gm::Item>
  // gives Pool<gm::Item>.
  const std::size_t lastScope = name.rfind("::", templateStart);
  if (lastScope != std::string::npos) name = name.substr(lastScope + 2);
  return name;
}

}  // namespace gm
