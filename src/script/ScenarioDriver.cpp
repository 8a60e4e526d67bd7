/*
 * Drives the program from parsed scenario lines in two phases. First Run executes set-up lines up
 * to start. Then it creates the application, makes itself the headless desktop's input and calls
 * VelmoraMain. From then on the desktop calls Next whenever the program needs input, and Next
 * executes lines until one gives an input. FNext is the one cursor over FLines that both phases
 * share. Errors travel as ScenarioError and end Run with status 3, while a failed expect only sets
 * a flag and lets the scenario go on.
 */
#include "script/ScenarioDriver.h"

#include "script/PropertyPaths.h"
#include "shell/Program.h"
#include "system/FileProfile.h"
#include "system/Services.h"
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/ItemList.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/TrackBar.h"
#include "ui/UpDown.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>

// The desktop is given out, the same stream that print writes to.
ScenarioDriver::ScenarioDriver(std::vector<ScenarioLine> lines, std::ostream& out,
                               std::ostream& err)
    : FLines(std::move(lines)), FOut(out), FErr(err), FDesktop(&out) {}

void ScenarioDriver::Error(const ScenarioLine& line, const std::string& message) {
  throw ScenarioError{"line " + std::to_string(line.number) + ": " + message};
}

void ScenarioDriver::NeedWords(const ScenarioLine& line, std::size_t count) {
  // words[0] is the command, so count includes it. For "key", NeedWords(line, 3) reports that
  // 'key' takes 2 argument(s). ParseScenario keeps no line without words, so words[0] exists.
  if (line.words.size() != count)
    Error(line, "'" + line.words[0] + "' takes " + std::to_string(count - 1) + " argument(s)");
}

std::int64_t ScenarioDriver::Number(const ScenarioLine& line, std::size_t index) {
  if (index >= line.words.size()) Error(line, "a number is missing");
  const std::string& word = line.words[index];
  std::int64_t value = 0;
  // from_chars takes a leading minus but no plus sign or spaces. "12ms" stops early and fails the
  // end check, and a twenty-digit number fails with result_out_of_range.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size()) Error(line, "not a number: " + word);
  return value;
}

int ScenarioDriver::Run(const std::vector<std::string>& commandLine) {
  // Made before the try, so it lives through the whole of Run, VelmoraMain included.
  sys::FileProfile profile;
  const sys::InstalledServices installed(
      {.modules = &FResources, .profiles = &profile, .queries = &FQueries, .registry = &FRegistry});
  try {
    std::vector<std::string> args = commandLine;
    // Set-up phase: only commands that ExecuteSetUp knows may run here. The first start ends the
    // phase, and any words after "start" replace the command line.
    while (FNext < FLines.size() && !FStarted) {
      const ScenarioLine& line = FLines[FNext++];
      if (line.words[0] == "start") {
        if (line.words.size() > 1) args.assign(line.words.begin() + 1, line.words.end());
        FStarted = true;
      } else if (!ExecuteAt(line, true)) {
        Error(line, "'" + line.words[0] + "' needs a running program: put it after start");
      }
    }
    // A scenario without start never runs the program. It returns 0, or 3 if an expect failed.
    if (!FStarted) return FExpectFailed ? 3 : 0;

    // Machine and registry facts gathered during set-up reach FRegistry only here, once, before
    // the program starts.
    LoadScriptRegistry(FMachine, FRegistry);
    int code = 0;
    {
      // The application exists only in this block, so it is gone before the final trace line and
      // the warning about leftover lines.
      TApplication application(FDesktop);
      FDesktop.SetInput(this);
      code = VelmoraMain(args);
    }
    FDesktop.SetInput(nullptr);
    // Exit and running out both trace "end"; a program that ended by itself traces its exit code.
    FDesktop.Trace(FRanOut ? "end" : "exit " + std::to_string(code));
    // Lines left over mean the program ended before the scenario did.
    if (FNext < FLines.size())
      FErr << "line " << FLines[FNext].number << ": the program has ended; the rest is ignored\n";
    if (FExpectFailed) return 3;
    // Running out counts as success, whatever code the program returned.
    return FRanOut ? 0 : code;
  } catch (const ScenarioError& e) {
    FOut.flush();
    FErr << e.message << '\n';
    return 3;
  }
}

void ScenarioDriver::Next(HeadlessDesktop&) {
  while (FNext < FLines.size()) {
    const ScenarioLine& line = FLines[FNext++];
    // Set-up lines return false and run without handing control back; the first input line returns
    // to the program.
    if (ExecuteAt(line, false)) return;
  }
  // The scenario ran out while the program still runs: it ends as a session end would.
  FRanOut = true;
  throw SessionEnd();
}

