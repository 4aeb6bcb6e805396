#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace gm {

// The answer to one GET.
struct WebResult {
  enum class Status { Pending, Success, NetworkError, HttpError, Cancelled };
  Status status = Status::Pending;
  long httpCode = 0;               // 0 when no answer came
  std::vector<std::uint8_t> body;  // the whole file on success
  std::string error;               // what went wrong, for the error log

  bool succeeded() const { return status == Status::Success; }
};

}  // namespace gm
