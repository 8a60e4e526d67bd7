#include "app/CommandLine.h"

#include <string_view>

namespace {

constexpr std::string_view kHelp = R"(Usage: velmora [/m]
       velmora --help | --version

Shows how much of the system's resources is still free, as three bars in its window, in the
tooltip and the menu of its tray icon, and warns when the system reading falls to 50 %, 30 %
and 10 %. The settings are kept in gravlin.ini in the current directory.

  /m          go to the notification area one second after start
  --help      print this help and exit
  --version   print the version and exit

Environment:
  VELMORA_RESOURCES   a file of three numbers to show instead of the kernel's counters
  VELMORA_REGISTRY    a text file of registry values to use instead of the system's
  VELMORA_TRAY_WAIT   seconds to wait at start-up for a notification area (default 30)

See velmora(1) for the readings, the settings and the warnings.
)";

} // namespace

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out) {
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  std::string_view answer;
  if (first == "--help")
    answer = kHelp;
  else if (first == "--version")
    answer = "velmora " VELMORA_VERSION "\n";
  else
    return std::nullopt;
  const bool written = std::fwrite(answer.data(), 1, answer.size(), out) == answer.size();
  return written && std::fflush(out) == 0 ? 0 : 1;
}
