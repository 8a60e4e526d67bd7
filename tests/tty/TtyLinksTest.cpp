/*
 * Checks OpenWithDesktop against a fake opener. Each test points PATH at a fresh temporary
 * directory. The call then either finds no opener and fails, or runs a script that records its
 * argument count and first argument.
 */
#include "tty/TtyLinks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs with PATH set to a directory of our own, so no real opener is ever started.
class OpenerOnPath : public ::testing::Test {
protected:
  void SetUp() override {
    // The gtest random seed and the process id are both in the name, so separate runs get separate
    // directories.
    FDir = fs::temp_directory_path() /
           ("velmora-opener-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + std::to_string(::getpid()));
    fs::create_directories(FDir);
    // The old PATH is saved for TearDown. When PATH was unset, TearDown sets it empty.
    if (const char* path = std::getenv("PATH")) FPath = path;
    ::setenv("PATH", FDir.c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", FPath.c_str(), 1);
    fs::remove_all(FDir);
  }
  fs::path FDir;
  std::string FPath;
};

} // namespace

TEST_F(OpenerOnPath, AMissingOpenerIsReported) {
  // The directory is empty, so no opener can be found and the call returns false.
  EXPECT_FALSE(OpenWithDesktop("https://x.test/"));
}

TEST_F(OpenerOnPath, AStartedOpenerGetsTheTargetAsOneArgument) {
  const fs::path opener = FDir / "xdg-open";
  const fs::path seen = FDir / "seen";
  {
    std::ofstream script(opener);
    // The script writes to a temporary file and then renames it, so the wait loop never reads a
    // half-written result.
    script << "#!/bin/sh\nprintf '%s' \"$#:$1\" > '" << seen.string() << ".tmp' && mv '"
           << seen.string() << ".tmp' '" << seen.string() << "'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  ::setenv("PATH", (FDir.string() + ":/usr/bin:/bin").c_str(), 1);

  // The space, the semicolon and $(false) would split or run if passed through a shell. The result
  // "1:" plus the target shows the target arrived whole as one argument.
  const std::string target = "https://x.test/a b;$(false)";
  ASSERT_TRUE(OpenWithDesktop(target));
  // The opener is detached: wait (generously) for what it wrote.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(seen) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(seen);
  std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, "1:" + target);
}
