#pragma once

#include "system/MemoryRegistry.h"

#include <optional>
#include <string>
#include <string_view>

namespace sys {

// The registry text file: keys and typed values, one a line, in UTF-8.
//
//   # a comment (also ";"); blank lines are skipped
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion]
//   RegisteredOwner=sz:Taro Yamada          text, to the end of the line, blanks kept
//   RegisteredOrganization=expand-sz:%ORG%  expandable text, stored as written
//   Version=dword:4                         32-bit number, decimal or 0x hexadecimal
//   Data=binary:01 ff 3c                    bytes in hexadecimal
//   Nothing=empty                           a text value with no data at all
//   @=sz:TEXT                               "@" names the key's default value
//   [HKLM\SOFTWARE\Locked] read-only        a key that refuses to be opened for writing
//
// Roots: HKEY_LOCAL_MACHINE (HKLM), HKEY_CURRENT_USER (HKCU), HKEY_CLASSES_ROOT (HKCR),
// HKEY_USERS (HKU). A key line names its key whole, from the root. A line that does not read
// as one of these, and the values under such a line, are skipped: the file never fails.
void LoadRegistryText(std::string_view text, MemoryRegistry& registry);

// The text of a registry file, or nothing when it is not a regular file, cannot be read or is
// larger than a hand-written file would be. Never waits on a pipe or a device.
std::optional<std::string> ReadRegistryFile(const std::string& path);

} // namespace sys
