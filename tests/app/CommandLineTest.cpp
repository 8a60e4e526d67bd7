// --help and --version answer and end the program; every other command line runs it.

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What AnswerInfoOption writes, and its result.
struct Answer {
  // Empty when the command line is left to the program to run; otherwise the exit code, which is 0
  // after an answer and 1 when the answer could not be written.
  std::optional<int> code;
  std::string text;
};

// Runs AnswerInfoOption on argv, whose first entry must be the program name, and catches in memory
// what it writes. open_memstream grows a malloc'd buffer, buffer and size are final only after
// fclose, and the buffer is then the caller's to free.
Answer Ask(std::vector<const char*> argv) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  Answer answer{AnswerInfoOption(static_cast<int>(argv.size()), argv.data(), out), {}};
  std::fclose(out);
  // size counts the written bytes and leaves out the null that open_memstream puts at the end.
  answer.text.assign(buffer, size);
  std::free(buffer);
  return answer;
}

struct Case {
  std::vector<const char*> args; // without the program name
  std::optional<int> code;       // nothing: the program runs
  // Empty also means that nothing at all may be written.
  std::string starts;            // what the output starts with
};

// Lets gtest show a failing case as its command line, such as "velmora /m --help".
void PrintTo(const Case& c, std::ostream* os) {
  *os << "velmora";
  for (const char* arg : c.args)
    *os << ' ' << arg;
}

class CommandLineTest : public testing::TestWithParam<Case> {};

