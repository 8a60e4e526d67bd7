#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The two questions a Linux user asks of any program before running it: "--help" (or "-h") and
// "--version" as the first argument print their answer to out, and the result is the exit
// code (0, or 1 when out could not be written). Any other command line gives nothing: the
// program runs with it unchanged, "/m" included.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, std::FILE* out);

// The first option that neither the program nor Qt knows, or nothing. An option is a word that
// starts with "--", up to a lone "--"; the value after an option that takes one is no option.
// Other words (a single dash's included: Qt's options, and "-m", which is no "/m") are left to
// the program, which ignores all but a leading "/m".
std::optional<std::string> UnknownOption(const std::vector<std::string>& args);

// Says on err why the command line is wrong, then the usage; the result is the exit code, 2.
int RefuseCommandLine(const std::string& why, std::FILE* err);

// Where the program shows its windows: on a display (through Qt) or in the terminal.
enum class DesktopKind { Screen, Terminal };

// A display is named: DISPLAY or WAYLAND_DISPLAY set, or a Qt platform chosen (by
// QT_QPA_PLATFORM or -platform), which Qt then judges.
bool DisplayNamed(int argc, char** argv);

// "--terminal" anywhere asks for the terminal. Without it the terminal is chosen only when no
// display is named (displayNamed: DISPLAY, WAYLAND_DISPLAY, a Qt platform) and standard input
// and output are a terminal; otherwise the screen, which says so when there is no display.
DesktopKind ChooseDesktop(const std::vector<std::string>& args, bool displayNamed, bool onTerminal);

// The arguments the program itself sees: the desktop's option taken out.
std::vector<std::string> ProgramArguments(const std::vector<std::string>& args);
