// Every kind of user request against the states a window can be in, judged by the application
// alone: the same verdicts whether the request comes from the headless desktop (which traces a
// dropped one), through the event queue the Qt and terminal desktops deliver by, or to the
// application directly. A desktop that decided on its own would show in the trace or the queue.

#include "UiFixture.h"

#include "ui/EventQueue.h"
#include "ui/WindowRules.h"

#include <algorithm>

namespace {

enum class State { Visible, Hidden, Disabled, ModalOpen, Borderless };
enum class Kind { Close, Minimize, Move, Click, Key, Menu, Focus };

struct Row {
  State state;
  // The verdict per kind, in the order of Kind.
  bool close, minimize, move, click, key, menu, focus;
};

const Row kRows[] = {
    {State::Visible, true, true, true, true, true, true, true},
    {State::Hidden, false, false, false, false, false, false, false},
    {State::Disabled, false, false, false, false, false, false, false},
    {State::ModalOpen, false, false, false, false, false, false, false},
    // No frame: no caption, so no boxes and no caption to drag; the controls stay reachable.
    {State::Borderless, false, false, false, true, true, true, true},
};

const char* Name(State state) {
  switch (state) {
  case State::Visible:
    return "visible";
  case State::Hidden:
    return "hidden";
  case State::Disabled:
    return "disabled";
  case State::ModalOpen:
    return "modal_open";
  case State::Borderless:
    return "borderless";
  }
  return "";
}

bool Expected(const Row& row, Kind kind) {
  const bool verdicts[] = {row.close, row.minimize, row.move, row.click,
                           row.key,   row.menu,     row.focus};
  return verdicts[static_cast<int>(kind)];
}

constexpr Kind kKinds[] = {Kind::Close, Kind::Minimize, Kind::Move, Kind::Click,
                           Kind::Key,   Kind::Menu,     Kind::Focus};

class RequestTest : public UiTest, public ::testing::WithParamInterface<Row> {
protected:
  void SetUp() override {
    main = MakeForm("MainForm", true, [](TTestForm& f) {
      f.SetBorderStyle(TBorderStyle::bsSingle);
      f.SetBorderIcons(biSystemMenu | biMinimize);
    });
    main->File1->OnClick = [this](TObject*) { ++chosen; };
    main->Button1->OnClick = [this](TObject*) { ++clicked; };
    main->Button1->SetDefault(true);
    main->OnClose = [this](TObject*, TCloseAction& action) {
      ++closed;
      action = TCloseAction::caNone;
    };
    switch (GetParam().state) {
    case State::Hidden:
      main->Hide();
      break;
    case State::Disabled:
      main->SetEnabled(false);
      break;
    case State::Borderless:
      main->SetBorderStyle(TBorderStyle::bsNone);
      break;
    default:
      break;
    }
    TakeTrace();
  }

  // What the request did to the program: true when it acted.
  bool Acted(Kind kind, int before) const {
    switch (kind) {
    case Kind::Close:
      return closed > before;
    case Kind::Minimize:
      return app.Minimized();
    case Kind::Move:
      return main->Left() == 7;
    case Kind::Click:
      return clicked > before;
    case Kind::Key:
      // Enter pressed the default button.
      return clicked > before;
    case Kind::Menu:
      return chosen > before;
    case Kind::Focus:
      return main->ActiveControl() == main->Button1;
    }
    return false;
  }

  int Count(Kind kind) const {
    return kind == Kind::Close                        ? closed
           : kind == Kind::Click || kind == Kind::Key ? clicked
                                                      : chosen;
  }

  // Puts the state back between two requests.
  void Reset() {
    if (app.Minimized()) app.Restore();
    if (GetParam().state == State::Hidden) main->Hide();
    main->MovedByUser(100, 80);
    main->SetActiveControl(main->Button1);
  }

  void FocusElsewhere() {
    // The focus starts away from the button for a focus request, on it for a key.
    main->SetActiveControl(nullptr);
  }

