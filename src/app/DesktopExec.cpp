/*
 * Replaces this process with a program found beside this executable, trying two paths relative to
 * its folder in order, and reports an error only when neither of them runs.
 */
#include "app/DesktopExec.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The folder of this executable, with its slash; empty when the kernel does not say.
std::string OwnFolder() {
  char path[PATH_MAX];
  const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path);
  // A link that fills the whole buffer may have been cut short, so it counts as unreadable, like a
  // failed read.
  if (size <= 0 || static_cast<size_t>(size) >= sizeof path) return {};
  std::string folder(path, static_cast<size_t>(size));
  return folder.substr(0, folder.rfind('/') + 1);
}

} // namespace

int ExecDesktop(const char* program, const char* installed, const char* argv0,
                const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(argv0)};
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string folder = OwnFolder();
  int error = ENOENT;
  if (!folder.empty())
    for (const char* place : {program, installed}) {
      const std::string path = folder + place;
      ::execv(path.c_str(), argv.data());
      // ENOENT just moves on to the next place; any other error is kept, so the message names it
      // instead of a missing file.
      if (errno != ENOENT) error = errno;
    }
  std::fprintf(stderr, "velmora: cannot run %s: %s\n", program, std::strerror(error));
  return 1;
}
