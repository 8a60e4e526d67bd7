#include "app/DisplayCheck.h"

#include "app/CommandLine.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string Shown(const char* name) {
  const char* value = std::getenv(name);
  return std::string(name) + (value ? "=\"" + std::string(value) + "\"" : " unset");
}

[[noreturn]] void NoDisplay() {
  std::string text = "velmora: no display found (" + Shown("DISPLAY") + ", " +
                     Shown("WAYLAND_DISPLAY") + ", " + Shown("QT_QPA_PLATFORM") +
                     "); start it from a desktop session, run it in this terminal with "
                     "--terminal, or print the readings with --print\n";
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
  std::_Exit(1);
}

QtMessageHandler gQtHandler = nullptr;

// Workaround: Qt reports a display it cannot open (DISPLAY naming no server, a dead Wayland
// socket) only through a fatal message, which aborts. This one fatal message becomes ours.
void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) NoDisplay();
  gQtHandler(type, context, message);
}

} // namespace

int CheckDisplay(int argc, char** argv) {
  if (!DisplayNamed(argc, argv)) NoDisplay();
  gQtHandler = qInstallMessageHandler(OnQtMessage);
  return 0;
}
