#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sys {

// A counter file of /proc or a cgroup, opened once and read again from its start on each
// reading, so a reading costs one system call. Only regular files open: a FIFO, a device or a
// directory put in place of a counter must neither block nor feed endless data.
class CounterFile {
public:
  CounterFile() = default;
  // Opens the file at once; IsOpen tells whether that worked.
  explicit CounterFile(std::string path);
  ~CounterFile();
  CounterFile(CounterFile&& other) noexcept;
  CounterFile& operator=(CounterFile&& other) noexcept;
  CounterFile(const CounterFile&) = delete;
  CounterFile& operator=(const CounterFile&) = delete;

  bool IsOpen() const { return FFd >= 0; }
  const std::string& Path() const { return FPath; }
  // Opens the file by its path again, whatever the path names now; false when it cannot.
  bool Reopen();
  // Gives up the file: reads fail until Reopen.
  void Close();
  // The file's text from its start, cut at the buffer's size; nothing when the file is not
  // open or the read fails.
  std::optional<std::string_view> Read(std::span<char> buffer);
  // Why the last open or read failed, with the file's path, for the user's diagnosis.
  std::string Failure() const;
  // Whether the last open failed because there is no such file.
  bool Missing() const;

private:
  std::string FPath;
  int FFd = -1;
  // errno of the last failure; 0 for a file that is not a regular file.
  int FError = 0;
};

// The whole text of a small file read once, or nothing when it cannot be read or is longer than
// limit bytes; then error (when given) says why, with the path. Never blocks, as CounterFile.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit,
                                         std::string* error = nullptr);

// Hands each line of a file to line, without its line end, reading a chunk at a time: a table
// of any size up to limit bytes costs one chunk and its longest line. False when the file cannot
// be read whole or is longer than limit; then error says why, with the path. Never blocks.
bool ReadLines(const std::string& path, std::size_t limit,
               const std::function<void(std::string_view)>& line, std::string& error);

// name under directory, with one '/' between them; directory alone when name is empty. Paths
// are plain strings here: std::filesystem's path code is kept off the program's start, where it
// would be the only user of a further 128 KB of the C++ library.
std::string JoinPath(std::string_view directory, std::string_view name);

} // namespace sys
