#include "system/CounterFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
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

} // namespace

CounterFile::CounterFile(std::string path) : FPath(std::move(path)) {
  FFd = OpenRegular(FPath, FError);
}

CounterFile::~CounterFile() {
  Close();
}

CounterFile::CounterFile(CounterFile&& other) noexcept
    : FPath(std::move(other.FPath)), FFd(std::exchange(other.FFd, -1)), FError(other.FError) {}

CounterFile& CounterFile::operator=(CounterFile&& other) noexcept {
  if (this != &other) {
    Close();
    FPath = std::move(other.FPath);
    FFd = std::exchange(other.FFd, -1);
    FError = other.FError;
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

bool CounterFile::Missing() const {
  return !IsOpen() && FError == ENOENT;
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

namespace {

std::string Describe(const std::string& path, int error) {
  return path + ": " + (error ? std::strerror(error) : "not a regular file");
}

// Hands the file's text to chunk a piece at a time; false, with why, when it cannot be read
// whole or is longer than limit.
bool ReadChunks(const std::string& path, std::size_t limit,
                const std::function<void(std::string_view)>& chunk, std::string& error) {
  int openError = 0;
  const int fd = OpenRegular(path, openError);
  if (fd < 0) {
    error = Describe(path, openError);
    return false;
  }
  const auto tooLong = [&] {
    return path + ": longer than " + std::to_string(limit >> 10) + " KiB";
  };
  // A file that says it is too long is refused before any of it is read, so trying it again
  // costs nothing; the kernel's tables say 0.
  struct stat info {};
  std::string failure;
  if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > limit)
    failure = tooLong();
  // Big reads: the kernel formats a table in pieces of what each read asks for.
  std::string buffer(failure.empty() ? 64 << 10 : 0, '\0');
  for (std::size_t total = 0; failure.empty();) {
    const ssize_t size = ::read(fd, buffer.data(), buffer.size());
    if (size < 0 && errno == EINTR) continue;
    if (size < 0) failure = Describe(path, errno);
    if (size <= 0) break;
    total += static_cast<std::size_t>(size);
    if (total > limit) {
      failure = tooLong();
      break;
    }
    chunk(std::string_view(buffer.data(), static_cast<std::size_t>(size)));
  }
  ::close(fd);
  if (failure.empty()) return true;
  error = std::move(failure);
  return false;
}

} // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string* error) {
  std::string text, why;
  if (ReadChunks(
          path, limit, [&text](std::string_view chunk) { text += chunk; }, why))
    return text;
  if (error) *error = std::move(why);
  return std::nullopt;
}

bool ReadLines(const std::string& path, std::size_t limit,
               const std::function<void(std::string_view)>& line, std::string& error) {
  // A line begun in an earlier chunk.
  std::string begun;
  const auto split = [&](std::string_view rest) {
    for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      if (begun.empty()) {
        line(rest.substr(0, end));
      } else {
        begun.append(rest.substr(0, end));
        line(begun);
        begun.clear();
      }
      rest.remove_prefix(end + 1);
    }
    begun.append(rest);
  };
  if (!ReadChunks(path, limit, split, error)) return false;
  if (!begun.empty()) line(begun);
  return true;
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
