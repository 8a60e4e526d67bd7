/*
 * Gives each test its own directory under the system temporary directory, created by mkdtemp so
 * the name is unique, and deletes the whole tree in the destructor, even where a test took write
 * bits away. Small helpers write, remove and list files relative to that directory, and ReadBytes
 * and WriteBytes move raw bytes to and from any path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

// A fresh directory for one test, removed with everything in it afterwards.
class TempDir {
public:
  TempDir() {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer that
    // ends in those six characters; data() on the string gives that buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    FPath = pattern;
  }
  ~TempDir() {
    namespace fs = std::filesystem;
    // Each step reports through ec instead of throwing, because a destructor that throws during
    // stack unwinding ends the program.
    std::error_code ec;
    // A test may have taken a directory's write bit away; without it nothing inside can go.
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ec);
    // Gives owner rwx back to each directory below the root before removing anything, and skips
    // symlinked directories so the walk changes nothing outside the tree.
    for (auto it = fs::recursive_directory_iterator(FPath, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_directory() && !it->is_symlink())
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(FPath, ec);
  }
  // Not copyable, because two copies would both delete the same directory.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return FPath; }
  std::string File(const std::string& name) const { return (FPath / name).string(); }

  // Writes text to the file at relative, creating directories on the way.
  std::filesystem::path Write(const std::filesystem::path& relative,
                              const std::string& text) const {
    const auto path = FPath / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  void Remove(const std::filesystem::path& relative) const {
    std::filesystem::remove(FPath / relative);
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    // Lists only the top level, by file name, so a test can check that no stray or temporary file
    // is left beside the ones it expects.
    for (const auto& entry : std::filesystem::directory_iterator(FPath))
      names.insert(entry.path().filename().string());
    return names;
  }

private:
  std::filesystem::path FPath;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