  // The request as the headless desktop takes it from a scenario.
  void ByHeadless(Kind kind, HeadlessDesktop& d) {
    switch (kind) {
    case Kind::Close:
      return d.UserClose(*main, "request");
    case Kind::Minimize:
      return d.UserMinimize(main, "request");
    case Kind::Move:
      return d.UserMove(*main, 7, 9, "request");
    case Kind::Click:
      return d.UserClick(*main->Button1, "request");
    case Kind::Key:
      return d.UserKey(*main, nullptr, TKey::Enter, "request");
    case Kind::Menu:
      return d.UserMenu(*main->File1, "request");
    case Kind::Focus:
      return d.UserInput(*main->Button1, TUserInput::Key(TKey::Up), "request");
    }
  }

  // The same request as a Qt or terminal desktop queues it.
  EventQueue::Event Queued(Kind kind) {
    switch (kind) {
    case Kind::Close:
      return EventQueue::CloseRequested{main};
    case Kind::Minimize:
      return EventQueue::MinimizeRequested{main};
    case Kind::Move:
      return EventQueue::FormMoved{main, 7, 9};
    case Kind::Click:
      return EventQueue::ControlClicked{main->Button1};
    case Kind::Key:
      return EventQueue::KeyPressed{main, TKey::Enter};
    case Kind::Menu:
      return EventQueue::MenuItemChosen{main->File1};
    case Kind::Focus:
      return EventQueue::ControlFocused{main->Button1};
    }
    return EventQueue::KeyPressed{main, TKey::Tab};
  }

  // Runs the request inside a box's loop when a modal one is to be open, else on its own.
  void Run(const std::function<void(HeadlessDesktop&)>& request) {
    if (GetParam().state == State::ModalOpen) {
      Step([this](HeadlessDesktop&) { app.MessageBox("busy", "Velmora", MB_OK); });
      Step(request);
      Ok();
    } else {
      Step(request);
    }
    Pump();
  }

  TTestForm* main = nullptr;
  int clicked = 0, chosen = 0, closed = 0;
};

TEST_P(RequestTest, TheApplicationAloneJudgesEachRequest) {
  const Row& row = GetParam();
  for (Kind kind : kKinds) {
    const bool granted = Expected(row, kind);
    const std::string which =
        std::string(Name(row.state)) + " kind " + std::to_string(static_cast<int>(kind));

    // Through the headless desktop: a dropped request is traced, by the application's verdict.
    Reset();
    if (kind == Kind::Focus) FocusElsewhere();
    int before = Count(kind);
    Run([&](HeadlessDesktop& d) { ByHeadless(kind, d); });
    const std::vector<std::string> lines = TakeTrace();
    EXPECT_EQ(std::ranges::count(lines, "0 dropped request"), granted ? 0 : 1) << which;
    EXPECT_EQ(Acted(kind, before), granted) << which << " (headless)";

    // Through the queue the other desktops deliver by: the same verdict.
    Reset();
    if (kind == Kind::Focus) FocusElsewhere();
    before = Count(kind);
    bool delivered = false;
    Run([&](HeadlessDesktop&) { delivered = EventQueue::Deliver(Queued(kind), app); });
    TakeTrace();
    EXPECT_EQ(delivered, granted) << which << " (queue)";
    EXPECT_EQ(Acted(kind, before), granted) << which << " (queue)";
  }
}

INSTANTIATE_TEST_SUITE_P(States, RequestTest, ::testing::ValuesIn(kRows),
                         [](const auto& c) { return std::string(Name(c.param.state)); });

// The taskbar's commands are the application's to refuse while a box is up.
TEST_F(UiTest, TheTaskbarIsRefusedWhileABoxIsOpen) {
  MakeForm("MainForm");
  TakeTrace();
  const auto minimize = [](HeadlessDesktop& d) {
    d.UserTaskbar(HeadlessDesktop::TaskbarCommand::Minimize, "taskbar");
  };
  Step([this](HeadlessDesktop&) { app.MessageBox("busy", "Velmora", MB_OK); });
  Step(minimize);
  Ok();
  Pump();
  EXPECT_FALSE(app.Minimized());
  EXPECT_EQ(std::ranges::count(TakeTrace(), "0 dropped taskbar"), 1);
  Step(minimize);
  Pump();
  EXPECT_TRUE(app.Minimized());
}

} // namespace
