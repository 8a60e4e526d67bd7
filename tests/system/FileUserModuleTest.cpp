/*
 * Tests a FileUserModule that reads three numbers from a text file and hands them out through
 * Load, Lookup and Call, where Call takes a kind from 0 to 2 at the address Lookup gives. Each
 * test writes the file into a fresh TempDir, builds a module on that path and checks the values,
 * the fallbacks and the cause lines. A well-formed file must come back exactly. A malformed one
 * makes Lookup return 0 until a good reading exists, and after that the last readings stay.
 * Failures are reported through sys::SetCauseSink and sys::TakeCauses, once for each cause.
 */
#include "system/FileUserModule.h"

#include "system/Diagnostics.h"

#include "InChild.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

using sys::FileUserModule;

namespace {

// The address Lookup must give for GetFreeSystemResources after a good read, and the one every
// Call here passes.
constexpr std::uint32_t kAddress = FileUserModule::kGetFreeSystemResources;

class ResourceFile : public testing::Test {
protected:
  void Save(const std::string& text) { Temp.Write("resources", text); }

  // Kinds 0, 1 and 2 are called in that order, because the elements of a braced list are evaluated
  // left to right, so each test sees the calls in the same sequence.
  std::array<std::uint16_t, 3> ReadAll(FileUserModule& module) {
    return {module.Call(kAddress, 0), module.Call(kAddress, 1), module.Call(kAddress, 2)};
  }

