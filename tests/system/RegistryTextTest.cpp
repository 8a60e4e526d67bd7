/*
 * Tests the text form of the registry that LoadRegistryText parses into a MemoryRegistry, the
 * checks ReadRegistryFile makes before reading, and MakeMachineRegistry. MakeMachineRegistry
 * builds from the file that VELMORA_REGISTRY names, or from the password database when the
 * variable is unset. Every read goes through Read, which installs the registry, opens a
 * TRegIniFile and turns an ERegistryException into its message in parentheses. This keeps a
 * missing value, an empty text and a refused type apart. The fixture saves the variable in SetUp,
 * then restores or removes it in TearDown after clearing the installed registry.
 */
#include "system/RegistryText.h"
#include "system/MachineRegistry.h"
#include "system/RegIniFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// Reads values back from a registry the way the collector does.
class RegistryTextTest : public testing::Test {
protected:
  void SetUp() override {
    // Saved stays empty when the variable is unset, so TearDown removes it rather than setting it
    // to an empty text.
    if (const char* value = std::getenv(kVariable)) Saved = value;
  }
  void TearDown() override {
    sys::SetRegistry(nullptr);
    if (Saved)
      setenv(kVariable, Saved->c_str(), 1);
    else
      unsetenv(kVariable);
  }

  // The text of value name in section of the key at path below root, or the failure's message.
  static std::string Read(sys::MemoryRegistry& registry, sys::HKEY root, const std::string& path,
                          const std::string& section, const std::string& name) {
    // Installed before the TRegIniFile is made, since the reader uses the registry in force.
    sys::SetRegistry(&registry);
    try {
      TRegIniFile file(path);
      // The constructor has already opened path under its own root, so the key is opened again
      // under the root asked for.
      file.SetRootKey(root);
      file.OpenKey(path, false);
      return file.ReadString(section, name, "(default)");
    } catch (const ERegistryException& e) {
      return "(" + e.Message() + ")";
    }
  }
  static std::string Owner(sys::MemoryRegistry& registry, const std::string& name) {
    // Every owner read goes to the CurrentVersion section of this key under HKEY_LOCAL_MACHINE.
    return Read(registry, sys::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows", "CurrentVersion",
                name);
  }

  static constexpr const char* kVariable = "VELMORA_REGISTRY";
  TempDir Temp;
  std::optional<std::string> Saved;
};

TEST_F(RegistryTextTest, EveryKindOfLine) {
  sys::MemoryRegistry registry;
  // Covers a byte-order mark, both comment marks, a blank line, CRLF and LF endings, and type
  // names in either case. It also covers hex and decimal dwords, hex bytes, an empty value, the
  // default value "@", the short root hklm and a read-only key line.
  sys::LoadRegistryText("\xEF\xBB\xBF# a comment\r\n"
                        "; another\r\n"
                        "\r\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\r\n"
                        "RegisteredOwner=sz:  Taro  Yamada \r\n"
                        " RegisteredOrganization = expand-sz:%ORG%\r\n"
                        "Number=dword:0x10\r\n"
                        "Decimal=DWORD:4294967295\r\n"
                        "Bytes=binary:01 ff\r\n"
                        "Nothing=empty\r\n"
                        "Blank=sz:\r\n"
                        "@=sz:default value\r\n"
                        "[hklm\\Locked] read-only\n"
                        "Name=sz:locked\n",
                        registry);
  // An sz text is kept exactly after its colon, spaces included. The spaces around the name and
  // the = in the next line are dropped.
  EXPECT_EQ(Owner(registry, "RegisteredOwner"), "  Taro  Yamada ");
  EXPECT_EQ(Owner(registry, "RegisteredOrganization"), "%ORG%");
  EXPECT_EQ(Owner(registry, "Number"), "('Number' のﾃﾞｰﾀ型が不正です)");
  EXPECT_EQ(Owner(registry, "Bytes"), "('Bytes' のﾃﾞｰﾀ型が不正です)");
  // An empty value reads as an empty text, not as the default.
  EXPECT_EQ(Owner(registry, "Nothing"), "");
  EXPECT_EQ(Owner(registry, "Blank"), "");
  // The name "@" in the file stores the value with an empty name.
  EXPECT_EQ(Owner(registry, ""), "default value");

  std::uint32_t type = 0, size = 4;
  std::uint8_t data[4] = {};
  sys::HKEY key = 0;
  ASSERT_EQ(registry.RegOpenKeyEx(sys::HKEY_LOCAL_MACHINE,
                                  "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", sys::KEY_READ,
                                  key),
            sys::ERROR_SUCCESS);
  ASSERT_EQ(registry.RegQueryValueEx(key, "Number", &type, data, size), sys::ERROR_SUCCESS);
  EXPECT_EQ(type, sys::REG_DWORD);
  EXPECT_EQ(size, 4u);
  // 0x10 stored as four bytes with the low byte first.
  EXPECT_EQ(data[0], 0x10);
  EXPECT_EQ(registry.RegOpenKeyEx(sys::HKEY_LOCAL_MACHINE, "Locked", sys::KEY_ALL_ACCESS, key),
            sys::ERROR_ACCESS_DENIED);
  // Through TRegIniFile the locked section gives the default, not the value it holds.
  EXPECT_EQ(Read(registry, sys::HKEY_LOCAL_MACHINE, "", "Locked", "Name"), "(default)");
}

