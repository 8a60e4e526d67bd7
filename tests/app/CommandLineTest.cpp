// --help and --version answer and end the program; every other command line runs it.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<const char*> args; // without the program name
  std::optional<int> code;       // nothing: the program runs
  std::string starts;            // what the output starts with
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "velmora";
  for (const char* arg : c.args)
    *os << ' ' << arg;
}

class CommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(CommandLineTest, AnswersOnlyTheTwoQuestionsAsFirstArgument) {
  const Case& c = GetParam();
  std::vector<const char*> argv{"velmora"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  std::ostringstream out;
  EXPECT_EQ(AnswerInfoOption(static_cast<int>(argv.size()), argv.data(), out), c.code);
  EXPECT_EQ(out.str().substr(0, c.starts.size()), c.starts);
  if (c.starts.empty()) {
    EXPECT_EQ(out.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(Case{{}, std::nullopt, ""}, Case{{"/m"}, std::nullopt, ""},
                    Case{{"/M"}, std::nullopt, ""}, Case{{"-m"}, std::nullopt, ""},
                    Case{{"/m", "--help"}, std::nullopt, ""}, Case{{"--helpme"}, std::nullopt, ""},
                    Case{{"-h"}, std::nullopt, ""}, Case{{"--HELP"}, std::nullopt, ""},
                    Case{{"--version"}, 0, "velmora 0.11\n"},
                    Case{{"--help"}, 0, "Usage: velmora [/m]\n"},
                    Case{{"--help", "/m"}, 0, "Usage: velmora [/m]\n"},
                    Case{{"--version", "--help"}, 0, "velmora 0.11\n"}),
    [](const testing::TestParamInfo<Case>& row) {
      // "none", or the arguments with every character that is not a letter or digit as "_".
      std::string name = row.param.args.empty() ? "none" : "";
      for (const char* arg : row.param.args)
        for (const char* p = arg; *p; ++p)
          name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name + "_" + std::to_string(row.index);
    });

TEST(CommandLine, VersionIsOneLine) {
  const char* argv[] = {"velmora", "--version"};
  std::ostringstream out;
  AnswerInfoOption(2, argv, out);
  EXPECT_EQ(out.str(), "velmora 0.11\n");
}

TEST(CommandLine, HelpNamesEveryVariableTheProgramReads) {
  const char* argv[] = {"velmora", "--help"};
  std::ostringstream out;
  AnswerInfoOption(2, argv, out);
  for (const char* name : {"VELMORA_RESOURCES", "VELMORA_REGISTRY", "VELMORA_TRAY_WAIT",
                           "gravlin.ini", "/m", "velmora(1)"})
    EXPECT_NE(out.str().find(name), std::string::npos) << name;
}

TEST(CommandLine, AnUnwritableOutputFailsTheAnswer) {
  const char* argv[] = {"velmora", "--help"};
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(AnswerInfoOption(2, argv, out), 1);
}

} // namespace
