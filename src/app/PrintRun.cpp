#include "app/PrintRun.h"

#include "app/I3barFormat.h"
#include "app/ReadingFormat.h"
#include "base/Exception.h"
#include "monitor/FreeRes.h"
#include "settings/IniFile.h"
#include "system/Diagnostics.h"
#include "system/Environment.h"
#include "system/FileProfile.h"
#include "system/OutputFile.h"
#include "system/ResourceModules.h"
#include "system/Services.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <string_view>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t gStop = 0;
// While a write to standard output is under way: the status a stop signal ends the program with
// at once, as a reader that stopped reading would hold the write for ever. -1 otherwise.
volatile std::sig_atomic_t gEndInWrite = -1;

void OnStop(int) {
  gStop = 1;
  if (gEndInWrite >= 0) ::_exit(gEndInWrite);
}

void Say(const std::string& line) {
  std::fprintf(stderr, "velmora: %s\n", line.c_str());
  std::fflush(stderr);
}

// One look at the source. A reading the source could not give fresh (the module then answers
// with the last good one, as the window wants) is a failure here, with the causes it noted.
PrintedReading TakeReading(sys::ResidentUserModule& source, bool fromFile) {
  PrintedReading reading;
  reading.fromFile = fromFile;
  sys::TakeCauses();
  std::string box;
  try {
    TakeSample(reading.sample);
    if (source.Fresh()) reading.sizes = source.Sizes();
  } catch (const Exception& error) {
    // What the error box would say.
    box = error.Message() + ".";
  }
  if (box.empty() && source.Fresh()) return reading;
  reading.failure = sys::TakeCauses();
  if (!box.empty()) reading.failure.push_back(box);
  if (reading.failure.empty()) reading.failure.push_back("The source gave no fresh reading.");
  return reading;
}

// The watch's interval: --interval, else the settings' Time as the window would take it. The
// settings file is only read.
std::optional<std::uint32_t> WatchInterval(const PrintOptions& options) {
  if (options.interval) return options.interval;
  sys::FileProfile profiles;
  const sys::InstalledServices installed({.profiles = &profiles});
  TIniFile settings(sys::CurrentDirectory() + "/gravlin.ini");
  const std::int32_t time = settings.ReadInteger("Condition", "Time", 100);
  if (time > 0) return static_cast<std::uint32_t>(time);
  Say(settings.FileName() + ": Time=" + std::to_string(time) +
      " gives no interval to watch at; give one with --interval MS");
  return std::nullopt;
}

enum class Written { Done, Closed, Failed, Stopped };

// Writes text to standard output, ended by a stop signal however long the reader leaves it
// waiting: signals are let in while waiting for room (ppoll, so none is lost), which stops before
// any of the text is written, and during the write itself, which may still block (a terminal
// stopped with Ctrl+S) and then ends the program at once with stopStatus.
Written WriteOut(std::string_view text, const sigset_t& during, int stopStatus) {
  while (!text.empty()) {
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    const int ready = ::ppoll(&out, 1, nullptr, &during);
    if (gStop) return Written::Stopped;
    if (ready < 0 && errno == EINTR) continue;
    // Room, or an error that the write then tells.
    sigset_t blocked;
    gEndInWrite = stopStatus;
    ::sigprocmask(SIG_SETMASK, &during, &blocked);
    const ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
    const int error = errno;
    ::sigprocmask(SIG_SETMASK, &blocked, nullptr);
    gEndInWrite = -1;
    errno = error;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EPIPE) return Written::Closed;
    if (n <= 0) {
      Say(std::string("standard output: ") + std::strerror(errno));
      return Written::Failed;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return Written::Done;
}

// Puts text in the place of --output's file at once: a reader sees the old text or the new,
// never a part (see sys::OutputFile for links, devices and FIFOs).
Written WriteFile(sys::OutputFile& file, const std::string& text) {
  switch (file.Write(text)) {
  case sys::OutputFile::Result::Done:
    return Written::Done;
  case sys::OutputFile::Result::Closed:
    return Written::Closed;
  case sys::OutputFile::Result::Stopped:
    return Written::Stopped;
  case sys::OutputFile::Result::Failed:
    break;
  }
  Say(file.Error());
  return Written::Failed;
}

// Waits for the interval to pass; false when the watch is to end first: SIGTERM, SIGINT or
// SIGHUP, or standard output's reader gone (watched is then STDOUT_FILENO, else -1). The signals
// are blocked outside the waits, so none is lost between the test and the wait, and a reading
// that its reader takes is written out whole.
bool Wait(std::uint32_t interval, int watched, const sigset_t& during) {
  timespec until{};
  ::clock_gettime(CLOCK_MONOTONIC, &until);
  until.tv_sec += interval / 1000;
  until.tv_nsec += static_cast<long>(interval % 1000) * 1000000;
  if (until.tv_nsec >= 1000000000) {
    until.tv_sec += 1;
    until.tv_nsec -= 1000000000;
  }
  while (!gStop) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    timespec left{until.tv_sec - now.tv_sec, until.tv_nsec - now.tv_nsec};
    if (left.tv_nsec < 0) {
      left.tv_sec -= 1;
      left.tv_nsec += 1000000000;
    }
    if (left.tv_sec < 0) return true;
    pollfd out{watched, 0, 0};
    const int ready = ::ppoll(&out, 1, &left, &during);
    if (ready > 0 && (out.revents & (POLLERR | POLLHUP))) return false;
    // Nothing open to watch: the writes will tell.
    if (ready > 0 && (out.revents & POLLNVAL)) watched = -1;
    if (ready == 0) return true;
  }
  return false;
}

