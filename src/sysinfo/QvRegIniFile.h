#pragma once

#include "system/RegIniFile.h"

#include <string>

// The collector's registry reader: a key path below a chosen root, opened (or created) for
// all access, with lazy writing. When the key can be neither opened nor created, the reader
// has no open key and reads below the root itself.
class TQvRegIniFile : public TRegIniFile {
public:
  TQvRegIniFile(const std::string& fileName, sys::HKEY root);
};
