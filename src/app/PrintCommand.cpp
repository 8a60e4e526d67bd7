/*
 * Scans the arguments once, noting --print's format, --watch, --interval and --output, and keeping
 * only the first error and the first unknown argument. The checks that need the whole line (a
 * stray argument, --interval without --watch, print options without --print) run after the scan,
 * and each only when no earlier error was noted.
 */
#include "app/PrintCommand.h"

#include <string_view>

namespace {

// A positive decimal count of milliseconds that a 32-bit signed timer interval holds.
std::optional<std::uint32_t> ParseInterval(std::string_view text) {
  // Eleven or more digits cannot fit below 2^31, and this cap also keeps the sum well inside 64
  // bits.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // "4294967295" has only ten digits and passes the loop, but is refused here, as is "0".
  if (value == 0 || value > 0x7FFFFFFF) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// "--name=VALUE" or "--name VALUE": the value, taking the next argument in the second form.
std::optional<std::string> ValueOf(std::string_view name, const std::vector<std::string>& args,
                                   std::size_t& i) {
  const std::string_view arg = args[i];
  // "--interval=250" gives "250"; "--intervals" matches neither this form nor the next.
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  if (arg != name) return std::nullopt;
  // A trailing "--output" yields an empty value rather than none, so the caller can report it
  // instead of treating the argument as unknown.
  if (i + 1 == args.size()) return std::string();
  // Consumes the next argument by moving the caller's index past it.
  return args[++i];
}

} // namespace

PrintCommand ParsePrintCommand(const std::vector<std::string>& args) {
  PrintCommand command;
  bool intervalGiven = false;
  std::string stray;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--print" || arg.starts_with("--print=")) {
      // Eight characters skip "--print="; a bare --print keeps the format already set, Text by
      // default.
      const std::string_view format = arg == "--print" ? "" : arg.substr(8);
      if (format.empty() && arg != "--print") {
        command.error = "--print= needs a format: json, prometheus or i3bar";
      } else if (format == "json") {
        command.options.format = PrintFormat::Json;
      } else if (format == "prometheus") {
        command.options.format = PrintFormat::Prometheus;
      } else if (format == "i3bar") {
        command.options.format = PrintFormat::I3bar;
      } else if (!format.empty() && command.error.empty()) {
        command.error =
            "unknown format \"" + std::string(format) + "\" (json, prometheus or i3bar)";
      }
      command.asked = true;
    } else if (arg == "--watch") {
      command.options.watch = true;
    } else if (auto value = ValueOf("--interval", args, i)) {
      intervalGiven = true;
      command.options.interval = ParseInterval(*value);
      if (!command.options.interval && command.error.empty())
        command.error =
            "--interval takes milliseconds from 1 to 2147483647, not \"" + *value + "\"";
    } else if (auto file = ValueOf("--output", args, i)) {
      command.options.output = *file;
      if (file->empty() && command.error.empty()) command.error = "--output needs a file name";
    } else if (stray.empty()) {
      stray = arg;
    }
  }
  const bool printOption =
      command.options.watch || intervalGiven || !command.options.output.empty();
  // Without --print a stray argument is not an error here; it is left for the rest of the program.
  if (!command.asked) {
    // A print option alone is a mistake, not a reason to open the window.
    if (printOption) {
      command.asked = true;
      command.error = "--watch, --interval and --output go with --print";
    }
    return command;
  }
  if (command.error.empty() && !stray.empty())
    command.error = "--print takes no argument \"" + stray + "\"";
  // An interval only times a watch, so a single reading with one is refused.
  if (command.error.empty() && intervalGiven && !command.options.watch)
    command.error = "--interval goes with --watch";
  return command;
}
