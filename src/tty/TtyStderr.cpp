/*
 * Sends standard error into a non-blocking pipe while the program holds the terminal, hands out
 * its lines through Read, and writes what it kept back to the real standard error at destruction.
 * Nothing is redirected unless standard error and standard output are the same terminal device.
 */
#include "tty/TtyStderr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What is kept for the terminal at the end; the oldest goes first past this.
constexpr std::size_t kKept = 64 * 1024;

bool SameTerminal(int a, int b) {
  struct stat first {
  }, second{};
  return ::isatty(a) && ::isatty(b) && ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 &&
         first.st_rdev == second.st_rdev;
}

} // namespace

TtyStderr::TtyStderr() {
  if (!SameTerminal(STDERR_FILENO, STDOUT_FILENO)) return;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  FSaved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  // On any failure every descriptor opened here is closed and FSaved stays -1, so Fd reports -1
  // and the destructor does nothing.
  if (FSaved < 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    if (FSaved >= 0) ::close(FSaved);
    FSaved = -1;
    return;
  }
  ::close(ends[1]);
  FRead = ends[0];
}

TtyStderr::~TtyStderr() {
  if (FSaved < 0) return;
  // The pipe is drained before standard error is put back, so lines written since the last Read
  // are kept too.
  Read();
  ::dup2(FSaved, STDERR_FILENO);
  ::close(FSaved);
  ::close(FRead);
  const std::string all = FKept + FPartial;
  std::size_t done = 0;
  while (done < all.size()) {
    const ssize_t written = ::write(STDERR_FILENO, all.data() + done, all.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
}

std::optional<std::string> TtyStderr::Read() {
  if (FRead < 0) return std::nullopt;
  std::optional<std::string> last;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(FRead, buffer, sizeof buffer)) > 0) {
    FPartial.append(buffer, static_cast<std::size_t>(got));
    // Reading "a\nb\nc" returns "b", keeps "a\nb\n" and leaves "c" waiting for its newline.
    for (std::size_t end; (end = FPartial.find('\n')) != std::string::npos;) {
      last = FPartial.substr(0, end);
      FKept += FPartial.substr(0, end + 1);
      FPartial.erase(0, end + 1);
    }
    // Only the newest part is kept, the finished lines and the unfinished one together.
    if (FPartial.size() > kKept) {
      FKept.clear();
      FPartial.erase(0, FPartial.size() - kKept);
    }
    if (FKept.size() + FPartial.size() > kKept)
      FKept.erase(0, FKept.size() + FPartial.size() - kKept);
  }
  return last;
}
