#include "tty/TtyLinks.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

bool OpenWithDesktop(const std::string& target) {
  // The opener's exec closes this pipe's writing end; only a failed start writes into it.
  int started[2];
  if (::pipe2(started, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(started[0]);
    ::close(started[1]);
    return false;
  }
  if (child == 0) {
    // The middle process ends at once, so the opener is nobody's child of ours to reap.
    ::setsid();
    const pid_t opener = ::fork();
    if (opener > 0) ::_exit(0);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0)
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        ::dup2(null, fd);
    if (opener == 0) ::execlp("xdg-open", "xdg-open", target.c_str(), static_cast<char*>(nullptr));
    const char failed = 1;
    [[maybe_unused]] const ssize_t said = ::write(started[1], &failed, 1);
    ::_exit(127);
  }
  ::close(started[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  char failed = 0;
  ssize_t got;
  while ((got = ::read(started[0], &failed, 1)) < 0 && errno == EINTR) {
  }
  ::close(started[0]);
  return got == 0;
}
