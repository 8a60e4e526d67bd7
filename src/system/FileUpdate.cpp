#include "system/FileUpdate.h"

#include "system/LinkTarget.h"
#include "system/RegularFile.h"
#include "system/Temporary.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

namespace fs = std::filesystem;

bool WriteAllAt(int fd, std::string_view data, off_t offset) {
  while (!data.empty()) {
    ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Outcome { Done, Failed, CannotReplace };

// Writes text into a temporary with the old file's owner, group and mode and renames it over
// target. CannotReplace when the rename would change who owns the file or the directory takes
// no new file: the caller may then write in place.
Outcome Replace(const std::string& target, const std::string& text, const struct stat* old,
                bool named) {
  fs::path where(target);
  std::string dir = where.has_parent_path() ? where.parent_path().string() : std::string(".");
  std::string base = where.filename().string();
  RemoveStaleTemporaries(dir, base);

  Temporary temp(dir, base, named);
  if (temp.Fd() < 0) {
    bool refused = temp.Error() == EACCES || temp.Error() == EPERM || temp.Error() == EROFS;
    return refused ? Outcome::CannotReplace : Outcome::Failed;
  }
  struct stat mine {};
  if (::fstat(temp.Fd(), &mine) != 0) return Outcome::Failed;
  if (old && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
      ::fchown(temp.Fd(), old->st_uid, old->st_gid) != 0)
    return Outcome::CannotReplace;
  // After the chown, which clears set-id bits.
  mode_t mode = old ? old->st_mode & 07777 : NewFileMode();
  if (::fchmod(temp.Fd(), mode) != 0 || !WriteAllAt(temp.Fd(), text, 0) || ::fsync(temp.Fd()) != 0)
    return Outcome::Failed;

  // Whatever stands at target now must still be what was read, or nothing for a new file.
  struct stat now {};
  bool exists = ::lstat(target.c_str(), &now) == 0;
  if (old ? !exists || !SameFile(now, *old) : exists) return Outcome::Failed;
  if (temp.ReplaceTarget()) return Outcome::Done;
  // An unnamed temporary that cannot be linked (no /proc): once more with a named one.
  if (!named && errno != EXDEV) return Replace(target, text, old, true);
  return Outcome::Failed;
}

// Writes only the bytes from the first difference on, then cuts the file to its new length:
// a kill in between leaves the new text followed by the old text's last bytes.
bool WriteInPlace(const std::string& target, const std::string& oldText, const std::string& text,
                  const struct stat& old) {
  int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat now {};
  bool ok = ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && SameFile(now, old);
  if (ok) {
    auto first = std::mismatch(oldText.begin(), oldText.end(), text.begin(), text.end());
    auto offset = static_cast<std::size_t>(first.second - text.begin());
    ok = WriteAllAt(fd, std::string_view(text).substr(offset), static_cast<off_t>(offset)) &&
         ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
  }
  ok = ::close(fd) == 0 && ok;
  return ok;
}

} // namespace

bool UpdateFile(const std::string& path, std::size_t limit,
                const std::function<std::string(const std::string&)>& edit) {
  // The user's link is followed, so that it survives the rename; a link another user planted
  // in a shared directory is not.
  const LinkTarget found = FollowLinks(path);
  if (found.kind != LinkTarget::Found) return false;
  const std::string& target = found.path;

  struct stat old {};
  bool exists = ::lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  // Never write over a device, a FIFO or a directory, nor replace one with a file.
  if (exists && !S_ISREG(old.st_mode)) return false;
  std::string oldText;
  if (exists) {
    // A file made read-only stays as it is, for root as well, though its directory would
    // allow a rename.
    if ((old.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return false;
    ReadError error;
    std::optional<std::string> read = ReadRegularFile(target, limit, error);
    // An unreadable file is never replaced by one that lost its other settings.
    if (!read) return false;
    oldText = std::move(*read);
  }

  std::string text = edit(oldText);
  if (exists && text == oldText) return true;
  // The reader refuses a larger file: every setting would read as its default, and no later
  // write could mend it.
  if (text.size() > limit) return false;
  // A rename would give each hard link its own file.
  Outcome outcome = exists && old.st_nlink > 1
                        ? Outcome::CannotReplace
                        : Replace(target, text, exists ? &old : nullptr, false);
  if (outcome == Outcome::CannotReplace && exists) return WriteInPlace(target, oldText, text, old);
  return outcome == Outcome::Done;
}

} // namespace sys
