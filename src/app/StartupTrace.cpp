#include "app/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// How long ago the kernel started this process, from its start time in /proc/self/stat (in
// clock ticks since boot) and the boot-time clock; zero when either cannot be read.
std::chrono::nanoseconds SinceExec() {
  std::ifstream file("/proc/self/stat");
  std::string stat;
  std::getline(file, stat);
  // The command name may hold blanks and parentheses: the fields follow its last ')'.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // Field 22, starttime; the state is field 3, the first after the name.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const long ticks = sysconf(_SC_CLK_TCK);
  timespec boot{};
  if (!fields || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return {};
  const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(ticks);
  const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9;
  return std::chrono::nanoseconds(static_cast<long long>((now - started) * 1e9));
}

} // namespace

StartupTrace& StartupTrace::Instance() {
  static StartupTrace trace;
  return trace;
}

StartupTrace::StartupTrace() : FOn(std::getenv("VELMORA_STARTUP_TRACE") != nullptr) {
  if (FOn)
    FExec = std::chrono::steady_clock::now() -
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(SinceExec());
}

void StartupTrace::Step(const char* what) {
  if (!FOn) return;
  const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - FExec;
  std::fprintf(stderr, "velmora: start-up %8.1f ms %s\n", since.count(), what);
}

void StartupTrace::WatchWindows() {
  if (FOn && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

bool StartupTrace::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && !FShown && watched->isWidgetType()) {
    FShown = true;
    Step("first window shown");
  } else if (event->type() == QEvent::Expose) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window && window->isExposed()) {
      Step("first window on the screen");
      QCoreApplication::instance()->removeEventFilter(this);
    }
  }
  return false;
}
