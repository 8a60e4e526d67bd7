/*
 * Tests sys::FileProfile reading and writing INI settings files inside a per-test temporary
 * directory. Each test sets up raw bytes, calls WriteString or GetString with the file's path, and
 * then checks the exact bytes, mode, inode or directory listing, so any rewrite, stray temporary
 * or changed line ending shows. Cases that root's permissions would get past are run only after a
 * probe shows the restriction holds for this process.
 */
#include "system/FileProfile.h"

#include "TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Permission bits plus setuid, setgid and sticky, with the file type masked off, so the result
// compares directly with chmod-style octal values.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Whether this process can still create a file in dir (root ignores permission bits).
bool CanCreateIn(const std::string& dir) {
  std::string probe = dir + "/probe";
  // O_EXCL makes the probe fail instead of reusing an existing file called probe; on success it is
  // removed at once so it leaves no entry.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

class FileProfileTest : public ::testing::Test {
protected:
  // Declared before ini, whose initializer calls dir.File; members are initialized in declaration
  // order.
  TempDir dir;
  sys::FileProfile profile;
  std::string ini = dir.File("gravlin.ini");

  // Reads with a marker default so that a missing key can be told apart from an empty value.
  std::string Get(const std::string& section, const std::string& key) {
    return profile.GetString(section, key, "<default>", ini);
  }
};

TEST_F(FileProfileTest, CreatesTheFileSectionsAndKeysFromNothing) {
  // The umask can only be read by setting it, so it is set to 0 and restored straight away; a new
  // file should then get 0666 without the mask's bits, for example 0644 with a mask of 022.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // Interleaved, so a key must go into the earlier section rather than the end of the file.
  const char* writes[][3] = {{"Indication", "Interval", "250"},
                             {"Condition", "Limit", "10"},
                             {"Indication", "Colour", "3"},
                             {"Condition", "Beep", "1"},
                             {"Indication", "OnTop", "0"}};
  for (const auto& w : writes)
    ASSERT_TRUE(profile.WriteString(w[0], w[1], w[2], ini)) << w[1];

  // Each key joins its own section even though the writes alternate between sections, and the file
  // ends with a line break.
  EXPECT_EQ(ReadBytes(ini), "[Indication]\nInterval=250\nColour=3\nOnTop=0\n"
                            "[Condition]\nLimit=10\nBeep=1\n");
  for (const auto& w : writes)
    EXPECT_EQ(Get(w[0], w[1]), w[2]);
  EXPECT_EQ(ModeOf(ini), 0666 & ~mask);
  // The settings file is the only entry left, so nothing used during the writes remains beside it.
  EXPECT_EQ(dir.Entries(), std::set<std::string>{"gravlin.ini"});
}

// One write case: the file's bytes before, the section, key and value written, and the bytes
// expected after.
struct Edit {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

const Edit kEdits[] = {
    {"replacing keeps the other lines, the blanks after = and CRLF",
     "; Velmora settings\r\n[Indication]\r\nColour=3\r\nInterval = 250 \r\nUnknown=x\r\n\r\n"
     "[Condition]\r\nLimit=10\r\n",
     "Indication", "interval", "500",
     "; Velmora settings\r\n[Indication]\r\nColour=3\r\nInterval = 500\r\nUnknown=x\r\n\r\n"
     "[Condition]\r\nLimit=10\r\n"},
    {"a new key goes before the section's trailing blank lines",
     "[Indication]\nColour=3\n; note\n\n\n[Condition]\nLimit=10\n", "Indication", "Interval", "250",
     "[Indication]\nColour=3\n; note\nInterval=250\n\n\n[Condition]\nLimit=10\n"},
    {"a new section goes at the end, after a last line without a break", "[Indication]\nColour=3",
     "Condition", "Limit", "10", "[Indication]\nColour=3\n[Condition]\nLimit=10\n"},
    {"a new key after a header without a break", "[Indication]", "Indication", "Colour", "3",
     "[Indication]\nColour=3\n"},
    {"a last line ending in a lone CR keeps its value", "[Indication]\r\nColour=3\r", "Indication",
     "Limit", "1", "[Indication]\r\nColour=3\r\nLimit=1\r\n"},
    {"new lines follow the file's CRLF", "[Indication]\r\nColour=3\r\n", "Condition", "Limit", "10",
     "[Indication]\r\nColour=3\r\n[Condition]\r\nLimit=10\r\n"},
    {"only the first of duplicate sections and keys changes",
     "[Indication]\nColour=1\nColour=2\n[Indication]\nColour=3\n", "Indication", "Colour", "9",
     "[Indication]\nColour=9\nColour=2\n[Indication]\nColour=3\n"},
    {"names match in any case and keep the file's spelling", "[INDICATION]\ncolour=1\n",
     "Indication", "Colour", "2", "[INDICATION]\ncolour=2\n"},
    {"a key outside every section or in a comment is not the key",
     "Colour=1\n[Indication]\n;Colour=1\n", "Indication", "Colour", "2",
     "Colour=1\n[Indication]\n;Colour=1\nColour=2\n"},
    {"an empty value", "[Indication]\nColour=3\n", "Indication", "Colour", "",
     "[Indication]\nColour=\n"},
};

TEST_F(FileProfileTest, EditsOnlyTheLineItMust) {
  for (const Edit& e : kEdits) {
    SCOPED_TRACE(e.name);
    // Each case starts from its own bytes, so the cases do not depend on one another or on their
    // order.
    WriteBytes(ini, e.before);
    ASSERT_TRUE(profile.WriteString(e.section, e.key, e.value, ini));
    EXPECT_EQ(ReadBytes(ini), e.after);
    // Reading back confirms that the written line parses to the same value, the empty value
    // included.
    EXPECT_EQ(Get(e.section, e.key), e.value);
  }
}

// The close writes every setting; those that did not change leave the file as it was: the same
// file (inode), the same time, the same bytes, whatever its line endings.
TEST_F(FileProfileTest, AValueTheFileHasAlreadyLeavesTheFileAlone) {
  // One LF file, and one CRLF file whose last line has no break, so an unchanged write must not
  // normalise either.
  const std::string files[] = {"[Indication]\nColour=3\n", "; mine\r\n[Indication]\r\nColour=3"};
  for (const std::string& before : files) {
    SCOPED_TRACE(before);
    WriteBytes(ini, before);
    // A time long past, so that a rewrite shows on any clock.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    // Sets both the access and modification times to one fixed second far in the past, so a
    // rewrite stamped with the current time differs from it at any clock resolution.
    ASSERT_EQ(::utimensat(AT_FDCWD, ini.c_str(), past, 0), 0);
    struct stat was {
    }, now{};
    ASSERT_EQ(::stat(ini.c_str(), &was), 0);
    ASSERT_TRUE(profile.WriteString("Indication", "Colour", "3", ini));
    ASSERT_EQ(::stat(ini.c_str(), &now), 0);
    // The same inode shows the file was not replaced by a copy renamed over it.
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
    EXPECT_EQ(ReadBytes(ini), before);
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"gravlin.ini"});
  }
}

