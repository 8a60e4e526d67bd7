// The settings file under hostile conditions: whatever stands at its path, the program neither
// blocks nor replaces anything that is not a regular file of its own, and keeps what the
// user's file is (owner, mode, links).
#include "system/FileProfile.h"

#include "InChild.h"
#include "TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The contents most tests start from; after Colour is set to 4, the expected text differs only in
// that value.
const std::string kOriginal = "[Indication]\nColour=3\n";

class FileSafetyTest : public ::testing::Test {
protected:
  TempDir dir;
  sys::FileProfile profile;
  std::string ini = dir.File("gravlin.ini");

  // The read's value and whether the write went through, each in a child that must not hang.
  std::optional<bool> ReadGivesDefault(const std::string& path) {
    // Each call runs in a forked child with a five-second alarm, so an open that blocks on a FIFO
    // ends as nothing instead of hanging the run; the child's copy of memory keeps the captured
    // references valid.
    return InChild(5,
                   [&] { return profile.GetString("Indication", "Colour", "<d>", path) == "<d>"; });
  }
  std::optional<bool> Write(const std::string& path) {
    return InChild(5, [&] { return profile.WriteString("Indication", "Colour", "4", path); });
  }
};

// lstat, not stat, so a symlink reports itself instead of its target.
struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST_F(FileSafetyTest, NeverBlocksOnNorReplacesWhatIsNotARegularFile) {
  std::string fifo = dir.File("fifo");
  std::string folder = dir.File("folder");
  std::string device = dir.File("null");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  std::filesystem::create_directory(folder);
  // A device node of our own, so that a fault cannot harm the real /dev/null (root only).
  bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;

  struct {
    const char* name;
    std::string target;
    mode_t type;
  } cases[] = {
      {"FIFO", fifo, S_IFIFO},
      {"directory", folder, S_IFDIR},
      {"device node", device, S_IFCHR},
  };
  for (const auto& c : cases) {
    // The device node exists only when mknod succeeded, which needs root, so that case is skipped
    // otherwise.
    if (c.type == S_IFCHR && !haveDevice) continue;
    for (bool viaLink : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (viaLink ? " through a symlink" : " itself"));
      // Each kind is tried at its own path and through a symlink named gravlin.ini that points at
      // it; any earlier link is removed first.
      std::string path = viaLink ? ini : c.target;
      std::filesystem::remove(ini);
      if (viaLink) std::filesystem::create_symlink(c.target, ini);

      // true here means the read finished and gave the default, and false for the write means it
      // finished and refused; nothing in either means the child hung or died.
      EXPECT_EQ(ReadGivesDefault(path), std::optional<bool>(true));
      EXPECT_EQ(Write(path), std::optional<bool>(false));
      // The target keeps its file type, so it was not replaced by a regular file.
      EXPECT_EQ(StatOf(c.target).st_mode & S_IFMT, c.type);
      if (viaLink) {
        EXPECT_TRUE(std::filesystem::is_symlink(ini));
      }
    }
  }
  std::filesystem::remove(ini);
  std::set<std::string> expected{"fifo", "folder"};
  if (haveDevice) expected.insert("null");
  EXPECT_EQ(dir.Entries(), expected);
}

TEST_F(FileSafetyTest, AFileTooLargeForSettingsIsNeitherReadNorRewritten) {
  // 2 << 20 bytes of filler, past the 1 << 20 bytes the next test treats as the largest settings
  // file.
  std::string huge = "[Indication]\nColour=3\n" + std::string(2 << 20, ';') + "\n";
  WriteBytes(ini, huge);
  EXPECT_EQ(ReadGivesDefault(ini), std::optional<bool>(true));
  EXPECT_EQ(Write(ini), std::optional<bool>(false));
  EXPECT_EQ(ReadBytes(ini), huge);
}

TEST_F(FileSafetyTest, NoWriteGrowsTheFilePastWhatTheReaderTakes) {
  // Exactly as large as a settings file may be: read, and written where a write keeps its size.
  const std::string head = "[Indication]\nColour=3\n";
  // head, filler and the final newline add up to exactly 1 << 20 bytes, 1048576.
  const std::string full = head + std::string((1 << 20) - head.size() - 1, ';') + "\n";
  WriteBytes(ini, full);
  for (const char* key : {"Colour", "Align"}) {
    SCOPED_TRACE(key);
    // Both writes would make the file longer: 12 replaces the one-byte 3, and Align=12 adds a
    // line, so both are refused and the bytes stay as they were.
    EXPECT_FALSE(profile.WriteString("Indication", key, "12", ini));
    EXPECT_TRUE(ReadBytes(ini) == full) << "the file was written";
  }
  EXPECT_EQ(profile.GetString("Indication", "Colour", "<d>", ini), "3");
  // Replacing 3 with 4 keeps the size, so this write goes through.
  EXPECT_TRUE(profile.WriteString("Indication", "Colour", "4", ini));
  EXPECT_EQ(profile.GetString("Indication", "Colour", "<d>", ini), "4");
}

TEST_F(FileSafetyTest, AFileWithoutWriteBitsStaysUnwrittenEvenForRoot) {
  WriteBytes(ini, kOriginal);
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  EXPECT_FALSE(profile.WriteString("Indication", "Colour", "4", ini));
  EXPECT_EQ(ReadBytes(ini), kOriginal);
  EXPECT_EQ(StatOf(ini).st_mode & 07777, 0444u);
}

