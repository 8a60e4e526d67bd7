#pragma once

#include "headless/HeadlessDesktop.h"

#include <deque>
#include <functional>
#include <initializer_list>

// User input for whichever loop waits next: one step per call, a session end when none is left.
class ScriptedInput : public HeadlessInput {
public:
  using Step = std::function<void(HeadlessDesktop&)>;
  ScriptedInput() = default;
  ScriptedInput(std::initializer_list<Step> steps) : FSteps(steps) {}

  void Add(Step step) { FSteps.push_back(std::move(step)); }
  bool Empty() const { return FSteps.empty(); }
  void Next(HeadlessDesktop& desktop) override {
    if (FSteps.empty()) throw SessionEnd();
    Step step = std::move(FSteps.front());
    FSteps.pop_front();
    step(desktop);
  }

private:
  std::deque<Step> FSteps;
};
