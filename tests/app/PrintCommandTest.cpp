// The print request on the command line: which form, how often, where to; and a request that
// cannot be done as written is refused before anything is read or written.

#include "app/PrintCommand.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> args;
  bool asked;
  std::string error;    // what the refusal starts with; empty when accepted
  PrintOptions options; // when accepted
};

Case NotAsked(std::vector<std::string> args) {
  return {std::move(args), false, "", PrintOptions()};
}

Case Accepted(std::vector<std::string> args, PrintFormat format, bool watch = false,
              std::optional<std::uint32_t> interval = std::nullopt, std::string output = "") {
  return {std::move(args), true, "", PrintOptions{format, watch, interval, std::move(output)}};
}

Case Refused(std::vector<std::string> args, std::string error) {
  return {std::move(args), true, std::move(error), PrintOptions()};
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << "velmora";
  for (const std::string& arg : c.args)
    *os << ' ' << arg;
}

class PrintCommandTest : public testing::TestWithParam<Case> {};

TEST_P(PrintCommandTest, ReadsTheRequest) {
  const Case& c = GetParam();
  const PrintCommand command = ParsePrintCommand(c.args);
  EXPECT_EQ(command.asked, c.asked);
  EXPECT_EQ(command.error.substr(0, c.error.size()), c.error);
  EXPECT_EQ(command.error.empty(), c.error.empty()) << command.error;
  if (!c.asked || !c.error.empty()) return;
  EXPECT_EQ(command.options.format, c.options.format);
  EXPECT_EQ(command.options.watch, c.options.watch);
  EXPECT_EQ(command.options.interval, c.options.interval);
  EXPECT_EQ(command.options.output, c.options.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandTest,
    testing::Values(
        // The program's own command lines ask for no print.
        NotAsked({}), NotAsked({"/m"}), NotAsked({"--terminal"}),
        Accepted({"--print"}, PrintFormat::Text),
        Accepted({"--print=json", "--watch"}, PrintFormat::Json, true),
        Accepted({"--watch", "--interval", "15000", "--output", "/x/v.prom", "--print=prometheus"},
                 PrintFormat::Prometheus, true, 15000, "/x/v.prom"),
        Accepted({"--print", "--watch", "--interval=1", "--output=v"}, PrintFormat::Text, true, 1,
                 "v"),
        Accepted({"--print=i3bar", "--watch"}, PrintFormat::I3bar, true),
        // The largest interval a timer holds.
        Accepted({"--print", "--watch", "--interval", "2147483647"}, PrintFormat::Text, true,
                 2147483647),
        // A mistyped option is not taken by its prefix.
        Refused({"--print", "--watch", "--intervalms", "500"}, "--print takes no argument"),
        Refused({"--print", "--outputs", "res.out"}, "--print takes no argument"),
        Refused({"--print=xml"}, "unknown format \"xml\""),
        Refused({"--print="}, "--print= needs a format"),
        Refused({"--print", "/m"}, "--print takes no argument \"/m\""),
        Refused({"--print", "--watch", "--interval", "0"}, "--interval takes milliseconds"),
        Refused({"--print", "--watch", "--interval", "2147483648"},
                "--interval takes milliseconds"),
        Refused({"--print", "--watch", "--interval", "-5"}, "--interval takes milliseconds"),
        Refused({"--print", "--watch", "--interval"}, "--interval takes milliseconds"),
        Refused({"--print", "--interval", "100"}, "--interval goes with --watch"),
        Refused({"--print", "--output"}, "--output needs a file name"),
        // A print option alone must not quietly open the window.
        Refused({"--watch"}, "--watch, --interval and --output go with --print"),
        Refused({"/m", "--output", "f"}, "--watch, --interval and --output go with --print")));

} // namespace