  TempDir Temp;
  // Relies on Temp being declared above it, since members are initialised in declaration order.
  const std::filesystem::path File = Temp.Path() / "resources";
};

using Values = std::array<std::uint16_t, 3>;

TEST_F(ResourceFile, ValuesComeBackExactlyAsWritten) {
  struct Case {
    std::string text;
    Values values;
  };
  // Whitespace of any kind around the numbers, CRLF line ends and leading zeros are accepted. The
  // last case is 251 spaces plus the 5 bytes of "1 2 3", which makes 256 bytes in all.
  const Case cases[] = {
      {"85 80 90", {85, 80, 90}},
      {"0 65535 7", {0, 65535, 7}},
      {"\t1\n2\r\n3\n", {1, 2, 3}},
      {"007 100 101", {7, 100, 101}},
      // The longest file taken: 256 bytes.
      {std::string(251, ' ') + "1 2 3", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    Save(c.text);
    FileUserModule module(File);
    const auto handle = module.Load("user.exe");
    ASSERT_EQ(handle, FileUserModule::kUserHandle);
    // The handle is released before Lookup, as the probe does it, and the lookup must still find
    // the function.
    module.Release(handle);
    ASSERT_EQ(module.Lookup(handle, "GetFreeSystemResources"), kAddress);
    EXPECT_EQ(ReadAll(module), c.values);
  }
}

// One module serves both files: the second Save is seen without building a new module.
TEST_F(ResourceFile, EveryCallRereadsTheFile) {
  Save("85 80 90");
  FileUserModule module(File);
  EXPECT_EQ(ReadAll(module), (Values{85, 80, 90}));
  Save("10 20 30\n");
  EXPECT_EQ(ReadAll(module), (Values{10, 20, 30}));
}

// Each text breaks one rule: too few or too many numbers, a stray character, a separator other
// than whitespace, a value past 65535 (65536 is the first), a sign, or a length past 256 bytes
// (252 spaces plus 5 bytes is 257).
const std::string kMalformed[] = {
    "",
    "   \n",
    "1 2",
    "1 2 3 4",
    "1 2 x",
    "1 2 3x",
    "1,2,3",
    "70000 1 2",
    "65536 1 2",
    "-1 2 3",
    "+1 2 3",
    std::string(252, ' ') + "1 2 3",
    std::string(295, ' ') + "1 2 3",
};

TEST_F(ResourceFile, BeforeAGoodReadingAMalformedFileFailsTheLookup) {
  for (const auto& text : kMalformed) {
    SCOPED_TRACE("\"" + text + "\"");
    Save(text);
    FileUserModule module(File);
    const auto handle = module.Load("user.exe");
    // The load still succeeds; only the lookup reports the bad file, by returning 0.
    EXPECT_EQ(handle, FileUserModule::kUserHandle);
    EXPECT_EQ(module.Lookup(handle, "GetFreeSystemResources"), 0u);
    // Nothing read yet: all free rather than a false warning.
    EXPECT_EQ(ReadAll(module), (Values{100, 100, 100}));
  }
}

// What a reader sees while the file is rewritten in place (truncated, then written) or
// replaced: after a good reading none of it is a failure, and the readings stay.
TEST_F(ResourceFile, AfterAGoodReadingABadFileKeepsTheLastReadings) {
  std::vector<std::string> lines;
  // The lambda holds lines by reference, so the sink is cleared at the end of the test, before
  // lines goes out of scope.
  sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
  struct Case {
    std::string name;
    std::function<void()> spoil;
  };
  std::vector<Case> cases;
  for (const auto& text : kMalformed)
    cases.push_back({"\"" + text + "\"", [this, text] { Save(text); }});
  // The path stops existing after a good reading.
  cases.push_back({"removed", [this] { Temp.Remove("resources"); }});
  // The path stops being a regular file after a good reading.
  cases.push_back({"a FIFO", [this] {
                     Temp.Remove("resources");
                     ASSERT_EQ(::mkfifo(File.c_str(), 0666), 0);
                   }});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Save("85 80 90");
    FileUserModule module(File);
    auto handle = module.Load("user.exe");
    ASSERT_EQ(module.Lookup(handle, "GetFreeSystemResources"), kAddress);
    ASSERT_EQ(ReadAll(module), (Values{85, 80, 90}));

    c.spoil();
    // One reading as the probe takes it: load, release, look up, call.
    auto reading = [&] {
      handle = module.Load("user.exe");
      module.Release(handle);
      EXPECT_EQ(handle, FileUserModule::kUserHandle);
      EXPECT_EQ(module.Lookup(handle, "GetFreeSystemResources"), kAddress);
      EXPECT_EQ(ReadAll(module), (Values{85, 80, 90}));
    };
    // Not told yet, but noted at once: a printed reading names the cause of each failure.
    sys::TakeCauses();
    // The TakeCauses call just above drops the notes left by the good readings, so the next
    // TakeCauses returns only this reading's notes.
    reading();
    const auto noted = sys::TakeCauses();
    // The first bad reading notes exactly one cause, with the prefix and the file's path in front.
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_TRUE(noted[0].starts_with("VELMORA_RESOURCES: " + File.string() + ": ")) << noted[0];
    // Three bad readings so far.
    for (int i = 0; i < 2; ++i)
      reading();
    EXPECT_TRUE(lines.empty()); // a rewrite caught a few times in a row is no news
    for (int i = 0; i < 100; ++i)
      reading();
    // A file that stays bad is told once, whatever the cause.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("VELMORA_RESOURCES: " + File.string() + ": ")) << lines[0];
    // The line that is told ends by saying that the last readings are kept.
    EXPECT_TRUE(lines[0].ends_with("; the last readings stay")) << lines[0];

    // Removed first so that Save makes a regular file again, even where the path is now a FIFO.
    Temp.Remove("resources");
    Save("10 20 30");
    // A good file, read again, replaces the kept readings.
    EXPECT_EQ(ReadAll(module), (Values{10, 20, 30}));
    lines.clear();
    // A new sink for the next case, so that what this case told does not hold back the next case's
    // line.
    sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
  }
  // Clears the sink, whose lambda refers to lines, which ends with the test.
  sys::SetCauseSink(nullptr);
}

TEST_F(ResourceFile, MissingFileFailsLoadAndCallsKeepTheLastGoodValues) {
  FileUserModule module(File);
  // A handle below 32 is the failure value these tests check for.
  EXPECT_LT(module.Load("user.exe"), 32);
  // Nothing read yet: all free rather than a false warning.
  EXPECT_EQ(ReadAll(module), (Values{100, 100, 100}));

  Save("5 6 7");
  EXPECT_EQ(ReadAll(module), (Values{5, 6, 7}));
  // After a good reading, a missing file leaves the values as they were.
  std::filesystem::remove(File);
  EXPECT_EQ(ReadAll(module), (Values{5, 6, 7}));

  // An empty path also fails to load.
  EXPECT_LT(FileUserModule("").Load("user.exe"), 32);
}

TEST_F(ResourceFile, WhatIsNotARegularFileFailsLoadWithoutBlocking) {
  ASSERT_EQ(::mkfifo(File.c_str(), 0666), 0);
  std::filesystem::create_directory(Temp.Path() / "folder");
  for (const auto& path : {File, Temp.Path() / "folder"}) {
    SCOPED_TRACE(path.string());
    // The module runs inside InChild, and the test wants exactly true back, so a false result and
    // an absent one both fail.
    auto failed = InChild(5, [&] {
      FileUserModule module(path);
      return module.Load("user.exe") < 32 && ReadAll(module) == Values{100, 100, 100};
    });
    EXPECT_EQ(failed, std::optional<bool>(true));
  }
}

TEST_F(ResourceFile, AFileThatStaysBadIsToldAfterFiveReadingsTakenOneByOneOrInLooks) {
  std::vector<std::string> lines;
  // The same steps run once with plain calls and once between BeginLook and EndLook.
  for (const bool inLooks : {false, true}) {
    SCOPED_TRACE(inLooks ? "in looks" : "one by one");
    // A new sink forgets what was told.
    sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
    Save("85 80 90");
    FileUserModule module(File);
    ASSERT_EQ(module.Lookup(module.Load("user.exe"), "GetFreeSystemResources"), kAddress);
    // A look reads the file once for all three values.
    auto reading = [&] {
      if (inLooks) module.BeginLook();
      EXPECT_EQ(ReadAll(module), (Values{85, 80, 90}));
      if (inLooks) module.EndLook();
    };
    reading();
    // Only two numbers, so the file is malformed from here on.
    Save("1 2");
    for (int i = 0; i < 4; ++i)
      reading();
    // Four bad readings in a row stay untold; the fifth, below, is the first one to reach the
    // sink.
    EXPECT_TRUE(lines.empty());
    reading();
    EXPECT_EQ(lines.size(), 1u);
    lines.clear();
  }
  sys::SetCauseSink(nullptr);
}

TEST_F(ResourceFile, EachCauseOfAFailureIsToldOnceWithThePathAndTheReason) {
  std::vector<std::string> lines;
  sys::SetCauseSink([&](const std::string& line) { lines.push_back(line); });
  FileUserModule module(File);
  // Each expected line starts with this prefix and the path.
  const std::string where = "VELMORA_RESOURCES: " + File.string() + ": ";
  // Three failed loads on a missing file give one line.
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(module.Load("user.exe"), 32);
  // Two numbers: the file now loads, but each of the three lookups fails, and together they give
  // one line.
  Save("1 2");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(module.Lookup(FileUserModule::kUserHandle, "GetFreeSystemResources"), 0u);
  Temp.Remove("resources");
  // A FIFO is a third cause, and it is told once.
  ASSERT_EQ(::mkfifo(File.c_str(), 0666), 0);
  EXPECT_LT(module.Load("user.exe"), 32);
  sys::SetCauseSink(nullptr);
  // The lines come in the order in which the causes first appeared, one line for each cause.
  EXPECT_EQ(lines, (std::vector<std::string>{where + "No such file or directory",
                                             where + "not three numbers from 0 to 65535",
                                             where + "not a regular file"}));
}

} // namespace
