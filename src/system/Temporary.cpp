#include "system/Temporary.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

constexpr char kNameChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
// Hidden and marked as ours, so that no name a user gives a copy of the file ever matches.
constexpr char kMarker[] = ".velmora-write-";

std::string TemporaryPrefix(const std::string& base) {
  return "." + base + kMarker;
}

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kNameChars - 2);
  std::string suffix;
  for (std::size_t i = 0; i < kSuffixLength; ++i)
    suffix += kNameChars[pick(generator)];
  return suffix;
}

bool IsTemporaryName(const std::string& name, const std::string& base) {
  const std::string prefix = TemporaryPrefix(base);
  if (name.size() != prefix.size() + kSuffixLength || !name.starts_with(prefix)) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

} // namespace

Temporary::Temporary(const std::string& dir, const std::string& base, bool named)
    : FDir(dir), FBase(base) {
  if (!named) FFd = ::open(FDir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (FFd < 0) {
    // A file system without unnamed files: a named one from the start.
    std::string name = FDir + "/" + TemporaryPrefix(FBase) + "XXXXXX";
    FFd = ::mkostemp(name.data(), O_CLOEXEC);
    if (FFd < 0) {
      FError = errno;
      return;
    }
    FName = name;
  }
  // The lock tells a later write that this temporary's writer is alive.
  ::flock(FFd, LOCK_EX);
}

Temporary::~Temporary() {
  if (!FDone && !FName.empty()) ::unlink(FName.c_str());
  if (FFd >= 0) ::close(FFd);
}

bool Temporary::GiveName() {
  if (!FName.empty()) return true;
  std::string self = "/proc/self/fd/" + std::to_string(FFd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = FDir + "/" + TemporaryPrefix(FBase) + RandomSuffix();
    if (::linkat(FFd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
        ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      FName = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool Temporary::ReplaceTarget() {
  if (FFd < 0 || !GiveName()) return false;
  std::string target = FDir + "/" + FBase;
  if (::rename(FName.c_str(), target.c_str()) != 0) return false;
  FDone = true;
  // The rename itself is durable only once the directory is synced; the data is safe either way.
  int dirFd = ::open(FDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

mode_t NewFileMode() {
  mode_t mask = 022;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("Umask:")) {
      mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
      break;
    }
  }
  return 0666 & ~mask;
}

void RemoveStaleTemporaries(const std::string& dir, const std::string& base) {
  DIR* listing = ::opendir(dir.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    std::string name = entry->d_name;
    if (!IsTemporaryName(name, base)) continue;
    std::string path = dir + "/" + name;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    struct stat now {};
    // Only a plain file of ours that no live writer holds; and still the same file by that name.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 &&
        info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &now) == 0 && now.st_ino == info.st_ino && now.st_dev == info.st_dev)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(listing);
}

} // namespace sys
