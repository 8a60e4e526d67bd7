#pragma once

#include <string>
#include <sys/stat.h>

namespace sys {

// Where a write to a path lands once its symbolic links are followed.
struct LinkTarget {
  enum Kind {
    Found,   // path is the file to write: no link, or the end of the links (perhaps missing)
    Refused, // path is a link that is not followed (see MayFollowLink)
    Broken,  // too many links, or one that cannot be read
  };
  Kind kind = Broken;
  std::string path;
};

// Follows the links that path names, link by link, as the kernel does with fs.protected_symlinks
// on, whether or not this system turns that on: the settings file and --output's file are
// often written by root in a directory that other users may write to as well.
LinkTarget FollowLinks(const std::string& path);

// Whether this user may follow the link at path (link describes it, as lstat gave it): in a
// sticky directory that anyone may write to, as the system's temporary directory is, only a
// link of the user's own or of the directory's owner. Another user could plant one there to
// have our write land in a file of their choice, or create one where they cannot.
bool MayFollowLink(const std::string& path, const struct stat& link);

} // namespace sys
