/*
 * Tests the in-memory registry and the readers built on it. The fixture installs a MemoryRegistry
 * with SetRegistry before each test and clears it after, so every TRegIniFile or TRegistry made
 * inside a test talks to that registry. Values are planted with SetValue, SetText or SetDword and
 * read back through ReadString, and OpenKeys counts the handles still open to show that a read
 * leaves only the reader's own key. GrowingRegistry changes a value between the size query and the
 * data read. Direct RegOpenKeyEx, RegCreateKeyEx and RegCloseKey calls cover access rights, name
 * case, double closing and the nesting limit.
 */
#include "system/MemoryRegistry.h"
#include "system/RegIniFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
// A path below the root; each test keeps its values in the subkey kKey + "\\Section" of
// HKEY_CURRENT_USER.
const char* const kKey = "Software\\Test";

// A fresh registry for each test, installed as the one in force.
class RegistryTest : public testing::Test {
protected:
  void SetUp() override { sys::SetRegistry(&Registry); }
  // Reset before the member registry is destroyed, so no later test reaches a dangling registry.
  void TearDown() override { sys::SetRegistry(nullptr); }

  sys::MemoryRegistry Registry;
};

// Reading a text value from a section of the open key, whatever the value holds.
TEST_F(RegistryTest, ReadStringFollowsTheValueTypeAndData) {
  struct Case {
    const char* what;
    std::uint32_t type;
    std::string data;
    std::string expected;
  };
  // Each data string is the raw bytes stored. The "s suffix keeps embedded NULs that a plain
  // literal would cut off.
  const Case cases[] = {
      {"text", sys::REG_SZ, "Taro\0"s, "Taro"},
      {"only the NUL", sys::REG_SZ, "\0"s, ""},
      {"no data at all", sys::REG_SZ, "", ""},
      {"no terminating NUL", sys::REG_SZ, "Taro", "Taro"},
      {"up to the first NUL", sys::REG_SZ, "Taro\0Yamada\0"s, "Taro"},
      {"expandable, not expanded", sys::REG_EXPAND_SZ, "%USERNAME%\0"s, "%USERNAME%"},
      {"another type without data", sys::REG_BINARY, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same value is overwritten in each round, and a fresh TRegIniFile reads it, so each case
    // sees only its own data.
    Registry.SetValue(sys::HKEY_CURRENT_USER, kKey + "\\Section"s, "Name", c.type, c.data);
    TRegIniFile file(kKey);
    EXPECT_EQ(file.ReadString("Section", "Name", "Default"), c.expected);
  }
}

TEST_F(RegistryTest, MissingSectionOrValueGivesTheDefault) {
  Registry.SetText(sys::HKEY_CURRENT_USER, kKey + "\\Section"s, "Other", "x");
  TRegIniFile file(kKey);
  EXPECT_EQ(file.ReadString("Section", "Name", "Default"), "Default");
  EXPECT_EQ(file.ReadString("Missing", "Other", "Default"), "Default");
}

// Both a REG_DWORD and a REG_BINARY value are refused with the value's name in the message, rather
// than being read as text.
TEST_F(RegistryTest, ValueOfAnotherTypeRaisesWithItsName) {
  Registry.SetDword(sys::HKEY_CURRENT_USER, kKey + "\\Section"s, "Count", 5);
  Registry.SetValue(sys::HKEY_CURRENT_USER, kKey + "\\Section"s, "Bytes", sys::REG_BINARY, "\1");
  TRegIniFile file(kKey);
  for (const char* name : {"Count", "Bytes"}) {
    try {
      file.ReadString("Section", name, "Default");
      ADD_FAILURE() << name << " was read";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "'"s + name + "' のﾃﾞｰﾀ型が不正です");
    }
  }
  // The failed read closed its subkey and left the open key in place.
  EXPECT_EQ(Registry.OpenKeys(), 1u);
  EXPECT_EQ(file.CurrentPath(), kKey);
}

// A registry whose value grows after each time its size is asked, as when another program
// writes it meanwhile.
class GrowingRegistry : public sys::MemoryRegistry {
public:
  // A call with no data buffer is the size query. After answering it, the value is replaced by a
  // text of size 'x' characters, so the data read that follows no longer matches the size just
  // reported.
  sys::LONG RegQueryValueEx(sys::HKEY key, const std::string& name, std::uint32_t* type,
                            std::uint8_t* data, std::uint32_t& size) override {
    sys::LONG result = MemoryRegistry::RegQueryValueEx(key, name, type, data, size);
    if (!data)
      SetText(sys::HKEY_CURRENT_USER, std::string(kKey) + "\\Section", name,
              std::string(size, 'x'));
    return result;
  }
};

