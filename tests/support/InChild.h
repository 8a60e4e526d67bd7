#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a forked child and returns its result; nothing when the child did not finish by
// itself within seconds (it hung and was stopped) or died. A hang then fails the test instead
// of the whole run, and anything the body changes in the process (user id, limits) stays there.
inline std::optional<bool> InChild(unsigned seconds, const std::function<bool()>& body) {
  pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(seconds);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}
