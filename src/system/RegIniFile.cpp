/*
 * Reads ini-style text values by opening a section as a subkey, reading it in place of the open
 * key, and then putting the open key back.
 */
#include "system/RegIniFile.h"

#include <exception>

TRegIniFile::TRegIniFile(const std::string& fileName, sys::REGSAM access)
    : TRegistry(access), FFileName(fileName) {
  // The path is relative and no key is open yet, so it is taken below the root; the result is not
  // checked, and a failure leaves no key open.
  OpenKey(fileName, true);
}

std::string TRegIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultText) {
  sys::HKEY key = GetKey(section);
  if (key == 0) return defaultText;
  sys::HKEY oldKey = CurrentKey();
  SetCurrentKey(key);
  std::string result = defaultText;
  std::exception_ptr failure;
  try {
    if (ValueExists(ident)) result = TRegistry::ReadString(ident);
  } catch (...) {
    failure = std::current_exception();
  }
  // The subkey is closed and the open key put back, also when the read failed.
  SetCurrentKey(oldKey);
  sys::Registries().RegCloseKey(key);
  if (failure) std::rethrow_exception(failure);
  return result;
}
