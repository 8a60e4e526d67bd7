#pragma once

#include "headless/HeadlessDesktop.h"
#include "script/ScenarioText.h"
#include "script/ScriptMachine.h"
#include "script/ScriptModule.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Runs the real program on the headless desktop, driven by a scenario, and prints the trace.
class ScenarioDriver : public HeadlessInput {
public:
  ScenarioDriver(std::vector<ScenarioLine> lines, std::ostream& out, std::ostream& err);

  // Runs the scenario; returns the exit status (the program's exit code, or 3 when an expect
  // failed or the scenario has an error).
  int Run(const std::vector<std::string>& commandLine);

  void Next(HeadlessDesktop& desktop) override;

  const MachineFacts& Machine() const { return FMachine; }

private:
  // Executes one command; true when it gave the program an input (or a wait).
  bool Execute(const ScenarioLine& line);
  bool ExecuteSetUp(const ScenarioLine& line);
  void ExecuteMachine(const ScenarioLine& line);
  void ExecuteRegistry(const ScenarioLine& line);
  bool ExecuteInput(const ScenarioLine& line);
  // The control commands: click, key, type, slide, select, tab.
  bool ExecuteControlInput(const ScenarioLine& line);
  // Runs one command; a name error it raises gets the line's number.
  bool ExecuteAt(const ScenarioLine& line, bool setUpOnly);
  [[noreturn]] void Error(const ScenarioLine& line, const std::string& message);
  void Expect(const ScenarioLine& line);
  std::int64_t Number(const ScenarioLine& line, std::size_t index);
  void NeedWords(const ScenarioLine& line, std::size_t count);

  std::vector<ScenarioLine> FLines;
  std::size_t FNext = 0;
  std::ostream& FOut;
  std::ostream& FErr;
  HeadlessDesktop FDesktop;
  ScriptModule FResources;
  MachineFacts FMachine;
  ScriptMachine FQueries{FMachine};
  sys::MemoryRegistry FRegistry;
  bool FStarted = false;
  bool FRanOut = false;
  bool FExpectFailed = false;
};
