#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace sys {

// Why a file could not be read as text.
struct ReadError {
  enum Kind { None, Missing, System, NotRegular, TooBig };
  Kind kind = None;
  int code = 0; // errno for Missing and System
  // A short English reason for a diagnostic line ("No such file or directory", "not a regular
  // file").
  std::string Describe() const;
};

// The whole content of a regular file of at most limit bytes. Never blocks: a FIFO, a device or
// a socket is refused after a non-blocking open, as is a file that grows past limit.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           ReadError& error);

} // namespace sys
