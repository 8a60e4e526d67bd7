/*
 * Reads a whole file after a non-blocking open, refusing anything fstat does not report as a
 * regular file, and collects its reads up to a byte limit. ReadError records which step failed,
 * and Describe turns that into a short reason.
 */
#include "system/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

std::string ReadError::Describe() const {
  switch (kind) {
  case None:
    return "no error";
  case Missing:
  case System:
    return std::strerror(code);
  case NotRegular:
    return "not a regular file";
  case TooBig:
    return "file too large";
  }
  return "unknown error";
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           ReadError& error) {
  error = ReadError{};
  // O_NONBLOCK: opening a FIFO without a writer, or a tty, would otherwise wait forever.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error.code = errno;
    // ENOTDIR, as for a path that runs through a plain file, also counts as missing.
    error.kind = errno == ENOENT || errno == ENOTDIR ? ReadError::Missing : ReadError::System;
    return std::nullopt;
  }
  struct stat info {};
  // A failing fstat is also reported as NotRegular, with code 0.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error.kind = ReadError::NotRegular;
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error.kind = ReadError::System;
      error.code = errno;
      break;
    }
    if (n == 0) break;
    // The check comes before appending, so exactly limit bytes pass: at a limit of 65536, a file
    // of 65537 bytes fails on the read that brings its last byte.
    if (content.size() + static_cast<std::size_t>(n) > limit) {
      error.kind = ReadError::TooBig;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (error.kind != ReadError::None) return std::nullopt;
  return content;
}

} // namespace sys
