#include "system/CounterFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sys {

namespace {

// error is errno when the open fails, 0 when the file is not a regular file.
int OpenRegular(const std::string& path, int& error) {
  // Non-blocking so that a FIFO cannot hold up the open; it is refused right after.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = 0;
    ::close(fd);
    return -1;
  }
  return fd;
}

int OpenRegular(const std::string& path) {
  int ignored = 0;
  return OpenRegular(path, ignored);
}

} // namespace

CounterFile::CounterFile(std::string path) : FPath(std::move(path)) {
  FFd = OpenRegular(FPath, FError);
}

CounterFile::~CounterFile() {
  Close();
}

CounterFile::CounterFile(CounterFile&& other) noexcept
    : FPath(std::move(other.FPath)), FFd(std::exchange(other.FFd, -1)) {}

CounterFile& CounterFile::operator=(CounterFile&& other) noexcept {
  if (this != &other) {
    Close();
    FPath = std::move(other.FPath);
    FFd = std::exchange(other.FFd, -1);
  }
  return *this;
}

bool CounterFile::Reopen() {
  Close();
  FFd = OpenRegular(FPath, FError);
  return IsOpen();
}

std::string CounterFile::Failure() const {
  return FPath + ": " + (FError ? std::strerror(FError) : "not a regular file");
}

void CounterFile::Close() {
  if (FFd >= 0) ::close(std::exchange(FFd, -1));
}

std::optional<std::string_view> CounterFile::Read(std::span<char> buffer) {
  if (FFd < 0) return std::nullopt;
  // One read: /proc and cgroup files hand over their whole text at once, and a second read
  // would make the kernel format it all again.
  ssize_t size;
  do {
    size = ::pread(FFd, buffer.data(), buffer.size(), 0);
  } while (size < 0 && errno == EINTR);
  if (size < 0) {
    FError = errno;
    return std::nullopt;
  }
  return std::string_view(buffer.data(), static_cast<std::size_t>(size));
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
  const int fd = OpenRegular(path);
  if (fd < 0) return std::nullopt;
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t size = ::read(fd, chunk, sizeof chunk);
    if (size < 0 && errno == EINTR) continue;
    if (size <= 0 || text.size() + static_cast<std::size_t>(size) > limit) {
      ::close(fd);
      if (size == 0) return text;
      return std::nullopt;
    }
    text.append(chunk, static_cast<std::size_t>(size));
  }
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  while (name.starts_with('/'))
    name.remove_prefix(1);
  std::string path(directory);
  if (!name.empty()) {
    if (!path.empty() && !path.ends_with('/')) path += '/';
    path += name;
  }
  return path;
}

} // namespace sys