// SIGTERM, SIGINT and SIGHUP end a watch at its next wait, for the interval or for room on the
// output: blocked from now on, they arrive only there and in a write that blocks. Returns the
// signal mask for those. A closed pipe shows as EPIPE on a write, not as a signal that kills us
// mid-line.
sigset_t TakeStops() {
  std::signal(SIGPIPE, SIG_IGN);
  sigset_t stops;
  sigemptyset(&stops);
  struct sigaction stop {};
  stop.sa_handler = OnStop;
  sigemptyset(&stop.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    sigaddset(&stops, signal);
    ::sigaction(signal, &stop, nullptr);
  }
  sigset_t during;
  ::sigprocmask(SIG_BLOCK, &stops, &during);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    sigdelset(&during, signal);
  return during;
}

} // namespace

int RunPrint(const PrintOptions& options) {
  const sigset_t during = TakeStops();
  const bool fromFile = sys::ResourcesFromFile();
  std::unique_ptr<sys::ResidentUserModule> modules = sys::MakeResourceModule();
  const sys::InstalledServices installed({.modules = modules.get()});

  std::optional<std::uint32_t> interval;
  if (options.watch && !(interval = WatchInterval(options))) return 1;

  const bool toFile = !options.output.empty();
  sys::OutputFile output(options.output);
  bool first = true;
  do {
    const PrintedReading reading = TakeReading(*modules, fromFile);
    // The causes were told as they were noted; the last line, the box's when there is one, is
    // told too, once. The failure is printed in place of the readings, and a watch goes on.
    if (reading.Failed()) sys::ReportCause(reading.failure.back());
    std::string text = FormatReading(options.format, reading);
    // i3bar's stream: the header once, then the arrays comma-separated; a file holds it whole.
    if (options.format == PrintFormat::I3bar)
      text = (toFile || first ? I3barHeader() : std::string(",")) + text;
    first = false;
    // A watch ends on a signal or a closed pipe with 0; a single reading that could not be
    // written out is a failure.
    const int stopStatus = options.watch ? 0 : 1;
    const Written written = toFile ? WriteFile(output, text) : WriteOut(text, during, stopStatus);
    if (written == Written::Closed || written == Written::Stopped) {
      if (!options.watch)
        Say(written == Written::Closed ? std::string("standard output: ") + std::strerror(EPIPE)
                                       : std::string("standard output: a signal came before "
                                                     "the reader took the reading"));
      return stopStatus;
    }
    if (written == Written::Failed || (reading.Failed() && !options.watch)) return 1;
  } while (options.watch && Wait(*interval, toFile ? -1 : STDOUT_FILENO, during));
  return 0;
}
