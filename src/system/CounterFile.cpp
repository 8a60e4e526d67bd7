#include "system/CounterFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sys {

namespace {

int OpenRegular(const std::filesystem::path& path) {
  // Non-blocking so that a FIFO cannot hold up the open; it is refused right after.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

} // namespace

CounterFile::CounterFile(std::filesystem::path path) : FPath(std::move(path)) {
  FFd = OpenRegular(FPath);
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
  FFd = OpenRegular(FPath);
  return IsOpen();
}

void CounterFile::Close() {
  if (FFd >= 0) ::close(std::exchange(FFd, -1));
}

std::optional<std::string_view> CounterFile::Read(std::span<char> buffer) const {
  if (FFd < 0) return std::nullopt;
  // One read: /proc and cgroup files hand over their whole text at once, and a second read
  // would make the kernel format it all again.
  ssize_t size;
  do {
    size = ::pread(FFd, buffer.data(), buffer.size(), 0);
  } while (size < 0 && errno == EINTR);
  if (size < 0) return std::nullopt;
  return std::string_view(buffer.data(), static_cast<std::size_t>(size));
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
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

} // namespace sys
