#pragma once

#include <string>
#include <string_view>

namespace sys {

// The file --output writes each reading to. A regular file (or none yet) is replaced at once
// through a temporary beside it, so a reader sees the old reading or the new, never a part. A
// symbolic link is followed to its target, as FollowLinks allows, and the target replaced; the
// link stays. A character device or a FIFO (a terminal, /dev/null, /dev/stdout to a pipe) is
// written in place, and kept open for the next reading, so a FIFO's reader does not see an end
// between readings; a FIFO nobody reads is not waited for, one whose reader stops reading only
// until SIGTERM, SIGINT or SIGHUP. Anything else is left alone.
class OutputFile {
public:
  enum class Result {
    Done,
    Closed,  // the reader of a FIFO or a pipe went away
    Stopped, // SIGTERM, SIGINT or SIGHUP came while a reader that stopped reading was awaited
    Failed,  // Error() tells why
  };

  explicit OutputFile(std::string path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  Result Write(std::string_view text);
  // "<file>: <reason>", for a diagnostic line.
  const std::string& Error() const { return FError; }

private:
  Result Replace(const std::string& target, std::string_view text);
  Result WriteStream(std::string_view text);
  Result Fail(const std::string& file, const std::string& reason);

  std::string FPath;
  int FStream = -1;
  // Temporaries that a killed earlier run left are looked for at the first write only: the
  // directory may hold many files, and a write of this run removes its own temporary.
  bool FSwept = false;
  std::string FError;
};

} // namespace sys
