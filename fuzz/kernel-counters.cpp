// The kernel's counters as files under a root: the input is a list of "relative path NUL
// content NUL" pairs (proc/meminfo, proc/loadavg, proc/self/mountinfo, a cgroup's pids.max,
// ...), written into a fresh tree that the module then reads. No crash, no hang, and every
// reading stays within 0 to 100 percent.
#include "system/KernelUserModule.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    std::string pattern = (fs::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return root;
}

// A path that stays inside the tree: relative, without "..".
bool Inside(const fs::path& path) {
  if (path.empty() || path.is_absolute()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = Root();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(root, ec))
    fs::remove_all(entry.path(), ec);

  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int files = 0; files < 16 && !rest.empty(); ++files) {
    const auto nameEnd = rest.find('\0');
    if (nameEnd == std::string_view::npos) break;
    const fs::path name(std::string(rest.substr(0, nameEnd)));
    rest.remove_prefix(nameEnd + 1);
    const auto contentEnd = std::min(rest.find('\0'), rest.size());
    const std::string_view content = rest.substr(0, contentEnd);
    rest.remove_prefix(std::min(contentEnd + 1, rest.size()));
    if (!Inside(name)) continue;
    fs::create_directories((root / name).parent_path(), ec);
    std::ofstream(root / name, std::ios::binary) << content;
  }

  sys::KernelUserModule module(root);
  const auto handle = module.Load("user.exe");
  const auto address = module.Lookup(handle, "GetFreeSystemResources");
  for (std::uint16_t kind = 0; kind < 3; ++kind)
    if (address && module.Call(address, kind) > 100) std::abort();
  return 0;
}
