#include "sysinfo/QvRegIniFile.h"
#include "system/MemoryRegistry.h"

#include <gtest/gtest.h>

namespace {

const char* const kPath = "\\SOFTWARE\\Microsoft\\Windows";

class QvRegIniFileTest : public testing::Test {
protected:
  void SetUp() override {
    sys::SetRegistry(&Registry);
    Registry.SetText(sys::HKEY_LOCAL_MACHINE, "CurrentVersion", "RegisteredOwner", "at the root");
  }
  void TearDown() override { sys::SetRegistry(nullptr); }

  std::string Owner() {
    TQvRegIniFile reader(kPath, sys::HKEY_LOCAL_MACHINE);
    return reader.ReadString("CurrentVersion", "RegisteredOwner", "Failure");
  }

  sys::MemoryRegistry Registry;
};

TEST_F(QvRegIniFileTest, CreatesAMissingKeyAndReadsBelowIt) {
  EXPECT_EQ(Owner(), "Failure");
  Registry.SetText(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
                   "RegisteredOwner", "Taro");
  EXPECT_EQ(Owner(), "Taro");
  EXPECT_EQ(Registry.OpenKeys(), 0u);
}

// A key that can be neither opened nor created leaves the reader at the root, where a
// "CurrentVersion" directly below is what it reads.
TEST_F(QvRegIniFileTest, WithoutItsKeyTheReaderReadsBelowTheRoot) {
  Registry.SetReadOnly(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft", true);
  {
    TQvRegIniFile reader(kPath, sys::HKEY_LOCAL_MACHINE);
    EXPECT_EQ(reader.CurrentKey(), 0u);
    EXPECT_TRUE(reader.LazyWrite());
    EXPECT_EQ(reader.ReadString("CurrentVersion", "RegisteredOwner", "Failure"), "at the root");
  }
  // An existing key that refuses all access is not opened either.
  Registry.SetReadOnly(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft", false);
  Registry.SetReadOnly(sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows", true);
  EXPECT_EQ(Owner(), "at the root");
}

// The subkey refuses all access: the default, though reading alone would be allowed.
TEST_F(QvRegIniFileTest, SubkeyThatRefusesAllAccessGivesTheDefault) {
  const char* key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  Registry.SetText(sys::HKEY_LOCAL_MACHINE, key, "RegisteredOwner", "Taro");
  Registry.SetReadOnly(sys::HKEY_LOCAL_MACHINE, key, true);
  EXPECT_EQ(Owner(), "Failure");
}

} // namespace
