// The floor that tools/bench-idle holds velmora against: a plain Qt widgets program with three
// bars and a tray tip updated ten times a second, each only when its value changed. It reads
// free memory from /proc/meminfo and free task freeSlots from /proc/loadavg and pid_max, files kept
// open, so its cost is what any small Qt meter pays for its display.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// The number after key in a counter file's text, 0 when there is none.
std::uint64_t NumberAfter(std::string_view text, std::string_view key) {
  const auto at = text.find(key);
  if (at == std::string_view::npos) return 0;
  auto start = text.find_first_of("0123456789", at + key.size());
  if (start == std::string_view::npos) return 0;
  std::uint64_t value = 0;
  std::from_chars(text.data() + start, text.data() + text.size(), value);
  return value;
}

class Meter : public QWidget {
public:
  Meter() {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
      FLabels[i] = new QLabel(this);
      FBars[i] = new QProgressBar(this);
      FBars[i]->setRange(0, 100);
      layout->addWidget(FLabels[i]);
      layout->addWidget(FBars[i]);
    }
    setWindowTitle("Plain meter");
    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    FTray.setIcon(QIcon(icon));
    FTray.show();
    FMeminfo = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    FLoadavg = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    FPidMax = ::open("/proc/sys/kernel/pid_max", O_RDONLY | O_CLOEXEC);
    connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
    FTimer.start(100);
    Tick();
  }

private:
  std::string_view Read(int fd) {
    const ssize_t size = ::pread(fd, FBuffer, sizeof FBuffer, 0);
    return std::string_view(FBuffer, size > 0 ? static_cast<std::size_t>(size) : 0);
  }

  void Tick() {
    const auto meminfo = Read(FMeminfo);
    const auto total = NumberAfter(meminfo, "MemTotal:");
    const auto available = NumberAfter(meminfo, "MemAvailable:");
    const auto tasks = NumberAfter(Read(FLoadavg), "/");
    const auto pidMax = NumberAfter(Read(FPidMax), "");
    const int memory = total ? static_cast<int>(available * 100 / total) : 0;
    const int freeSlots = pidMax > tasks ? static_cast<int>((pidMax - tasks) * 100 / pidMax) : 0;
    const int values[3] = {std::min(memory, freeSlots), memory, freeSlots};
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
      if (values[i] == FValues[i]) continue;
      FValues[i] = values[i];
      FBars[i]->setValue(values[i]);
      FLabels[i]->setText(QString::number(values[i]) + "%");
      changed = true;
    }
    if (changed)
      FTray.setToolTip(
          QString("Sys:%1% Mem:%2% Tasks:%3%").arg(FValues[0]).arg(FValues[1]).arg(FValues[2]));
  }

  QLabel* FLabels[3];
  QProgressBar* FBars[3];
  QSystemTrayIcon FTray;
  QTimer FTimer;
  int FValues[3] = {-1, -1, -1};
  int FMeminfo, FLoadavg, FPidMax;
  char FBuffer[8192];
};

} // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  Meter meter;
  meter.show();
  return application.exec();
}