TEST_F(RegistryTextTest, LinesThatDoNotReadAreSkipped) {
  sys::MemoryRegistry registry;
  // Each RegisteredOwner line is one that must be skipped: no key yet, an unknown root, a stray
  // word after a key line, a missing bracket, a missing =, an unknown type, bad dword digits, a
  // dword above 32 bits, an odd count of hex digits, and an empty name.
  sys::LoadRegistryText("RegisteredOwner=sz:before any key\n"
                        "[HKEY_NOWHERE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
                        "RegisteredOwner=sz:under an unknown root\n"
                        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion] writable\n"
                        "RegisteredOwner=sz:under a key line with a stray word\n"
                        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\n"
                        "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
                        "RegisteredOwner\n"
                        "RegisteredOwner=text:no such type\n"
                        "RegisteredOwner=dword:12x\n"
                        "RegisteredOwner=dword:4294967296\n"
                        "RegisteredOwner=binary:100\n"
                        "=sz:no name\n"
                        "RegisteredOrganization=sz:a\0b\xff\n"s,
                        registry);
  EXPECT_EQ(Owner(registry, "RegisteredOwner"), "(default)");
  // The sz text ends at its first NUL.
  EXPECT_EQ(Owner(registry, "RegisteredOrganization"), "a");
}

TEST_F(RegistryTextTest, OnlyRegularFilesOfModestSizeAreRead) {
  EXPECT_EQ(sys::ReadRegistryFile(Temp.Write("small", "x=1\n").string()), "x=1\n");
  // 64 KiB is still read, one byte more is refused, and so are a missing path, a directory, a FIFO
  // and a device.
  EXPECT_EQ(
      sys::ReadRegistryFile(Temp.Write("limit", std::string(64 * 1024, 'x')).string())->size(),
      64u * 1024);
  EXPECT_FALSE(
      sys::ReadRegistryFile(Temp.Write("large", std::string(64 * 1024 + 1, 'x')).string()));
  EXPECT_FALSE(sys::ReadRegistryFile((Temp.Path() / "missing").string()));
  EXPECT_FALSE(sys::ReadRegistryFile(Temp.Path().string()));
  // A pipe nobody writes to must not hold up the start.
  const auto fifo = Temp.Path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(sys::ReadRegistryFile(fifo.string()));
  EXPECT_FALSE(sys::ReadRegistryFile("/dev/zero"));
}

TEST_F(RegistryTextTest, TheVariableNamesTheWholeRegistry) {
  const auto file = Temp.Write("registry", "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
                                           "RegisteredOwner=sz:From the file\n");
  // With the variable set, the registry holds only what the file says, so the organization falls
  // back to the default.
  setenv(kVariable, file.c_str(), 1);
  auto registry = sys::MakeMachineRegistry();
  EXPECT_EQ(Owner(*registry, "RegisteredOwner"), "From the file");
  EXPECT_EQ(Owner(*registry, "RegisteredOrganization"), "(default)");

  // Set but unusable: an empty registry, never the seed.
  for (const std::string& name : {std::string(), (Temp.Path() / "missing").string()}) {
    SCOPED_TRACE("\"" + name + "\"");
    // An empty name and a missing file are both tried.
    setenv(kVariable, name.c_str(), 1);
    registry = sys::MakeMachineRegistry();
    EXPECT_EQ(Owner(*registry, "RegisteredOwner"), "(default)");
  }
}

TEST_F(RegistryTextTest, WithoutTheVariableTheOwnerComesFromThePasswordDatabase) {
  unsetenv(kVariable);
  auto registry = sys::MakeMachineRegistry();
  std::optional<std::string> owner = sys::RegisteredOwnerOf(getuid());
  ASSERT_TRUE(owner);
  EXPECT_FALSE(owner->empty());
  // The owner text must match RegisteredOwnerOf for the current user, and the organization exists
  // but is empty.
  EXPECT_EQ(Owner(*registry, "RegisteredOwner"), *owner);
  EXPECT_EQ(Owner(*registry, "RegisteredOrganization"), "");
  // An id that has no entry gives no owner.
  EXPECT_FALSE(sys::RegisteredOwnerOf(4000000000u));
}

} // namespace
