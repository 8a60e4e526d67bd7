#pragma once

#include <string_view>

// Gives the terminal back whatever ends the program. SIGTERM, SIGINT and SIGHUP only raise a
// flag and wake the loop through a pipe, so the program ends as at the end of a session
// (no close path: windows destroyed, then the terminal restored in order); the same signal
// again is the same request. Another of them after it, or a crash (SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE, SIGILL, and SIGQUIT), restores the terminal from the handler with async-signal-safe
// calls only (the reset sequence and the saved terminal modes) and lets the signal take its course.
namespace TtyRestore {

// Saves the terminal's modes of fd and installs the handlers; the pipe's read end is WakeFd.
// Called before the terminal library takes the terminal, whose modes it changes.
void Install(int fd);
// Puts the handlers back as they were; the end signal that was received stays ignored.
void Uninstall();
int WakeFd();
// A termination signal has arrived.
bool EndRequested();
// The program was stopped (Ctrl+Z) and has been continued since the last call: the terminal
// library has blanked the screen, which is to be drawn anew.
bool TakeContinued();
// Lets a held output go (the program's own hold or the terminal's stop character), dropping
// what waits in it. Safe in a signal handler.
void LetOutputGo();
// The terminal has changed its size (SIGWINCH) since the last call. Caught here, not by the
// terminal library, so that its screens take the size the desktop draws.
bool TakeResized();
// The terminal to write to without ever blocking (opened anew, so that standard output keeps
// its own flags); standard output itself where it cannot be opened so.
int Output();
// Empties the wake pipe.
void Drain();
// The modes the program sets that the terminal library does not know (on, and off): off at
// every end, off while the program is stopped (Ctrl+Z) and on again when it is continued.
// Called after the library has taken the terminal, whose SIGTSTP handler is then run within
// ours.
void OwnModes(std::string_view on, std::string_view off);
// Writes the reset sequence and puts the saved modes back (also used on the normal way out,
// after the terminal library's own restore).
void RestoreNow();

} // namespace TtyRestore
