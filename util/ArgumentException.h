#pragma once
#include <stdexcept>
#include <string>

namespace Kelvo {

// A call refused for one of its arguments: what() is the reason, paramName the argument.
class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}

  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Kelvo
