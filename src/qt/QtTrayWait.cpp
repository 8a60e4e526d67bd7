#include "qt/QtTrayWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::chrono::seconds kDefaultWait{30};
constexpr std::chrono::seconds kLongestWait{3600};
constexpr std::chrono::milliseconds kPoll{100};

// Whether the desktop offers a notification area now, by whatever means Qt would use.
bool TrayThere() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace

std::chrono::seconds TrayWaitLimit(const char* value) {
  if (value == nullptr) return kDefaultWait;
  const std::string_view text = value;
  long long seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error == std::errc::invalid_argument || end != text.data() + text.size() ||
      seconds < 0)
    return kDefaultWait;
  // Out of range means a number with too many digits: far more than the longest wait.
  if (error == std::errc::result_out_of_range) return kLongestWait;
  return std::min(std::chrono::seconds(seconds), kLongestWait);
}

void WaitForTray() {
  if (TrayThere()) return;
  const auto limit = TrayWaitLimit(std::getenv("VELMORA_TRAY_WAIT"));
  if (limit.count() == 0) return;
  std::fprintf(stderr, "velmora: no notification area yet; waiting up to %lld s for one\n",
               static_cast<long long>(limit.count()));
  QElapsedTimer clock;
  clock.start();
  const auto deadline = std::chrono::duration_cast<std::chrono::milliseconds>(limit).count();
  while (clock.elapsed() < deadline) {
    // Qt's own events run meanwhile, so its view of the display stays current.
    QEventLoop loop;
    const auto nap = std::min<qint64>(kPoll.count(), deadline - clock.elapsed());
    QTimer::singleShot(static_cast<int>(std::max<qint64>(nap, 1)), &loop, &QEventLoop::quit);
    loop.exec();
    if (TrayThere()) {
      std::fprintf(stderr, "velmora: a notification area came after %lld ms\n",
                   static_cast<long long>(clock.elapsed()));
      return;
    }
  }
  std::fprintf(stderr, "velmora: no notification area came within %lld s\n",
               static_cast<long long>(limit.count()));
}
