/*
 * Runs a scenario from the command line: the first argument names the scenario file, which is read
 * whole and parsed. The remaining arguments become the program's command line for the driver, and
 * the driver's result becomes the exit status. Help goes to standard output with status 0. A
 * missing scenario argument, an unreadable file or a ScenarioError ends with a message on standard
 * error and status 3.
 */
#include "script/ScenarioDriver.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

// Printed to standard output for --help or -h, and to standard error when no scenario is given.
constexpr const char* Usage =
    "usage: velmora-script SCENARIO [ARG...]\n"
    "Runs the program on the headless desktop with ARG as its command line, drives it by the\n"
    "scenario file and prints what a user would see, with virtual times in milliseconds.\n"
    "Exit status: the program's exit code; 0 when the scenario ran out first; 3 when an expect\n"
    "failed or the scenario has an error (the message goes to standard error).\n"
    "\n"
    "Set-up, before start: screen W H; tray refuse; machine ...; registry ...; resources S G U.\n"
    "  machine processor N | platform ID MAJOR MINOR BUILD | version-query fails |\n"
    "    kernel NAME RELEASE | memory BYTES | drive-c BYTES|none\n"
    "  registry NAME sz|expand-sz TEXT | NAME dword N | NAME empty|missing | key denied\n"
    "  Unset facts: processor 586, no version record with kernel Linux 6.1.0, memory\n"
    "  2147483648, drive C 21474836480; RegisteredOwner \"Velmora User\", an empty\n"
    "  RegisteredOrganization, a key open to all access.\n"
    "start [ARG...]: the program starts.\n"
    "Input: wait MS; ok; menu ITEM; tray left|right|double; minimize [FORM]; close FORM;\n"
    "  taskbar close|minimize|restore; click FORM.CONTROL [up|down]; key FORM[.CONTROL] KEY;\n"
    "  type FORM.CONTROL TEXT; slide FORM.CONTROL N; select FORM.CONTROL N; tab FORM.CONTROL N;\n"
    "  move FORM LEFT TOP; end-session; exit.\n"
    "Keys: Up Down Left Right PageUp PageDown Home End Enter Escape Tab BackTab Space Ctrl+Tab\n"
    "  Ctrl+Shift+Tab Ctrl+PageUp Ctrl+PageDown.\n"
    "Observation: print PATH; expect PATH VALUE.\n";

// The scenario's text, or a message that says why it cannot be read.
bool ReadScenario(const char* path, std::string& text, std::string& error) {
  // The file's kind is checked before it is opened, so a directory gets the system's
  // is-a-directory message and devices or pipes get "not a regular file".
  struct stat info {};
  if (stat(path, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = std::strerror(EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    // If the open fails without setting errno, the permission-denied text is used instead.
    error = std::strerror(errno ? errno : EACCES);
    return false;
  }
  std::ostringstream content;
  // The file is read in binary mode, so its bytes reach the parser unchanged.
  content << file.rdbuf();
  text = content.str();
  return true;
}

} // namespace

// velmora-script SCENARIO [ARG...]: runs the program on the headless desktop, driven by the
// scenario, with ARG as its command line, and prints the trace.
int main(int argc, char** argv) {
  // Only the first argument is checked for help, so a later --help is passed on to the program as
  // an ordinary argument.
  if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << Usage;
    return 0;
  }
  if (argc < 2) {
    std::cerr << Usage;
    return 3;
  }
  std::string text, error;
  if (!ReadScenario(argv[1], text, error)) {
    std::cerr << "velmora-script: cannot read scenario " << argv[1] << ": " << error << '\n';
    return 3;
  }
  // Only ScenarioError is caught here, whether it comes from parsing or from running, and it
  // always ends with status 3.
  try {
    ScenarioDriver driver(ParseScenario(text), std::cout, std::cerr);
    // With only the scenario given, the program's command line is empty.
    return driver.Run(std::vector<std::string>(argv + 2, argv + argc));
  } catch (const ScenarioError& e) {
    std::cerr << e.message << '\n';
    return 3;
  }
}