// Only -h, --help or --version as the first argument is answered, and the first one decides:
// "--version --help" prints the version, while "/m --help" and the case-changed "--HELP" run the
// program.
TEST_P(CommandLineTest, AnswersOnlyTheTwoQuestionsAsFirstArgument) {
  const Case& c = GetParam();
  std::vector<const char*> argv{"velmora"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const Answer answer = Ask(argv);
  EXPECT_EQ(answer.code, c.code);
  // substr keeps the whole text when it is shorter than the prefix, so output that is too short
  // fails the comparison.
  EXPECT_EQ(answer.text.substr(0, c.starts.size()), c.starts);
  // An empty prefix matches any text, so silence needs its own check.
  if (c.starts.empty()) {
    EXPECT_EQ(answer.text, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(Case{{}, std::nullopt, ""}, Case{{"/m"}, std::nullopt, ""},
                    Case{{"/M"}, std::nullopt, ""}, Case{{"-m"}, std::nullopt, ""},
                    Case{{"/m", "--help"}, std::nullopt, ""}, Case{{"--helpme"}, std::nullopt, ""},
                    Case{{"-h"}, 0, "Usage: velmora [--terminal] [/m]\n"},
                    Case{{"/m", "-h"}, std::nullopt, ""}, Case{{"--HELP"}, std::nullopt, ""},
                    Case{{"--version"}, 0, "velmora 0.11\n"},
                    Case{{"--help"}, 0, "Usage: velmora [--terminal] [/m]\n"},
                    Case{{"--help", "/m"}, 0, "Usage: velmora [--terminal] [/m]\n"},
                    Case{{"--version", "--help"}, 0, "velmora 0.11\n"}),
    [](const testing::TestParamInfo<Case>& row) {
      // "none", or the arguments with every character that is not a letter or digit as "_".
      std::string name = row.param.args.empty() ? "none" : "";
      // Case 1, "/m", becomes "_m", and so does case 3, "-m"; the index appended below keeps their
      // names apart as "_m_1" and "_m_3".
      for (const char* arg : row.param.args)
        for (const char* p = arg; *p; ++p)
          name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name + "_" + std::to_string(row.index);
    });

// unknown is the argument UnknownOption should name, or nothing when it accepts the whole line.
struct Line {
  std::vector<std::string> args;
  std::optional<std::string> unknown;
};

// An option that takes a value consumes the next argument whatever it looks like, so "--output
// --odd-name" and Qt's "--style --x" pass, while "--x" with nothing to consume it is named. An
// argument with one dash, such as "-x", and anything after "--" are not named.
TEST(CommandLine, RefusesOnlyOptionsThatNeitherTheProgramNorQtKnows) {
  const Line lines[] = {
      {{"--verison"}, "--verison"},
      {{"/m", "--helpme"}, "--helpme"},
      {{"--HELP"}, "--HELP"},
      {{"--terminal=yes"}, "--terminal=yes"},
      // Not taken by their prefix.
      {{"--print", "--outputs", "res.out"}, "--outputs"},
      {{"--print", "--watch", "--intervalms", "500"}, "--intervalms"},
      {{"--print=json", "--watch", "--interval", "5", "--output", "f", "--x"}, "--x"},
      // The program's own options, a value that looks like an option, Qt's with one dash or two.
      {{"--print=i3bar", "--watch", "--interval=5", "--output", "--odd-name"}, std::nullopt},
      {{"--terminal", "/m", "--help", "--version"}, std::nullopt},
      {{"-platform", "offscreen", "--style", "--x", "-reverse", "--reverse"}, std::nullopt},
      // Words are left to the program, which ignores them: "-m" and "/M" are no "/m".
      {{"/m", "-m", "/M", "extra", "-", "-x"}, std::nullopt},
      {{"--", "--x"}, std::nullopt},
  };
  for (const Line& line : lines) {
    std::string shown;
    for (const std::string& arg : line.args)
      shown += " " + arg;
    // The streamed command line shows which entry failed.
    EXPECT_EQ(UnknownOption(line.args), line.unknown) << "velmora" << shown;
  }
}

// The refusal goes to the given stream and returns 2. Its text is the reason behind the program
// name, then the usage, then a pointer to --help.
TEST(CommandLine, ARefusalSaysWhyAndTheUsageOnly) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* err = open_memstream(&buffer, &size);
  EXPECT_EQ(RefuseCommandLine("unknown option \"--x\"", err), 2);
  // Closed before reading, so that buffer and size hold the whole text.
  std::fclose(err);
  const std::string text(buffer, size);
  std::free(buffer);
  EXPECT_TRUE(text.starts_with("velmora: unknown option \"--x\"\nUsage: velmora [--terminal]"))
      << text;
  EXPECT_TRUE(text.ends_with("velmora --help | --version\n(see velmora --help)\n")) << text;
}

// Any one of the three variables set to a non-empty value names a display, and an empty value
// counts as unset. The test changes the process's environment and leaves all three unset.
TEST(CommandLine, EachDisplayVariableAloneNamesADisplay) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  char program[] = "velmora";
  char* argv[] = {program, nullptr};
  // Cleared first, so a display in the environment the tests run in cannot decide the first check.
  for (const char* name : names)
    unsetenv(name);
  EXPECT_FALSE(DisplayNamed(1, argv));
  for (const char* name : names) {
    setenv(name, "", 1);
    EXPECT_FALSE(DisplayNamed(1, argv)) << name << " empty";
    setenv(name, "wayland-1", 1);
    EXPECT_TRUE(DisplayNamed(1, argv)) << name;
    unsetenv(name);
  }
}

TEST(CommandLine, VersionIsOneLine) {
  EXPECT_EQ(Ask({"velmora", "--version"}).text, "velmora 0.11\n");
}

// Each name is looked for as a substring of the help, so a name inside a longer word also counts.
TEST(CommandLine, HelpNamesEveryVariableTheProgramReads) {
  const std::string help = Ask({"velmora", "--help"}).text;
  for (const char* name :
       {"VELMORA_RESOURCES", "VELMORA_REGISTRY", "VELMORA_TRAY_WAIT", "gravlin.ini", "/m",
        "--terminal", "velmora(1)", "--print=json", "--print=prometheus", "--print=i3bar", "-h",
        "--watch", "--interval", "--output"})
    EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, AFullOutputFailsTheAnswer) {
  // A full disk only shows when the buffer is written out.
  std::FILE* full = std::fopen("/dev/full", "w");
  // Every write to /dev/full fails for lack of space; without that device the test stops here.
  ASSERT_NE(full, nullptr);
  const char* argv[] = {"velmora", "--version"};
  // The answer is 1, not 0: the version went into the stream's buffer but could not be flushed.
  EXPECT_EQ(AnswerInfoOption(2, argv, full), 1);
  std::fclose(full);
}

struct Choice {
  std::vector<std::string> args;
  bool displayNamed, onTerminal;
  DesktopKind kind;
};

// --terminal chooses the terminal even with a display and even off a terminal. Without it, the
// terminal is chosen only when no display is named and the program runs on a terminal. The match
// is exact, so "--Terminal" stays on the screen.
TEST(CommandLine, ChoosesTheTerminalWhenAskedOrWithoutADisplay) {
  using enum DesktopKind;
  const Choice choices[] = {
      {{}, true, true, Screen},
      {{}, false, true, Terminal},
      // Without a terminal the screen says there is no display, as before.
      {{}, false, false, Screen},
      {{"/m"}, false, true, Terminal},
      {{"--terminal"}, true, true, Terminal},
      {{"/m", "--terminal"}, true, false, Terminal},
      {{"--Terminal"}, true, true, Screen},
  };
  // The bools print as 0 or 1 in the message.
  for (const Choice& c : choices)
    EXPECT_EQ(ChooseDesktop(c.args, c.displayNamed, c.onTerminal), c.kind)
        << c.args.size() << " arguments, display " << c.displayNamed << ", terminal "
        << c.onTerminal;
}

// --terminal is taken out, and the other arguments keep their order.
TEST(CommandLine, TheProgramDoesNotSeeTheTerminalOption) {
  EXPECT_EQ(ProgramArguments({"--terminal", "/m"}), std::vector<std::string>{"/m"});
  EXPECT_EQ(ProgramArguments({"/m"}), std::vector<std::string>{"/m"});
}

} // namespace