TEST_F(FileProfileTest, ReadsEveryLineEndingAndAddsLinesInTheFilesOwn) {
  struct {
    const char* name;
    std::string end;
    bool lastLineEnded;
  } cases[] = {
      {"LF", "\n", true},
      {"CRLF", "\r\n", true},
      {"lone CR", "\r", true},
      {"LF, last line open", "\n", false},
      {"CRLF, last line open", "\r\n", false},
      {"lone CR, last line open", "\r", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& e = c.end;
    // Builds the same file with each line ending, with and without a break after the last line.
    WriteBytes(ini, "; mine" + e + "[Indication]" + e + "Front=0" + e + "[Condition]" + e +
                        "Time=250" + (c.lastLineEnded ? e : ""));
    EXPECT_EQ(Get("Indication", "Front"), "0");
    EXPECT_EQ(Get("Condition", "Time"), "250");
    EXPECT_EQ(Get("Condition", "Front"), "<default>");

    const char* writes[][3] = {{"Indication", "Front", "1"}, // replaced
                               {"Indication", "Align", "3"}, // added inside a section
                               {"Condition", "Serch", "0"},  // added after the last line
                               {"Extra", "Key", "x"}};       // a new section
    for (const auto& w : writes)
      ASSERT_TRUE(profile.WriteString(w[0], w[1], w[2], ini)) << w[1];
    // Every added line uses the file's own ending, and a last line that had no break gets one
    // before the next line is added.
    EXPECT_EQ(ReadBytes(ini), "; mine" + e + "[Indication]" + e + "Front=1" + e + "Align=3" + e +
                                  "[Condition]" + e + "Time=250" + e + "Serch=0" + e + "[Extra]" +
                                  e + "Key=x" + e);
    for (const auto& w : writes)
      EXPECT_EQ(Get(w[0], w[1]), w[2]);
  }
}

// The rewrite must keep the file's mode 0640 instead of giving it the umask default.
TEST_F(FileProfileTest, KeepsTheFilesPermissionBits) {
  WriteBytes(ini, "[Indication]\nColour=3\n");
  ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
  ASSERT_TRUE(profile.WriteString("Indication", "Colour", "4", ini));
  EXPECT_EQ(ModeOf(ini), 0640u);
}

TEST_F(FileProfileTest, ReadsValuesAsTheSettingsFileMeansThem) {
  // Starts with a UTF-8 byte order mark that must not spoil the first line, and covers blanks
  // around names and values, matching quotes removed, mismatched or lone quotes kept, CR before LF
  // dropped, and only the first = splitting key from value.
  WriteBytes(ini, "\xEF\xBB\xBF; comment\n"
                  "[Indication]\n"
                  "  Colour  =  3  \n"
                  "Quoted=\"  spaced  \"\n"
                  "Single='x'\n"
                  "Mismatched=\"x'\n"
                  "Lone=\"\n"
                  "Empty=\n"
                  "Crlf=7\r\n"
                  "Equals=a=b\n"
                  ";Hidden=1\n"
                  "NoEquals\n"
                  "[ condition ]\r\n"
                  "Limit=10\n"
                  "[Indication]\n"
                  "Late=1\n");
  // Section and key names match in any case, and a header's blanks inside the brackets are
  // ignored, so [ condition ] answers Condition.
  const char* cases[][3] = {
      {"Indication", "colour", "3"},
      {"INDICATION", "Quoted", "  spaced  "},
      {"Indication", "Single", "x"},
      {"Indication", "Mismatched", "\"x'"},
      {"Indication", "Lone", "\""},
      {"Indication", "Empty", ""},
      {"Indication", "Crlf", "7"},
      {"Indication", "Equals", "a=b"},
      {"Indication", "Hidden", "<default>"},
      {"Indication", "NoEquals", "<default>"},
      {"Condition", "Limit", "10"},
      {"Indication", "Late", "<default>"}, // only the first section of a name is read
      {"Indication", "Limit", "<default>"},
      {"Missing", "Colour", "<default>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c[0]) + "/" + c[1]);
    EXPECT_EQ(Get(c[0], c[1]), c[2]);
  }
}

TEST_F(FileProfileTest, UnreadableFilesGiveTheDefault) {
  EXPECT_EQ(Get("Indication", "Colour"), "<default>"); // no file yet
  // A directory at the path cannot be read as a file, so the default comes back just as it does
  // for a missing file.
  ASSERT_TRUE(std::filesystem::create_directory(ini));
  EXPECT_EQ(Get("Indication", "Colour"), "<default>");
}

// Values are cut to 1023 bytes, and a UTF-8 character that would cross the cut is dropped whole:
// 1022 a's plus the two-byte é would need 1024 bytes, so only the a's remain, while 1020 a's plus
// the three-byte € fit in exactly 1023.
TEST_F(FileProfileTest, CutsLongValuesWithoutSplittingACharacter) {
  struct {
    std::string value;
    std::string expected;
  } cases[] = {
      {std::string(1023, 'a'), std::string(1023, 'a')},
      {std::string(1100, 'a'), std::string(1023, 'a')},
      {std::string(1022, 'a') + "\xC3\xA9", std::string(1022, 'a')},     // é over the cut
      {std::string(1021, 'a') + "\xE2\x82\xAC", std::string(1021, 'a')}, // € over the cut
      {std::string(1020, 'a') + "\xE2\x82\xAC", std::string(1020, 'a') + "\xE2\x82\xAC"},
      {"\"" + std::string(1023, 'b') + "\"", std::string(1023, 'b')}, // quotes go first
  };
  // The quoted case is 1025 bytes in the file; the quotes are removed before the cut, so all 1023
  // b's remain.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.size());
    WriteBytes(ini, "[Indication]\nLong=" + c.value + "\n");
    EXPECT_EQ(Get("Indication", "Long"), c.expected);
  }
}

// Four ways a write can be refused; in each, WriteString must report false, the top-level listing
// must stay the same, and neither file's bytes may change.
TEST_F(FileProfileTest, ARefusedWriteLeavesTheFileAndNoTemporary) {
  const std::string original = "; mine\n[Indication]\nColour=3\n";
  std::string readOnlyDir = dir.File("locked");
  std::string directoryPath = dir.File("folder.ini");
  ASSERT_TRUE(std::filesystem::create_directory(readOnlyDir));
  ASSERT_TRUE(std::filesystem::create_directory(directoryPath));
  WriteBytes(readOnlyDir + "/gravlin.ini", original);
  WriteBytes(ini, original);
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  // The directory is locked only after its file was written into it.
  ASSERT_EQ(::chmod(readOnlyDir.c_str(), 0555), 0);

  struct {
    const char* name;
    std::string path;
    bool applies; // permission bits do not stop root
  } cases[] = {
      {"read-only directory", readOnlyDir + "/gravlin.ini", !CanCreateIn(readOnlyDir)},
      {"read-only file", ini, ::access(ini.c_str(), W_OK) != 0},
      {"path is a directory", directoryPath, true},
      {"directory does not exist", dir.File("missing/gravlin.ini"), true},
  };
  // A snapshot taken before any write, which every refused write is compared with.
  std::set<std::string> entries = dir.Entries();
  for (const auto& c : cases) {
    if (!c.applies) continue;
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(profile.WriteString("Indication", "Colour", "4", c.path));
    EXPECT_EQ(dir.Entries(), entries);
    // The directory that stands at a settings path must stay empty, so no temporary was put inside
    // it.
    EXPECT_TRUE(std::filesystem::is_empty(directoryPath));
  }
  EXPECT_EQ(ReadBytes(ini), original);
  EXPECT_EQ(ReadBytes(readOnlyDir + "/gravlin.ini"), original);
  std::set<std::string> lockedEntries;
  // The locked directory is listed separately, because dir.Entries sees only the top level.
  for (const auto& e : std::filesystem::directory_iterator(readOnlyDir))
    lockedEntries.insert(e.path().filename().string());
  EXPECT_EQ(lockedEntries, std::set<std::string>{"gravlin.ini"});
}

TEST_F(FileProfileTest, AFailedDataWriteRemovesTheTemporary) {
  const std::string original = "[Indication]\nColour=3\n";
  WriteBytes(ini, original);
  // A file size limit makes the temporary's write fail halfway, even for root; in a child, so
  // the limit stays there.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child ignores SIGXFSZ so that going over the limit makes the write call fail instead of
  // killing the process; the exit code is inverted, so 0 means the write was refused.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits of 8 bytes: the new content, over 100 bytes, cannot be written, while
    // reading the 22-byte original is not limited.
    rlimit limit{8, 8};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool written = profile.WriteString("Indication", "Colour", std::string(100, '4'), ini);
    ::_exit(written ? 1 : 0);
  }
  int status = 0;
  // The result comes back only as the exit status, because the child's memory and limits are its
  // own.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have been refused";
  EXPECT_EQ(ReadBytes(ini), original);
  // Only the settings file is left, so the half-written temporary was removed.
  EXPECT_EQ(dir.Entries(), std::set<std::string>{"gravlin.ini"});
}