bool ScenarioDriver::ExecuteAt(const ScenarioLine& line, bool setUpOnly) {
  try {
    return setUpOnly ? ExecuteSetUp(line) : Execute(line);
  } catch (ScenarioError& e) {
    // Messages from Error already begin with "line N: " (rfind at 0 is a prefix test). Lookup
    // errors from PropertyPaths do not, and get the prefix here.
    if (e.message.rfind("line ", 0) != 0)
      e.message = "line " + std::to_string(line.number) + ": " + e.message;
    throw;
  }
}

bool ScenarioDriver::Execute(const ScenarioLine& line) {
  if (line.words[0] == "start") Error(line, "the program is already running");
  // The scenario ends here, as if it ran out.
  if (line.words[0] == "exit") {
    NeedWords(line, 1);
    // Moving FNext to the end stops Next's loop and sends it down the ran-out path.
    FNext = FLines.size();
    return false;
  }
  // Set-up commands still work after start but give no input, so Next keeps reading lines. The
  // three start-only ones refuse themselves.
  if (ExecuteSetUp(line)) return false;
  return ExecuteInput(line);
}

void ScenarioDriver::Expect(const ScenarioLine& line) {
  if (line.words.size() < 3) Error(line, "expect takes a path and a value");
  std::string expected = line.words[2];
  // Words after the path are rejoined with single spaces, so expect Main.Caption Hello   World
  // compares against "Hello World". Quoting keeps spaces exactly.
  for (std::size_t i = 3; i < line.words.size(); ++i)
    expected += " " + line.words[i];
  std::string actual = PropertyText(line.words[1]);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  // Case is ignored only when the actual value starts with a lowercase 0x. An actual 0x1F then
  // matches an expected 0x1f or 0X1F.
  bool hex = actual.rfind("0x", 0) == 0;
  if (actual == expected || (hex && lower(actual) == lower(expected))) return;
  // A failed expect is reported and remembered but does not stop the scenario; Run returns 3 at
  // its end.
  FExpectFailed = true;
  FOut.flush();
  FErr << "line " << line.number << ": expected " << line.words[1] << " = " << expected << ", got "
       << actual << '\n';
}

// Commands that take no time and give no input: set-up and observation.
bool ScenarioDriver::ExecuteSetUp(const ScenarioLine& line) {
  const auto& w = line.words;
  const std::string& command = w[0];
  if (command == "print") {
    NeedWords(line, 2);
    std::string value = PropertyText(w[1]);
    FOut << w[1] << " = " << value << std::endl;
  } else if (command == "expect") {
    Expect(line);
  } else if (command == "screen") {
    NeedWords(line, 3);
    FDesktop.SetScreen(static_cast<int>(Number(line, 1)), static_cast<int>(Number(line, 2)));
  } else if (command == "resources") {
    // A single word after "resources" picks a failure mode or healing. Any other form must give
    // three readings.
    if (w.size() == 2 && w[1] == "fail-load")
      FResources.FailLoad();
    else if (w.size() == 2 && w[1] == "fail-lookup")
      FResources.FailLookup();
    else if (w.size() == 2 && w[1] == "ok")
      FResources.Heal();
    else {
      NeedWords(line, 4);
      std::uint16_t values[3];
      for (int i = 0; i < 3; ++i) {
        std::int64_t v = Number(line, static_cast<std::size_t>(i) + 1);
        // Checked before the cast, so 70000 is refused rather than wrapped into a reading.
        if (v < 0 || v > 65535) Error(line, "a reading lies in 0..65535");
        values[i] = static_cast<std::uint16_t>(v);
      }
      FResources.SetReadings(values[0], values[1], values[2]);
    }
  } else if (command == "tray" && w.size() == 2 && w[1] == "refuse") {
    if (FStarted) Error(line, "'tray refuse' is a set-up command: put it before start");
    FDesktop.RefuseTray(true);
  } else if (command == "machine") {
    if (FStarted) Error(line, "'machine' is a set-up command: put it before start");
    ExecuteMachine(line);
  } else if (command == "registry") {
    // Registry facts reach FRegistry only through LoadScriptRegistry before start, so a later line
    // could not reach it.
    if (FStarted) Error(line, "'registry' is a set-up command: put it before start");
    ExecuteRegistry(line);
  } else {
    return false;
  }
  return true;
}