TEST_F(FileSafetyTest, KeepsHardLinksTogether) {
  std::string other = dir.File("other-name.ini");
  WriteBytes(ini, kOriginal);
  // A second name for the same inode; the write must change the data under that inode, or
  // other-name.ini would keep the old text.
  ASSERT_EQ(::link(ini.c_str(), other.c_str()), 0);
  ASSERT_TRUE(profile.WriteString("Indication", "Colour", "4", ini));
  EXPECT_EQ(ReadBytes(other), "[Indication]\nColour=4\n");
  EXPECT_EQ(StatOf(ini).st_ino, StatOf(other).st_ino);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"gravlin.ini", "other-name.ini"}));
}

TEST_F(FileSafetyTest, RootWritingAnotherUsersFileKeepsItTheirs) {
  // Only root can hand a file to another user.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hand the file to another user";
  WriteBytes(ini, kOriginal);
  ASSERT_EQ(::chown(ini.c_str(), 4242, 4343), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0604), 0);
  ASSERT_TRUE(profile.WriteString("Indication", "Colour", "4", ini));
  struct stat after = StatOf(ini);
  EXPECT_EQ(after.st_uid, 4242u);
  EXPECT_EQ(after.st_gid, 4343u);
  // Owner, group and mode 0604 all survive, so root's write does not leave a root-owned file
  // behind.
  EXPECT_EQ(after.st_mode & 07777, 0604u);
  EXPECT_EQ(ReadBytes(ini), "[Indication]\nColour=4\n");
}

TEST_F(FileSafetyTest, AWritableFileInADirectoryThatTakesNoNewFileIsWrittenInPlace) {
  std::string locked = dir.File("locked");
  std::filesystem::create_directory(locked);
  std::string path = locked + "/gravlin.ini";
  WriteBytes(path, "[Indication]\nColour=3\nAlign=2\n");
  // Root may create files anywhere: the writer then runs as nobody, who owns only the file.
  bool asNobody = ::geteuid() == 0;
  // As root, the file is given to nobody and the parent directory is made traversable, so the
  // child, once it is nobody, can reach the file but can create nothing in locked.
  if (asNobody) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  }
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

  auto written = InChild(5, [&] {
    // setgid comes before setuid, because after giving up root the process could no longer change
    // its group.
    if (asNobody && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return false;
    // One write lengthens a value and one empties another; both must succeed even though locked
    // takes no new file.
    return profile.WriteString("Indication", "Colour", "12", path) &&
           profile.WriteString("Indication", "Align", "", path);
  });
  EXPECT_EQ(written, std::optional<bool>(true));
  EXPECT_EQ(ReadBytes(path), "[Indication]\nColour=12\nAlign=\n");
  std::set<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(locked))
    entries.insert(e.path().filename().string());
  EXPECT_EQ(entries, std::set<std::string>{"gravlin.ini"});
}

TEST_F(FileSafetyTest, TheCloseRemovesOnlyTemporariesThatAKilledWriterOfOursLeft) {
  // The user's own copies, named as users name them, and files that only look like ours.
  const std::set<std::string> users = {"gravlin.ini.backup",
                                       "gravlin.ini.OLD123",
                                       "gravlin.ini.bak",
                                       "gravlin.ini.Ab12Cd",
                                       ".gravlin.ini.velmora-write-Ab12C",
                                       ".gravlin.ini.velmora-write-Ab-2Cd",
                                       ".xgravlin.ini.velmora-write-Ab12Cd"};
  // Left by a writer that was killed, and one of a writer still at work (it holds the lock).
  const std::string stale = ".gravlin.ini.velmora-write-Ab12Cd";
  // The live temporary's name has the same form as the stale one; only the lock held on it below
  // sets it apart.
  const std::string live = ".gravlin.ini.velmora-write-Zz99Yy";

  for (bool viaLink : {false, true}) {
    SCOPED_TRACE(viaLink ? "gravlin.ini a symlink into another directory" : "gravlin.ini itself");
    TempDir home, elsewhere;
    // beside is the directory that holds the real file: home itself, or elsewhere when gravlin.ini
    // in home is a symlink.
    const TempDir& beside = viaLink ? elsewhere : home;
    const std::string path = home.File("gravlin.ini");
    WriteBytes(beside.File("gravlin.ini"), kOriginal);
    if (viaLink) std::filesystem::create_symlink(beside.File("gravlin.ini"), path);
    // The user files go into both directories, so a removal from either would show.
    for (const TempDir* d : {&home, &elsewhere})
      for (const auto& name : users)
        WriteBytes(d->File(name), "mine");
    // Nothing holds a lock on the stale temporary, so the writes should remove it; the live one
    // stays locked until all the writes are done.
    WriteBytes(beside.File(stale), "[Indication]\nCol");
    WriteBytes(beside.File(live), "[Indication]\nCol");
    int held = ::open(beside.File(live).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // An exclusive flock, held on a separate descriptor until after the writes, marks the live
    // temporary as in use.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // The close path's five writes.
    for (const char* key : {"Front", "PColor", "Time", "Serch", "Align"})
      ASSERT_TRUE(profile.WriteString("Indication", key, "1", path)) << key;
    ::close(held);

    // Afterwards beside holds the user files, the settings file and the live temporary, and the
    // stale one is gone; when home holds only the link, it lists no temporary at all.
    std::set<std::string> expected = users;
    expected.insert("gravlin.ini");
    std::set<std::string> expectedBeside = expected;
    expectedBeside.insert(live);
    EXPECT_EQ(beside.Entries(), expectedBeside);
    if (viaLink) {
      EXPECT_EQ(home.Entries(), expected);
      EXPECT_TRUE(std::filesystem::is_symlink(path));
    }
    for (const TempDir* d : {&home, &elsewhere})
      for (const auto& name : users)
        EXPECT_EQ(ReadBytes(d->File(name)), "mine") << name;
  }
}

} // namespace