TEST_F(FileProfileTest, WritesThroughASymlinkAndKeepsIt) {
  // First a link to an existing file, then a link whose target does not exist yet; the write must
  // update or create the target and leave the link itself in place.
  for (bool targetExists : {true, false}) {
    SCOPED_TRACE(targetExists ? "target exists" : "dangling link");
    std::string target = dir.File(targetExists ? "real.ini" : "later.ini");
    if (targetExists) WriteBytes(target, "[Indication]\nColour=3\n");
    std::filesystem::remove(ini);
    // The link holds only the target's file name, so it resolves relative to the directory that
    // holds the link.
    std::filesystem::create_symlink(std::filesystem::path(target).filename(), ini);

    ASSERT_TRUE(profile.WriteString("Indication", "Colour", "5", ini));
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
    EXPECT_EQ(ReadBytes(target), "[Indication]\nColour=5\n");
    EXPECT_EQ(Get("Indication", "Colour"), "5");
  }
}

TEST_F(FileProfileTest, ADoubledSlashStillNamesTheFile) {
  // The program builds "<dir>/gravlin.ini" even when the directory is "/".
  std::string doubled = dir.Path().string() + "//gravlin.ini";
  ASSERT_TRUE(profile.WriteString("Indication", "Colour", "3", doubled));
  // The file is created as dir/gravlin.ini, exactly as with one slash, and nothing else appears in
  // the listing.
  EXPECT_EQ(ReadBytes(ini), "[Indication]\nColour=3\n");
  EXPECT_EQ(profile.GetString("Indication", "Colour", "", doubled), "3");
  EXPECT_EQ(dir.Entries(), std::set<std::string>{"gravlin.ini"});
}

} // namespace