void ScenarioDriver::ExecuteMachine(const ScenarioLine& line) {
  const auto& w = line.words;
  // A missing fact name becomes an empty string, which falls through to the unknown-fact error.
  std::string what = w.size() > 1 ? w[1] : "";
  auto unsignedAt = [&](std::size_t i) {
    std::int64_t v = Number(line, i);
    if (v < 0) Error(line, "a machine fact is not negative");
    return static_cast<std::uint64_t>(v);
  };
  if (what == "processor") {
    NeedWords(line, 3);
    FMachine.Processor = static_cast<std::uint32_t>(unsignedAt(2));
  } else if (what == "platform") {
    NeedWords(line, 6);
    FMachine.PlatformId = static_cast<std::uint32_t>(unsignedAt(2));
    FMachine.Major = static_cast<std::uint32_t>(unsignedAt(3));
    FMachine.Minor = static_cast<std::uint32_t>(unsignedAt(4));
    FMachine.Build = static_cast<std::uint32_t>(unsignedAt(5));
    // Giving a platform undoes an earlier "version-query fails"; whichever line comes last wins.
    FMachine.VersionQueryFails = false;
  } else if (what == "version-query" && w.size() == 3 && w[2] == "fails") {
    FMachine.VersionQueryFails = true;
  } else if (what == "kernel") {
    NeedWords(line, 4);
    FMachine.KernelName = w[2];
    FMachine.KernelRelease = w[3];
  } else if (what == "memory") {
    NeedWords(line, 3);
    FMachine.Memory = unsignedAt(2);
  } else if (what == "drive-c") {
    NeedWords(line, 3);
    // "drive-c none" means there is no drive C. Any other word must be a byte count that is not
    // negative.
    FMachine.DriveC = w[2] != "none";
    if (FMachine.DriveC) FMachine.DriveCBytes = unsignedAt(2);
  } else {
    Error(line, "unknown machine fact: " + what);
  }
}

void ScenarioDriver::ExecuteRegistry(const ScenarioLine& line) {
  const auto& w = line.words;
  // This only sets a flag; LoadScriptRegistry applies it after writing the values.
  if (w.size() == 3 && w[1] == "key" && w[2] == "denied") {
    FMachine.RegistryDenied = true;
    return;
  }
  if (w.size() < 3) Error(line, "registry takes a name, a type and a value");
  const std::string& type = w[2];
  if (type == "sz" || type == "expand-sz") {
    NeedWords(line, 4);
    // Assigning replaces any earlier entry, so the last line for a name wins.
    FMachine.Registry[w[1]] = {type, w[3], 0};
  } else if (type == "dword") {
    // Number allows the whole int64 range; -1, for example, is stored as 4294967295.
    NeedWords(line, 4);
    // The value's low 32 bits, as a negative number is stored.
    FMachine.Registry[w[1]] = {type, "", static_cast<std::uint32_t>(Number(line, 3))};
  } else if (type == "empty" || type == "missing") {
    NeedWords(line, 3);
    // "missing" is stored like any other type. LoadScriptRegistry deletes the value for it and
    // writes an empty string for "empty".
    FMachine.Registry[w[1]] = {type, "", 0};
  } else {
    Error(line, "unknown registry type: " + type);
  }
}

namespace {

// The control a command needs, of the class that takes its input.
template <typename T> T& ControlOf(const std::string& path, const char* command, const char* kind) {
  TControl& control = FindControl(path);
  auto* typed = dynamic_cast<T*>(&control);
  // The message names the command as given and the class it needs, without the line number;
  // ExecuteAt adds that.
  if (!typed) throw ScenarioError{"'" + std::string(command) + "' needs " + kind + ": " + path};
  return *typed;
}

} // namespace

