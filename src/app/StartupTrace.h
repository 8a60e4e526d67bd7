#pragma once

#include <QObject>

#include <chrono>

// With VELMORA_STARTUP_TRACE set, the steps from exec to the main window on the screen, each
// with the milliseconds since exec, on standard error: where a slow start spends its time.
// Without it, nothing is measured and no event is watched.
class StartupTrace : public QObject {
public:
  static StartupTrace& Instance();

  // A step of start-up has been reached.
  void Step(const char* what);
  // From now on the first window shown and the first one exposed on the screen are steps too;
  // needs the Qt application.
  void WatchWindows();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  StartupTrace();

  bool FOn = false;
  bool FShown = false;
  // The moment of exec as the kernel counts it, on the clock that `now` uses.
  std::chrono::steady_clock::time_point FExec;
};
