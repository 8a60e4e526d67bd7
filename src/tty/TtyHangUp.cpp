#include "tty/TtyHangUp.h"

#include <poll.h>
#include <sys/ioctl.h>

bool TerminalGone(int fd, short revents) {
  // A hang-up often comes with POLLIN as well, and may leave bytes unread: they are for no one.
  if (revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  if (!(revents & POLLIN)) return false;
  // Asked before ncurses reads, which reports the end of the input as it reports no key.
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
}