// Not a fixture test, so it installs and clears its own registry. The inner scope destroys the
// file first, so zero open keys means the reader closed its subkey and its own key.
TEST(RegistryChange, DataThatChangedBeforeTheReadRaisesWithItsName) {
  GrowingRegistry registry;
  sys::SetRegistry(&registry);
  registry.SetText(sys::HKEY_CURRENT_USER, std::string(kKey) + "\\Section", "Name", "ab");
  {
    TRegIniFile file(kKey);
    try {
      file.ReadString("Section", "Name", "Default");
      ADD_FAILURE() << "the changed value was read";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message(), "'Name' の取得に失敗しました");
    }
  }
  EXPECT_EQ(registry.OpenKeys(), 0u);
  sys::SetRegistry(nullptr);
}

// The tests set no root, and the keys are found under HKEY_CURRENT_USER, so that is the root these
// reads use.
TEST_F(RegistryTest, LeadingBackslashStartsAtTheRootOtherPathsBelowTheOpenKey) {
  Registry.SetText(sys::HKEY_CURRENT_USER, "A\\B", "Where", "below A");
  Registry.SetText(sys::HKEY_CURRENT_USER, "B", "Where", "root");
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey("\\A", false));
  ASSERT_TRUE(registry.OpenKey("B", false));
  EXPECT_EQ(registry.CurrentPath(), "A\\B");
  EXPECT_EQ(registry.ReadString("Where"), "below A");
  // With the backslash, B is opened at the root, not as A\B\B below the key that is open.
  ASSERT_TRUE(registry.OpenKey("\\B", false));
  EXPECT_EQ(registry.CurrentPath(), "B");
  EXPECT_EQ(registry.ReadString("Where"), "root");
  // A failed open keeps the key that was open.
  EXPECT_FALSE(registry.OpenKey("Missing", false));
  EXPECT_EQ(registry.CurrentPath(), "B");
  // Only the handle for B is still open; opening another key released A\B.
  EXPECT_EQ(Registry.OpenKeys(), 1u);
}

TEST_F(RegistryTest, ReadOnlyKeyRefusesAllAccessButNotReading) {
  Registry.SetText(sys::HKEY_LOCAL_MACHINE, "Locked", "Name", "x");
  Registry.SetReadOnly(sys::HKEY_LOCAL_MACHINE, "Locked", true);
  sys::HKEY key = 0;
  // The lowercase name still finds "Locked", so the refusal comes from the read-only mark, not
  // from a missing key.
  EXPECT_EQ(Registry.RegOpenKeyEx(sys::HKEY_LOCAL_MACHINE, "locked", sys::KEY_ALL_ACCESS, key),
            sys::ERROR_ACCESS_DENIED);
  // Creating a subkey is refused even when only KEY_READ is asked for.
  EXPECT_EQ(Registry.RegCreateKeyEx(sys::HKEY_LOCAL_MACHINE, "Locked\\New", sys::KEY_READ, key),
            sys::ERROR_ACCESS_DENIED);
  ASSERT_EQ(Registry.RegOpenKeyEx(sys::HKEY_LOCAL_MACHINE, "LOCKED", sys::KEY_READ, key),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(Registry.RegCloseKey(key), sys::ERROR_SUCCESS);
  // The same handle can be closed only once.
  EXPECT_EQ(Registry.RegCloseKey(key), sys::ERROR_INVALID_HANDLE);
}

// The platform's depth limit; a hostile registry file cannot nest keys without end.
TEST_F(RegistryTest, KeysNestAtMost512LevelsBelowTheirRoot) {
  // The starting "k" is level 1, so the loop ends with 512 levels.
  std::string path = "k";
  for (int level = 2; level <= 512; ++level)
    path += "\\k";
  sys::HKEY key = 0;
  ASSERT_EQ(Registry.RegCreateKeyEx(sys::HKEY_CURRENT_USER, path, sys::KEY_ALL_ACCESS, key),
            sys::ERROR_SUCCESS);
  // key is both the parent and the output. One level more is refused with ERROR_BADKEY.
  EXPECT_EQ(Registry.RegCreateKeyEx(key, "k", sys::KEY_ALL_ACCESS, key), sys::ERROR_BADKEY);
  Registry.SetText(sys::HKEY_CURRENT_USER, path + "\\k", "Name", "too deep");
  // Even after SetText is asked to plant a value at level 513, opening that path finds nothing.
  EXPECT_EQ(Registry.RegOpenKeyEx(sys::HKEY_CURRENT_USER, path + "\\k", sys::KEY_READ, key),
            sys::ERROR_FILE_NOT_FOUND);
}

} // namespace
