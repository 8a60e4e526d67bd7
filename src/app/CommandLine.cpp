/*
 * Decides what the command line asks for before any window exists. Help and version are answered
 * at once, an option nobody knows is refused with the usage, and the desktop is chosen from the
 * arguments and the environment. The help text is the single source: Usage cuts its first
 * paragraph for refusals. UnknownOption checks words against both the program's and Qt's option
 * tables, so that words Qt consumes are not reported, and it skips the value word after options
 * that take one. ProgramArguments strips only "--terminal", which ChooseDesktop has already read.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Everything up to the first blank line doubles as the usage that RefuseCommandLine prints, so
// editing those lines changes both outputs.
constexpr std::string_view kHelp = R"(Usage: velmora [--terminal] [/m]
       velmora --print[=json|=prometheus|=i3bar] [--watch [--interval MS]] [--output FILE]
       velmora --help | --version

Shows how much of the system's resources is still free, as three bars in its window, in the
tooltip and the menu of its tray icon, and warns when the system reading falls to 50 %, 30 %
and 10 %. The settings are kept in gravlin.ini in the current directory.

  /m          go to the notification area one second after start
  --terminal  run in this terminal instead of on a display (also the choice when there is
              no display and standard input and output are a terminal)
  -h, --help  print this help and exit
  --version   print the version and exit

Printing the readings, with no window and no display:
  --print             once, as the tray tip shows them: Sys:85% GDI:80% USER:90%
  --print=json        a JSON object: the readings, the warning level (50, 30, 10 or null) and
                      the text, tooltip, class and percentage a waybar custom module reads
  --print=prometheus  three gauges velmora_{system,gdi,user}_free_ratio from 0 to 1, for
                      node_exporter's textfile collector
  --print=i3bar       the status line protocol of i3bar and swaybar (status_command)
  --watch             print again at every interval until SIGTERM, SIGINT or a closed pipe
  --interval MS       the interval of --watch (default: Time in ./gravlin.ini, else 100)
  --output FILE       replace FILE at once with each reading instead of printing it
Exit status: 0, or 1 when the source failed (its error on standard error) or the output could
not be written, 2 for an unknown option or a wrong print request.

Examples:
  waybar custom module: "custom/velmora": {"exec": "velmora --print=json --watch
      --interval 2000", "return-type": "json"}
  tmux: set -g status-right '#(velmora --print)'
  sway or i3: bar { status_command velmora --print=i3bar --watch --interval 2000 }
  node_exporter: velmora --print=prometheus --watch --interval 15000
      --output /var/lib/prometheus/node-exporter/velmora.prom

Environment:
  VELMORA_RESOURCES   a file of three numbers to show instead of the kernel's counters
  VELMORA_REGISTRY    a text file of registry values to use instead of the system's
  VELMORA_TRAY_WAIT   seconds to wait at start-up for a notification area (default 30)

In the terminal a cell stands for 8 x 16 pixels, the bottom line is the tray, and the mouse
works where the terminal reports it. Keys: Tab and Shift+Tab move the focus; Enter presses the
default button, Escape the cancel button or closes a menu; F10 or Alt with the underlined
letter opens the menu bar, the arrows and Enter choose; F9 minimises the window (when it has a
minimise box); Alt+F4 or Ctrl+W closes it (when it has a close box); Space toggles check boxes
and presses buttons; the arrows move track bars, up-downs, radio groups and page tabs
(Ctrl+PageUp and Ctrl+PageDown change pages too). In the tray, Enter restores the program and
F10 opens the tray menu.

See velmora(1) for the readings, the settings and the warnings.
)";

// The usage: the help's first lines.
std::string_view Usage() {
  // The +1 keeps the first of the two newlines, so the usage ends with a line break and the
  // refusal's "(see velmora --help)" starts a fresh line. Without a blank line, npos + 1 wraps to
  // 0 and the usage is empty.
  return kHelp.substr(0, kHelp.find("\n\n") + 1);
}

// The program's own options; those that take their value as the next word, unless joined by "=".
constexpr std::string_view kOptions[] = {"--help",  "--version",  "--terminal", "--print",
                                         "--watch", "--interval", "--output"};
// These must also appear in kOptions. UnknownOption accepts a name only when kOptions holds it,
// and this table only decides whether the next word is skipped.
constexpr std::string_view kOptionsWithValue[] = {"--interval", "--output"};
// Qt's options, which it takes with one dash or two and out of the command line before the
// program sees it; those that take a value as the next word first.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                    "platformtheme",   "plugin",
                                                    "qwindowgeometry", "qwindowicon",
                                                    "qwindowtitle",    "session",
                                                    "display",         "geometry",
                                                    "title",           "name",
                                                    "visual",          "style",
                                                    "stylesheet"};
// Qt switches without a value. They are accepted with one or two dashes, even with "=" joined,
// because only the name before "=" is compared.
constexpr std::string_view kQtOptions[] = {"reverse", "widgetcount", "nograb",
                                           "dograb",  "sync",        "qmljsdebugger"};

// An exact, case-sensitive match. The array reference keeps N, so any of the tables above can be
// passed.
template <std::size_t N> bool Among(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// An empty value counts as unset, so "DISPLAY=" names no display.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

} // namespace

// Only argv[1] is looked at: "velmora /m --help" runs the program instead of printing help. A
// short write or a failed flush makes the result 1.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out) {
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  std::string_view answer;
  if (first == "--help" || first == "-h")
    answer = kHelp;
  else if (first == "--version")
    answer = "velmora " VELMORA_VERSION "\n";
  else
    return std::nullopt;
  const bool written = std::fwrite(answer.data(), 1, answer.size(), out) == answer.size();
  return written && std::fflush(out) == 0 ? 0 : 1;
}

// Only the exact word "-platform" counts here; "--platform" or "-platform=xcb" does not.
bool DisplayNamed(int argc, char** argv) {
  bool platformChosen = IsSet("QT_QPA_PLATFORM");
  for (int i = 1; i < argc; ++i)
    platformChosen = platformChosen || std::strcmp(argv[i], "-platform") == 0;
  // A chosen platform (offscreen, vnc, ...) may need no display at all: Qt judges it.
  return platformChosen || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

// "--terminal" wins over a named display. Without it: no DISPLAY and stdin/stdout on a terminal
// gives Terminal, while DISPLAY set gives Screen even when run from a terminal.
DesktopKind ChooseDesktop(const std::vector<std::string>& args, bool displayNamed,
                          bool onTerminal) {
  for (const std::string& arg : args)
    if (arg == "--terminal") return DesktopKind::Terminal;
  return !displayNamed && onTerminal ? DesktopKind::Terminal : DesktopKind::Screen;
}

// Every "--terminal" is removed, wherever it stands, and the order of the other words is kept.
std::vector<std::string> ProgramArguments(const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  for (const std::string& arg : args)
    if (arg != "--terminal") kept.push_back(arg);
  return kept;
}

std::optional<std::string> UnknownOption(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") break;
    // Plain words are skipped: "/m", and also values that are not consumed as an option's next
    // word.
    if (!arg.starts_with('-')) continue;
    // The name runs up to the first "=": "--output=f" gives "--output" with joined true, while
    // "--output" alone leaves joined false.
    const std::string_view name = arg.substr(0, arg.find('='));
    const bool joined = name.size() < arg.size();
    // "-name" or "--name" for Qt.
    const std::string_view qtName = name.substr(name.starts_with("--") ? 2 : 1);
    // A Qt option given without "=" consumes the next word, so in "-style fusion" the word
    // "fusion" is never checked.
    if (Among(qtName, kQtOptionsWithValue)) {
      if (!joined) ++i;
      continue;
    }
    if (Among(qtName, kQtOptions) || !name.starts_with("--")) continue;
    // "--print" takes its format joined; the others a value either way, or none at all.
    const bool takesValue = Among(name, kOptionsWithValue);
    // Example: {"--interval", "500", "--frob"} skips "500" as the interval's value and returns
    // "--frob". "--help=x" is refused because --help takes no value.
    if (name == "--print" || (Among(name, kOptions) && (takesValue || !joined))) {
      if (takesValue && !joined) ++i;
      continue;
    }
    // The whole word, "=value" included, so the message shows what was typed.
    return std::string(arg);
  }
  return std::nullopt;
}

// The usage already ends with a newline, so the format puts the hint on its own line. Flushing
// before returning 2 makes the message reach err before the program exits.
int RefuseCommandLine(const std::string& why, std::FILE* err) {
  const std::string_view usage = Usage();
  std::fprintf(err, "velmora: %s\n%.*s(see velmora --help)\n", why.c_str(),
               static_cast<int>(usage.size()), usage.data());
  std::fflush(err);
  return 2;
}
