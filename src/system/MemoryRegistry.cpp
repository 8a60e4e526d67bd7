/*
 * Keeps a registry in memory as a tree of keys that own their subkeys and values, and answers
 * registry calls from it. The four roots exist from the start; each open hands out a new handle
 * mapped to its key in FOpen, and Find resolves roots and open handles alike. Walk follows
 * backslash-separated paths, failing on or creating missing keys as asked.
 */
#include "system/MemoryRegistry.h"

#include <algorithm>
#include <cstring>

namespace sys {

namespace {

// The platform's limit, which also keeps the nested keys' teardown within a small stack.
constexpr int kMaxDepth = 512;

// Only ASCII letters fold; other bytes, UTF-8 ones included, compare as they are.
char Fold(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

// The order ignores ASCII case, so "Run" and "RUN" find the same key.
bool MemoryRegistry::NameLess::operator()(std::string_view a, std::string_view b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Fold(x) < Fold(y); });
}

MemoryRegistry::MemoryRegistry() {
  for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS})
    FRoots[root];
}

MemoryRegistry::Key* MemoryRegistry::Find(HKEY key) {
  if (auto root = FRoots.find(key); root != FRoots.end()) return &root->second;
  if (auto open = FOpen.find(key); open != FOpen.end()) return open->second;
  return nullptr;
}

// Open fails at the first missing part, Create adds missing keys unless their parent is read-only,
// and Build adds them regardless; depth counts from a root, so no path grows beyond kMaxDepth
// keys.
MemoryRegistry::Key* MemoryRegistry::Walk(Key& from, std::string_view path, Walking how,
                                          LONG& error) {
  Key* key = &from;
  while (!path.empty()) {
    std::size_t cut = path.find('\\');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    // Doubled or trailing separators name no key of their own.
    if (part.empty()) continue;
    auto it = key->subKeys.find(part);
    if (it == key->subKeys.end()) {
      if (how == Walking::Open) {
        error = ERROR_FILE_NOT_FOUND;
        return nullptr;
      }
      if (how == Walking::Create && key->readOnly) {
        error = ERROR_ACCESS_DENIED;
        return nullptr;
      }
      if (key->depth >= kMaxDepth) {
        error = ERROR_BADKEY;
        return nullptr;
      }
      it = key->subKeys.emplace(std::string(part), std::make_unique<Key>()).first;
      it->second->depth = key->depth + 1;
    }
    key = it->second.get();
  }
  error = ERROR_SUCCESS;
  return key;
}

MemoryRegistry::Key* MemoryRegistry::MakePath(HKEY root, const std::string& path) {
  LONG error = ERROR_SUCCESS;
  // A handle that is not one of the four roots makes at throw; Build ignores read-only marks, so
  // setup can still write below a key it has locked.
  return Walk(FRoots.at(root), path, Walking::Build, error);
}

void MemoryRegistry::SetValue(HKEY root, const std::string& path, const std::string& name,
                              std::uint32_t type, std::string data) {
  if (Key* key = MakePath(root, path)) key->values[name] = Value{type, std::move(data)};
}

void MemoryRegistry::SetText(HKEY root, const std::string& path, const std::string& name,
                             const std::string& text, std::uint32_t type) {
  // Text is stored with its terminating NUL, so "abc" takes 4 bytes.
  SetValue(root, path, name, type, text + '\0');
}

void MemoryRegistry::SetDword(HKEY root, const std::string& path, const std::string& name,
                              std::uint32_t value) {
  // Low byte first: 0x12345678 is stored as the bytes 78 56 34 12.
  std::string bytes;
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  SetValue(root, path, name, REG_DWORD, bytes);
}

void MemoryRegistry::DeleteValue(HKEY root, const std::string& path, const std::string& name) {
  if (Key* key = MakePath(root, path)) key->values.erase(name);
}

void MemoryRegistry::SetReadOnly(HKEY root, const std::string& path, bool readOnly) {
  if (Key* key = MakePath(root, path)) key->readOnly = readOnly;
}

LONG MemoryRegistry::Open(HKEY key, const std::string& subKey, REGSAM access, bool create,
                          HKEY& result) {
  result = 0;
  Key* from = Find(key);
  if (!from) return ERROR_INVALID_HANDLE;
  LONG error = ERROR_SUCCESS;
  Key* found = Walk(*from, subKey, create ? Walking::Create : Walking::Open, error);
  if (!found) return error;
  // A read-only key still opens for reading; any write right in the access asked for refuses it.
  if (found->readOnly && (access & KEY_WRITE_RIGHTS)) return ERROR_ACCESS_DENIED;
  // Handles step by 4 from FNextHandle, so each open of the same key gets its own handle, closed
  // on its own.
  result = FNextHandle;
  FNextHandle += 4;
  FOpen[result] = found;
  return ERROR_SUCCESS;
}

LONG MemoryRegistry::RegOpenKeyEx(HKEY key, const std::string& subKey, REGSAM access,
                                  HKEY& result) {
  return Open(key, subKey, access, false, result);
}

LONG MemoryRegistry::RegCreateKeyEx(HKEY key, const std::string& subKey, REGSAM access,
                                    HKEY& result) {
  return Open(key, subKey, access, true, result);
}

LONG MemoryRegistry::RegQueryValueEx(HKEY key, const std::string& name, std::uint32_t* type,
                                     std::uint8_t* data, std::uint32_t& size) {
  Key* open = Find(key);
  if (!open) return ERROR_INVALID_HANDLE;
  auto it = open->values.find(name);
  if (it == open->values.end()) return ERROR_FILE_NOT_FOUND;
  const Value& value = it->second;
  if (type) *type = value.type;
  auto needed = static_cast<std::uint32_t>(value.data.size());
  // With no buffer only the size is given; a buffer too small gets the needed size and
  // ERROR_MORE_DATA, so "abc" read with size 3 asks for 4.
  if (data && size < needed) {
    size = needed;
    return ERROR_MORE_DATA;
  }
  if (data) std::memcpy(data, value.data.data(), needed);
  size = needed;
  return ERROR_SUCCESS;
}

LONG MemoryRegistry::RegFlushKey(HKEY key) {
  return Find(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG MemoryRegistry::RegCloseKey(HKEY key) {
  // Closing a root succeeds and leaves it in place; a handle closed twice gives
  // ERROR_INVALID_HANDLE the second time.
  if (FRoots.contains(key)) return ERROR_SUCCESS;
  return FOpen.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace sys
