/*
 * Keeps one open key below a root and reads text values from it, all through the registry
 * installed in Registries. A path resolves against the open key, or against the root when it has a
 * leading backslash or no key is open. OpenKey replaces the open key only after the new one has
 * opened, and a value is read in two queries: its size, then its data.
 */
#include "system/Registry.h"

#include <vector>

namespace {

bool IsRelative(const std::string& key) {
  return key.empty() || key.front() != '\\';
}

std::string Quoted(const std::string& name) {
  return "'" + name + "'";
}

} // namespace

TRegistry::TRegistry(sys::REGSAM access) : FAccess(access) {}

TRegistry::~TRegistry() {
  CloseKey();
}

void TRegistry::SetRootKey(sys::HKEY value) {
  if (value == FRootKey) return;
  CloseKey();
  FRootKey = value;
}

sys::HKEY TRegistry::GetBaseKey(bool relative) const {
  // A relative path with no key open still starts at the root, so "A" then resolves the same as
  // "\A".
  return FCurrentKey == 0 || !relative ? FRootKey : FCurrentKey;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  bool relative = IsRelative(key);
  std::string path = relative ? key : key.substr(1);
  sys::HKEY opened = 0;
  sys::RegistryApi& registry = sys::Registries();
  sys::LONG result = canCreate
                         ? registry.RegCreateKeyEx(GetBaseKey(relative), path, FAccess, opened)
                         : registry.RegOpenKeyEx(GetBaseKey(relative), path, FAccess, opened);
  if (result != sys::ERROR_SUCCESS) return false;
  // The stored path stays whole from the root: opening "Software" and then "Foo" relative to it
  // gives "Software\Foo".
  if (relative && FCurrentKey != 0) path = FCurrentPath + "\\" + path;
  // The old key is closed only after the new one has opened, since a relative key was opened below
  // it.
  CloseKey();
  FCurrentKey = opened;
  FCurrentPath = path;
  return true;
}

void TRegistry::CloseKey() {
  if (FCurrentKey == 0) return;
  sys::RegistryApi& registry = sys::Registries();
  if (!FLazyWrite) registry.RegFlushKey(FCurrentKey);
  registry.RegCloseKey(FCurrentKey);
  FCurrentKey = 0;
  FCurrentPath.clear();
}

sys::HKEY TRegistry::GetKey(const std::string& key) const {
  bool relative = IsRelative(key);
  sys::HKEY opened = 0;
  if (sys::Registries().RegOpenKeyEx(GetBaseKey(relative), relative ? key : key.substr(1), FAccess,
                                     opened) != sys::ERROR_SUCCESS)
    return 0;
  return opened;
}

std::int64_t TRegistry::GetDataSize(const std::string& name) {
  std::uint32_t size = 0;
  if (sys::Registries().RegQueryValueEx(FCurrentKey, name, nullptr, nullptr, size) !=
      sys::ERROR_SUCCESS)
    return -1;
  return size;
}

bool TRegistry::ValueExists(const std::string& name) {
  return GetDataSize(name) >= 0;
}

std::string TRegistry::ReadString(const std::string& name) {
  std::int64_t length = GetDataSize(name);
  // A missing value (-1) and a value without data (0) both give the empty text.
  if (length <= 0) return std::string();
  std::vector<std::uint8_t> data(static_cast<std::size_t>(length));
  auto size = static_cast<std::uint32_t>(length);
  std::uint32_t type = sys::REG_NONE;
  // The value may have grown or gone since its size was asked.
  if (sys::Registries().RegQueryValueEx(FCurrentKey, name, &type, data.data(), size) !=
      sys::ERROR_SUCCESS)
    throw ERegistryException(Quoted(name) + " の取得に失敗しました");
  if (type != sys::REG_SZ && type != sys::REG_EXPAND_SZ)
    throw ERegistryException(Quoted(name) + " のﾃﾞｰﾀ型が不正です");
  // The second query's size counts the bytes written: "abc" stored with its NUL gives size 4 and
  // then the text "abc".
  std::string text(data.begin(), data.begin() + size);
  return text.substr(0, text.find('\0'));
}
