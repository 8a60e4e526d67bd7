// The temporary a write goes through: one that could not take the file's place is gone once
// the write gives up, named or not, so nothing waits for the next good write to clear it.
#include "system/Temporary.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(Temporary, OneThatCannotTakeTheFilesPlaceLeavesNothingBehind) {
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "named from the start" : "named only for the rename");
    TempDir dir;
    // A directory where the file should be: the rename fails once the temporary has its name.
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("gravlin.ini")));
    {
      sys::Temporary temp(dir.Path().string(), "gravlin.ini", named);
      ASSERT_GE(temp.Fd(), 0);
      EXPECT_FALSE(temp.ReplaceTarget());
    }
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"gravlin.ini"});
  }
}

} // namespace
