#include "system/OutputFile.h"

#include "system/LinkTarget.h"
#include "system/Temporary.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

OutputFile::OutputFile(std::string path) : FPath(std::move(path)) {}

OutputFile::~OutputFile() {
  if (FStream >= 0) ::close(FStream);
}

OutputFile::Result OutputFile::Fail(const std::string& file, const std::string& reason) {
  FError = file + ": " + reason;
  return Result::Failed;
}

OutputFile::Result OutputFile::Write(std::string_view text) {
  if (FStream >= 0) return WriteStream(text);
  const LinkTarget target = FollowLinks(FPath);
  if (target.kind == LinkTarget::Refused)
    return Fail(target.path, "a link of another user's in a shared sticky directory; not followed");
  if (target.kind == LinkTarget::Broken) return Fail(FPath, std::strerror(ELOOP));

  // What the name opens, as the kernel follows it: /dev/stdout's link in /proc names a pipe or
  // a terminal by no path of its own. O_PATH neither blocks on a FIFO nor needs a permission.
  const int found = ::open(FPath.c_str(), O_PATH | O_CLOEXEC);
  if (found < 0 && errno != ENOENT) return Fail(FPath, std::strerror(errno));
  if (found < 0) return Replace(target.path, text);
  struct stat info {};
  const int statError = ::fstat(found, &info) == 0 ? 0 : errno;
  ::close(found);
  if (statError != 0) return Fail(FPath, std::strerror(statError));

  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    // Without O_NONBLOCK a FIFO that nobody reads would hold the open for ever.
    FStream = ::open(FPath.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (FStream < 0)
      return Fail(FPath, errno == ENXIO ? "nobody reads from it" : std::strerror(errno));
    struct stat now {};
    if (::fstat(FStream, &now) != 0 || !SameFile(now, info)) {
      ::close(FStream);
      FStream = -1;
      return Fail(FPath, "changed while it was opened; left as it is");
    }
    return WriteStream(text);
  }
  if (!S_ISREG(info.st_mode)) return Fail(FPath, "not a regular file; left as it is");
  // The file to replace must be the one the name opens: not so for one that was deleted, or
  // one that /proc names by a path outside our view.
  struct stat there {};
  if (::lstat(target.path.c_str(), &there) != 0 || !SameFile(there, info))
    return Fail(FPath, "its file has no path to replace it at");
  return Replace(target.path, text);
}

OutputFile::Result OutputFile::WriteStream(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(FStream, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) return Result::Closed;
    if (n < 0 && errno == EAGAIN) {
      // A reader that stopped reading: wait for room, but let the signals that end the program
      // through while waiting, though it keeps them blocked elsewhere.
      sigset_t during;
      ::sigprocmask(SIG_BLOCK, nullptr, &during);
      for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigdelset(&during, signal);
      pollfd room{FStream, POLLOUT, 0};
      if (::ppoll(&room, 1, nullptr, &during) < 0 && errno == EINTR) return Result::Stopped;
      continue;
    }
    if (n <= 0) return Fail(FPath, std::strerror(n < 0 ? errno : EIO));
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return Result::Done;
}

OutputFile::Result OutputFile::Replace(const std::string& target, std::string_view text) {
  const std::filesystem::path where(target);
  const std::string dir = where.has_parent_path() ? where.parent_path().string() : ".";
  const std::string base = where.filename().string();
  if (!FSwept) RemoveStaleTemporaries(dir, base);
  FSwept = true;

  Temporary temp(dir, base);
  // The file itself may be fine where its directory takes no new file (/proc, say).
  if (temp.Fd() < 0)
    return Fail(target, "no new file can be made in " + dir + " to replace it (" +
                            std::strerror(temp.Error()) + ")");
  // Readable by the collector, which runs as a user of its own.
  bool ok = ::fchmod(temp.Fd(), NewFileMode()) == 0;
  for (std::string_view rest = text; ok && !rest.empty();) {
    const ssize_t n = ::write(temp.Fd(), rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (!ok) return Fail(target, std::strerror(errno ? errno : EIO));
  // Only a regular file, or nothing, is put aside by the rename.
  struct stat now {};
  if (::lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode))
    return Fail(target, "not a regular file; left as it is");
  if (!temp.ReplaceTarget()) return Fail(target, std::strerror(errno ? errno : EIO));
  return Result::Done;
}

} // namespace sys
