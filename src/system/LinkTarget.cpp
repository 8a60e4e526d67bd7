/*
 * Resolves a path link by link, asking MayFollowLink before each link is read; that check looks at
 * the directory holding the link, and only a sticky, world-writable one limits whose links are
 * followed.
 */
#include "system/LinkTarget.h"

#include <filesystem>
#include <unistd.h>

namespace sys {

namespace fs = std::filesystem;

bool MayFollowLink(const std::string& path, const struct stat& link) {
  const fs::path where(path);
  const std::string dir = where.has_parent_path() ? where.parent_path().string() : ".";
  struct stat info {};
  // A directory that cannot be examined refuses the link.
  if (::stat(dir.c_str(), &info) != 0) return false;
  const bool shared = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == info.st_uid;
}

LinkTarget FollowLinks(const std::string& path) {
  fs::path current(path);
  // The kernel's own limit on links in one lookup.
  for (int depth = 0; depth < 40; ++depth) {
    struct stat info {};
    // A path lstat cannot see, such as a missing file, ends the chain as Found.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
      return {LinkTarget::Found, current.string()};
    if (!MayFollowLink(current.string(), info)) return {LinkTarget::Refused, current.string()};
    std::error_code ec;
    const fs::path next = fs::read_symlink(current, ec);
    if (ec) return {LinkTarget::Broken, current.string()};
    // A relative target is taken from the link's own directory: /tmp/a pointing to b leads to
    // /tmp/b.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return {LinkTarget::Broken, path};
}

} // namespace sys
