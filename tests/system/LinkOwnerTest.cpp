// The settings file reached through a symbolic link: the user's own link is followed wherever it
// is, but in a sticky directory that anyone may write to (as /tmp) a link of another user's is
// not, as the kernel's fs.protected_symlinks rule has it: root's close must not write, or
// create, a file that user chose.
#include "system/FileProfile.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kVictim = "root:x:0:0:root:/root:/bin/sh\n";

// Who owns a link and the directory it stands in, and what it points at.
enum class Owner { Me, Other };
enum class Target { Existing, Missing, OtherLinkInShared };

struct Case {
  const char* name;
  mode_t dirMode;
  Owner dirOwner;
  Owner linkOwner;
  Target target;
  bool followed;
};

const Case kCases[] = {
    {"another user's link in a sticky shared directory", 01777, Owner::Me, Owner::Other,
     Target::Existing, false},
    {"another user's dangling link there", 01777, Owner::Me, Owner::Other, Target::Missing, false},
    {"my link to another user's link there", 0755, Owner::Me, Owner::Me, Target::OtherLinkInShared,
     false},
    {"my own link there", 01777, Owner::Me, Owner::Me, Target::Existing, true},
    {"my own dangling link there", 01777, Owner::Me, Owner::Me, Target::Missing, true},
    {"the directory owner's link in their sticky directory", 01777, Owner::Other, Owner::Other,
     Target::Existing, true},
    {"another user's link where only a group may write", 01775, Owner::Me, Owner::Other,
     Target::Existing, true},
    {"another user's link in a world-writable directory without the sticky bit", 0777, Owner::Me,
     Owner::Other, Target::Existing, true},
};

TEST(LinkOwner, TheSettingsWriterFollowsALinkOnlyAsTheKernelWould) {
  const passwd* other = ::getpwnam("nobody");
  if (::geteuid() != 0 || !other) GTEST_SKIP() << "needs root and the user nobody";
  const uid_t uid = other->pw_uid;
  const gid_t gid = other->pw_gid;

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir top;
    // The file the link points at, in a directory only root may write to.
    const fs::path victims = top.Path() / "victim";
    fs::create_directory(victims);
    ASSERT_EQ(::chmod(victims.c_str(), 0755), 0);
    const std::string target =
        (victims / (c.target == Target::Missing ? "created" : "passwd-like")).string();
    if (c.target != Target::Missing) WriteBytes(target, kVictim);

    // The directory the link stands in, and another user's link in a shared one for a chain.
    const fs::path shared = top.Path() / "shared";
    const fs::path home = top.Path() / "home";
    for (const fs::path& d : {shared, home})
      fs::create_directory(d);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string link =
        ((c.target == Target::OtherLinkInShared ? home : shared) / "gravlin.ini").string();
    const fs::path linkDir = fs::path(link).parent_path();
    ASSERT_EQ(::chmod(linkDir.c_str(), c.dirMode), 0);
    if (c.dirOwner == Owner::Other) {
      ASSERT_EQ(::chown(linkDir.c_str(), uid, gid), 0);
    }
    std::string pointsAt = target;
    if (c.target == Target::OtherLinkInShared) {
      pointsAt = (shared / "planted").string();
      fs::create_symlink(target, pointsAt);
      ASSERT_EQ(::lchown(pointsAt.c_str(), uid, gid), 0);
    }
    fs::create_symlink(pointsAt, link);
    if (c.linkOwner == Owner::Other) {
      ASSERT_EQ(::lchown(link.c_str(), uid, gid), 0);
    }

    sys::FileProfile profile;
    EXPECT_EQ(profile.WriteString("Indication", "Colour", "4", link), c.followed);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), pointsAt);
    if (c.followed) {
      const std::string before = c.target == Target::Missing ? "" : kVictim;
      EXPECT_EQ(ReadBytes(target), before + "[Indication]\nColour=4\n");
    } else if (c.target == Target::Missing) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    } else {
      EXPECT_EQ(ReadBytes(target), kVictim);
    }
    // Nothing else made beside the link or the target, temporaries included.
    std::set<std::string> beside;
    for (const auto& entry : fs::directory_iterator(victims))
      beside.insert(entry.path().filename().string());
    const bool targetThere = c.target != Target::Missing || c.followed;
    EXPECT_EQ(beside, targetThere ? std::set<std::string>{fs::path(target).filename().string()}
                                  : std::set<std::string>{});
  }
}

} // namespace
