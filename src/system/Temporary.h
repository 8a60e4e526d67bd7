#pragma once

#include <string>
#include <sys/types.h>

namespace sys {

// A locked temporary file beside a file it is to replace. It has no name while it is written
// (where the file system allows), so a write killed at any point leaves nothing behind; it gets
// a name ".<file>.velmora-write-XXXXXX" only for the rename: hidden, and marked as ours. A named
// one outlives a kill only in that short window, and a later write removes it: its lock died
// with its writer.
class Temporary {
public:
  // Opens one in directory dir for the file called base; Fd() < 0 and Error() tell a failure.
  // named: a named one from the start, where an unnamed one could not be linked.
  Temporary(const std::string& dir, const std::string& base, bool named = false);
  ~Temporary();
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int Fd() const { return FFd; }
  int Error() const { return FError; }
  // Puts the temporary in the place of dir/base at once. False (errno set) when it could not;
  // the destructor then removes whatever was made.
  bool ReplaceTarget();

private:
  bool GiveName();

  std::string FDir;
  std::string FBase;
  std::string FName; // the temporary's path once it has one
  int FFd = -1;
  int FError = 0;
  bool FDone = false;
};

// Removes the temporaries of dir/base that killed writes left: with our marker in the name as
// above, regular, owned by us, one link, and not locked by a live writer. Nothing else.
void RemoveStaleTemporaries(const std::string& dir, const std::string& base);

// The permission bits a newly created file gets, read without changing the process umask.
mode_t NewFileMode();

} // namespace sys
