#pragma once

#include <optional>
#include <string>

// While the program draws in the terminal, what it writes on standard error (a resource file
// that cannot be read, say) would land in the middle of its windows, where nothing draws it
// away. So when standard error is that terminal, it goes into a pipe instead: each line is
// shown on the bottom line, and all of it is written to the terminal once the program has
// given it back. The pipe never blocks a writer: what does not fit is dropped.
class TtyStderr {
public:
  TtyStderr();
  ~TtyStderr();
  TtyStderr(const TtyStderr&) = delete;
  TtyStderr& operator=(const TtyStderr&) = delete;

  // The pipe's end to wait on, -1 when standard error was left alone.
  int Fd() const { return FRead; }
  // Takes what has come; the last complete line of it, if any.
  std::optional<std::string> Read();

private:
  int FSaved = -1, FRead = -1;
  std::string FPartial, FKept;
};
