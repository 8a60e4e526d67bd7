#pragma once

// Whether the terminal on fd is gone, from what poll said of it (revents): it hung up or failed,
// or poll finds input where there is nothing to read, the end of the input (a read returns 0
// bytes). A terminal that is gone is ready for ever, so a loop that polls it again spins.
bool TerminalGone(int fd, short revents);
