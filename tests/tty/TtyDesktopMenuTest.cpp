// The terminal desktop on a pty of its own, in a child process: a menu item destroyed while its
// menu shows takes its queued choice along, and an item added while the program runs shows.

#include "tty/TtyDesktop.h"
#include "ui/Application.h"
#include "ui/MenuItem.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"

#include "InChild.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// The child's standard input and output on a pty of 80 x 24, whose other end a thread reads
// into Output so that the desktop's drawing never blocks.
class PtyScreen {
public:
  PtyScreen() {
    winsize size{24, 80, 0, 0};
    if (::openpty(&FMaster, &FSlave, nullptr, nullptr, &size) != 0) std::abort();
    ::dup2(FSlave, STDIN_FILENO);
    ::dup2(FSlave, STDOUT_FILENO);
    ::setenv("TERM", "xterm", 1);
    FReader = std::thread([this] {
      char buffer[4096];
      for (ssize_t n; (n = ::read(FMaster, buffer, sizeof buffer)) > 0;) {
        std::lock_guard lock(FMutex);
        FOutput.append(buffer, static_cast<std::size_t>(n));
      }
    });
    FReader.detach();
  }
  void Type(const std::string& keys) {
    if (::write(FMaster, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      std::abort();
  }
  std::string Output() {
    std::lock_guard lock(FMutex);
    return FOutput;
  }

private:
  int FMaster = -1, FSlave = -1;
  std::thread FReader;
  std::mutex FMutex;
  std::string FOutput;
};

TMenuItem* Item(TPopupMenu& menu, const char* caption, TNotifyEvent click) {
  auto* item = new TMenuItem(&menu);
  item->SetCaption(caption);
  item->OnClick = std::move(click);
  menu.Items().Add(item);
  return item;
}

// A timer of 50 ms that counts its ticks, so that a loop waiting on the desktop always ends.
void Ticks(TApplication& app, int& fired) {
  TTimer& timer = *new TTimer(&app);
  timer.SetInterval(50);
  timer.SetOnTimer([&fired](TObject*) { ++fired; });
  timer.Loaded();
}

// Both items are chosen by their letters in one read of the input, so both choices wait in the
// queue; the first one's handler destroys the second.
TEST(TtyDesktopMenu, AnItemDestroyedWhileItsMenuShowsLosesItsQueuedChoice) {
  std::optional<bool> passed = InChild(20, [] {
    PtyScreen screen;
    TtyDesktop desktop;
    TApplication app(desktop);
    TPopupMenu& menu = *new TPopupMenu(&app);
    bool victimChosen = false;
    TMenuItem* victim = nullptr;
    Item(menu, "&Kill", [&](TObject*) {
      delete victim;
      victim = nullptr;
    });
    victim = Item(menu, "&Victim", [&](TObject*) { victimChosen = true; });
    int fired = 0;
    Ticks(app, fired);
    menu.Popup(300, 200);
    screen.Type("kv");
    while (fired < 1)
      app.HandleMessage();
    return victim == nullptr && !victimChosen;
  });
  EXPECT_EQ(passed, std::optional<bool>(true));
}

TEST(TtyDesktopMenu, AnItemAddedWhileTheMenuShowsIsDrawnAndChosen) {
  std::optional<bool> passed = InChild(20, [] {
    PtyScreen screen;
    TtyDesktop desktop;
    TApplication app(desktop);
    TPopupMenu& menu = *new TPopupMenu(&app);
    Item(menu, "&Alpha", nullptr);
    int fired = 0;
    Ticks(app, fired);
    menu.Popup(300, 200);
    while (fired < 1)
      app.HandleMessage();
    bool chosen = false;
    Item(menu, "&Zeta", [&](TObject*) { chosen = true; });
    screen.Type("z");
    // The underlined letter is written apart from the rest; the pty's reader may lag a tick.
    const auto drawn = [&] { return screen.Output().find("eta") != std::string::npos; };
    while (!(chosen && drawn()) && fired < 40)
      app.HandleMessage();
    return chosen && drawn();
  });
  EXPECT_EQ(passed, std::optional<bool>(true));
}

} // namespace
