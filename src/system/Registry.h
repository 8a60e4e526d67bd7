#pragma once

#include "base/Exception.h"
#include "system/RegistryApi.h"

#include <cstdint>
#include <string>

// A failure of the registry classes: a value of the wrong type, or data that cannot be read.
class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

// One open key of the registry at a time, below a chosen root, reached through the registry
// functions in force.
class TRegistry {
public:
  // Root HKEY_CURRENT_USER, lazy writing on, no key open.
  explicit TRegistry(sys::REGSAM access = sys::KEY_ALL_ACCESS);
  virtual ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  sys::HKEY RootKey() const { return FRootKey; }
  // Selecting another root closes the open key.
  void SetRootKey(sys::HKEY value);
  // With lazy writing, closing a key only closes it; without, it is written to disk first.
  bool LazyWrite() const { return FLazyWrite; }
  void SetLazyWrite(bool value) { FLazyWrite = value; }
  sys::HKEY CurrentKey() const { return FCurrentKey; }
  const std::string& CurrentPath() const { return FCurrentPath; }

  // Opens key, creating it when canCreate; a path with a leading "\" starts at the root, any
  // other below the open key. False, with the open key unchanged, when it fails.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();

  bool ValueExists(const std::string& name);
  // A text value up to its first NUL; expandable text as stored. A value without data gives
  // the empty text, a missing one too. Another type raises ERegistryException.
  std::string ReadString(const std::string& name);

protected:
  // Makes key the open key without closing the one before; the caller keeps that one.
  void SetCurrentKey(sys::HKEY key) { FCurrentKey = key; }
  // The open key for a relative path, the root for one from the root (or when none is open).
  sys::HKEY GetBaseKey(bool relative) const;
  // The subkey key of the open key opened with this object's access, or 0.
  sys::HKEY GetKey(const std::string& key) const;

private:
  // The data's size in bytes, or -1 when the value cannot be queried.
  std::int64_t GetDataSize(const std::string& name);

  sys::HKEY FRootKey = sys::HKEY_CURRENT_USER;
  sys::HKEY FCurrentKey = 0;
  std::string FCurrentPath;
  sys::REGSAM FAccess;
  bool FLazyWrite = true;
};
