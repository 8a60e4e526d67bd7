/*
 * Opens a registry key path below a chosen root for lazy-written reads.
 */
#include "sysinfo/QvRegIniFile.h"

TQvRegIniFile::TQvRegIniFile(const std::string& fileName, sys::HKEY root)
    : TRegIniFile(sys::KEY_ALL_ACCESS) {
  SetRootKey(root);
  SetLazyWrite(true);
  SetFileName(fileName);
  OpenKey(fileName, true);
}