bool ScenarioDriver::ExecuteControlInput(const ScenarioLine& line) {
  const auto& w = line.words;
  const std::string& command = w[0];
  const std::string& what = line.text;
  HeadlessDesktop& d = FDesktop;
  // Arguments of slide, select and tab must fit in an int; 3000000000 is refused rather than
  // wrapped.
  auto number = [&](std::size_t i) {
    std::int64_t v = Number(line, i);
    if (v < INT32_MIN || v > INT32_MAX) Error(line, "a number out of range: " + w[i]);
    return static_cast<int>(v);
  };
  if (command == "click") {
    // Three words mean an up-down arrow and two a plain click. Anything else fails NeedWords(2),
    // as "'click' takes 1 argument(s)".
    if (w.size() == 3) {
      // An up-down's arrow buttons: "click FORM.UPDOWN up" or "down".
      auto& updown = ControlOf<TUpDown>(w[1], "click ... up|down", "an up-down");
      if (w[2] != "up" && w[2] != "down") Error(line, "an up-down's arrow is up or down");
      d.UserInput(updown, TUserInput::Step(w[2] == "up" ? 1 : -1), what);
      return true;
    }
    NeedWords(line, 2);
    d.UserClick(FindControl(w[1]), what);
  } else if (command == "key") {
    NeedWords(line, 3);
    std::optional<TKey> key = KeyFromName(w[2]);
    if (!key) Error(line, "unknown key: " + w[2]);
    // A bare form name sends the key to the form with no control. FORM.CONTROL sends it to that
    // control's parent form, with the control given.
    if (w[1].find('.') == std::string::npos) {
      d.UserKey(FindForm(w[1]), nullptr, *key, what);
    } else {
      TControl& control = FindControl(w[1]);
      TForm* form = control.ParentForm();
      if (!form) Error(line, "the control is on no window: " + w[1]);
      d.UserKey(*form, &control, *key, what);
    }
  } else if (command == "type") {
    NeedWords(line, 3);
    TControl& control = FindControl(w[1]);
    // Only edits and memos take typed text. The text is the single third word, so text with spaces
    // needs quotes.
    if (!dynamic_cast<TEdit*>(&control) && !dynamic_cast<TMemo*>(&control))
      Error(line, "'type' needs an edit or a memo: " + w[1]);
    d.UserInput(control, TUserInput::Text(w[2]), what);
  } else if (command == "slide") {
    NeedWords(line, 3);
    d.UserInput(ControlOf<TTrackBar>(w[1], "slide", "a track bar"), TUserInput::Position(number(2)),
                what);
  } else if (command == "select") {
    NeedWords(line, 3);
    d.UserInput(ControlOf<TItemList>(w[1], "select", "a radio group or a combo box"),
                TUserInput::Select(number(2)), what);
  } else if (command == "tab") {
    NeedWords(line, 3);
    d.UserInput(ControlOf<TPageControl>(w[1], "tab", "a page control"), TUserInput::Page(number(2)),
                what);
  } else {
    return false;
  }
  return true;
}

// User input, delivered to whichever loop runs now.
bool ScenarioDriver::ExecuteInput(const ScenarioLine& line) {
  const auto& w = line.words;
  const std::string& command = w[0];
  const std::string& what = line.text;
  HeadlessDesktop& d = FDesktop;
  if (command == "wait") {
    NeedWords(line, 2);
    std::int64_t ms = Number(line, 1);
    if (ms < 0) Error(line, "a wait is not negative");
    d.UserWait(ms);
  } else if (command == "ok") {
    NeedWords(line, 1);
    d.UserOk(what);
  } else if (command == "menu") {
    NeedWords(line, 2);
    d.UserMenu(FindMenuItem(w[1]), what);
  } else if (command == "tray") {
    NeedWords(line, 2);
    if (w[1] == "left")
      d.UserTray(HeadlessDesktop::TrayClick::Left, what);
    else if (w[1] == "right")
      d.UserTray(HeadlessDesktop::TrayClick::Right, what);
    else if (w[1] == "double")
      d.UserTray(HeadlessDesktop::TrayClick::Double, what);
    else
      Error(line, "tray takes left, right or double");
  } else if (command == "minimize") {
    // The main window's minimise box, or the named window's.
    NeedWords(line, std::min<std::size_t>(w.size(), 2));
    // NeedWords with min(size, 2) accepts "minimize" alone or with one form. Three or more words
    // fail as "takes 1 argument(s)".
    d.UserMinimize(w.size() > 1 ? &FindForm(w[1]) : Application->MainForm(), what);
  } else if (command == "close") {
    NeedWords(line, 2);
    d.UserClose(FindForm(w[1]), what);
  } else if (command == "move") {
    NeedWords(line, 4);
    d.UserMove(FindForm(w[1]), static_cast<int>(Number(line, 2)), static_cast<int>(Number(line, 3)),
               what);
  } else if (command == "taskbar") {
    NeedWords(line, 2);
    if (w[1] == "close")
      d.UserTaskbar(HeadlessDesktop::TaskbarCommand::Close, what);
    else if (w[1] == "minimize")
      d.UserTaskbar(HeadlessDesktop::TaskbarCommand::Minimize, what);
    else if (w[1] == "restore")
      d.UserTaskbar(HeadlessDesktop::TaskbarCommand::Restore, what);
    else
      Error(line, "taskbar takes close, minimize or restore");
  } else if (ExecuteControlInput(line)) {
  } else if (command == "end-session") {
    NeedWords(line, 1);
    d.UserEndSession();
  } else {
    // A command reaches this point only after the input commands above and ExecuteControlInput
    // have each declined it.
    Error(line, "unknown command: " + command);
  }
  // Every path that gets here gave the program an input or a wait.
  return true;
}
