// The three printed forms of a reading, exactly as a script, a status bar and Prometheus's
// textfile collector read them.

#include "app/ReadingFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// name is both the test's name and what PrintTo shows.
struct Case {
  const char* name;
  PrintFormat format;
  PrintedReading reading;
  std::string printed;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// A reading from the kernel. The false flag gives the Prometheus source label "kernel", and sizes,
// when given, add the memory and task series.
PrintedReading Kernel(std::int32_t sys, std::int32_t gdi, std::int32_t user,
                      sys::ResourceSizes sizes = {}) {
  return {{sys, gdi, user}, false, {}, sizes};
}

// A reading from a file. The true flag gives the source label "file", and there are no sizes.
PrintedReading File(std::int32_t sys, std::int32_t gdi, std::int32_t user) {
  return {{sys, gdi, user}, true, {}, {}};
}

// The probe raised after its cause was noted; the sample holds whatever it had.
const PrintedReading kFailed{
    {85, 80, 90}, false, {"/proc/meminfo: No such file or directory", "Cannot load USER.EXE."}, {}};

// The HELP and TYPE lines must match the output byte for byte, so these strings are written out
// whole.
constexpr const char* kUp = "# HELP velmora_up Whether the latest reading of the source succeeded "
                            "(1) or failed (0).\n# TYPE velmora_up gauge\n";
// VELMORA_VERSION must expand to a string literal, since it is joined to its neighbours at compile
// time.
const std::string kBuildInfo =
    "# HELP velmora_build_info The version of velmora that writes these series; always 1.\n"
    "# TYPE velmora_build_info gauge\n"
    "velmora_build_info{version=\"" VELMORA_VERSION "\"} 1\n";

// The head of every Prometheus output; for a failed reading it is the whole output, with up 0.
std::string Up(const std::string& source, int up) {
  return kUp + std::string("velmora_up{source=\"") + source + "\"} " + std::to_string(up) + "\n" +
         kBuildInfo;
}

// Each ratio is passed as the formatter writes it, the percentage over 100 with trailing zeros
// dropped: 80 gives "0.8", 5 gives "0.05" and 100 gives "1".
std::string Gauges(const std::string& source, const char* sys, const char* gdi, const char* user,
                   const char* level) {
  const std::string label = "{source=\"" + source + "\"} ";
  return Up(source, 1) +
         "# HELP velmora_system_free_ratio Free share of the system resources: the scarcer of "
         "memory and task slots.\n"
         "# TYPE velmora_system_free_ratio gauge\n"
         "velmora_system_free_ratio" +
         label + sys +
         "\n"
         "# HELP velmora_gdi_free_ratio Free share of memory, within the cgroup limits that are "
         "lower.\n"
         "# TYPE velmora_gdi_free_ratio gauge\n"
         "velmora_gdi_free_ratio" +
         label + gdi +
         "\n"
         "# HELP velmora_user_free_ratio Free share of task slots, within the cgroup limits that "
         "are lower.\n"
         "# TYPE velmora_user_free_ratio gauge\n"
         "velmora_user_free_ratio" +
         label + user +
         "\n"
         "# HELP velmora_warning_level The warning the system reading is at, as a percentage: 50, "
         "30 or 10; 0 above 50.\n"
         "# TYPE velmora_warning_level gauge\n"
         "velmora_warning_level" +
         label + level + "\n";
}

// The memory series for one scope: the available value first, then the limit.
std::string Memory(const char* scope, const char* available, const char* limit) {
  const std::string label = std::string("{scope=\"") + scope + "\"} ";
  return "# HELP velmora_memory_available_bytes Memory available within the limit that gives the "
         "lowest free share.\n"
         "# TYPE velmora_memory_available_bytes gauge\n"
         "velmora_memory_available_bytes" +
         label + available +
         "\n"
         "# HELP velmora_memory_limit_bytes The memory limit that gives the lowest free share: "
         "the machine's memory (scope host) or a cgroup's limit (scope cgroup).\n"
         "# TYPE velmora_memory_limit_bytes gauge\n"
         "velmora_memory_limit_bytes" +
         label + limit + "\n";
}

// The task series for one scope: the free slots first, then the limit.
std::string Tasks(const char* scope, const char* free, const char* limit) {
  const std::string label = std::string("{scope=\"") + scope + "\"} ";
  return "# HELP velmora_task_slots_free Task slots free within the limit that gives the lowest "
         "free share.\n"
         "# TYPE velmora_task_slots_free gauge\n"
         "velmora_task_slots_free" +
         label + free +
         "\n"
         "# HELP velmora_task_slots_limit The task limit that gives the lowest free share: the "
         "machine's threads-max and pid_max (scope host) or a cgroup's pids.max (scope cgroup).\n"
         "# TYPE velmora_task_slots_limit gauge\n"
         "velmora_task_slots_limit" +
         label + limit + "\n";
}

using sys::LimitScope;
// Host scope for both: 1 GiB of 8 GiB of memory available, and 30000 of 32767 task slots free.
const sys::ResourceSizes kHostSizes{{{1073741824, 8589934592, LimitScope::Host}},
                                    {{30000, 32767, LimitScope::Host}}};
// Cgroup scope for both: 200 MiB of 256 MiB, and 2 of 10 task slots.
const sys::ResourceSizes kCgroupSizes{{{209715200, 268435456, LimitScope::Cgroup}},
                                      {{2, 10, LimitScope::Cgroup}}};
// The largest 64-bit value must print with all its digits, and a limit of 0 must print as 0. The
// two series carry different scopes, so each must take its own.
const sys::ResourceSizes kMixedSizes{
    {{18446744073709551615u, 18446744073709551615u, LimitScope::Host}},
    {{0, 0, LimitScope::Cgroup}}};

class ReadingFormatTest : public testing::TestWithParam<Case> {};

// The whole output is compared, so any change of spacing, order or wording fails.
TEST_P(ReadingFormatTest, PrintsTheReadingAsItsReaderExpects) {
  EXPECT_EQ(FormatReading(GetParam().format, GetParam().reading), GetParam().printed);
}

// The level is the smallest of 50, 30 and 10 that is not below the system reading: 50 gives 50, 20
// gives 30 and 0 gives 10, while 85 gives null in JSON and 0 in Prometheus. The JSON class follows
// it: normal, notice, warning, critical, and error on failure. A Prometheus ratio is capped at 1,
// so 150 gives "1". A failed reading prints only its first cause as text, joins all causes in the
// JSON tooltip, and in Prometheus leaves out the sample and the sizes, even the host sizes given
// with the failed file reading.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingFormatTest,
    testing::Values(
        Case{"text", PrintFormat::Text, Kernel(85, 80, 90), "Sys:85% GDI:80% USER:90%\n"},
        Case{"text_0", PrintFormat::Text, Kernel(0, 0, 0), "Sys:0% GDI:0% USER:0%\n"},
        Case{"text_100", PrintFormat::Text, File(100, 100, 100), "Sys:100% GDI:100% USER:100%\n"},
        // A failure is printed in place of the readings, its cause first.
        Case{"text_failed", PrintFormat::Text, kFailed,
             "/proc/meminfo: No such file or directory\n"},
        Case{
            "json", PrintFormat::Json, Kernel(85, 80, 90),
            R"({"text":"Sys:85% GDI:80% USER:90%","tooltip":"システムリソース残り 85%\nGDIリソース残り 80%\nUSERリソース残り 90%","class":"normal","percentage":85,"sys":85,"gdi":80,"user":90,"level":null})"
            "\n"},
        // The warning rule's levels: at a threshold the reading is at that level.
        Case{
            "json_50", PrintFormat::Json, Kernel(50, 80, 90),
            R"({"text":"Sys:50% GDI:80% USER:90%","tooltip":"システムリソース残り 50%\nGDIリソース残り 80%\nUSERリソース残り 90%","class":"notice","percentage":50,"sys":50,"gdi":80,"user":90,"level":50})"
            "\n"},
        Case{
            "json_30", PrintFormat::Json, Kernel(30, 100, 0),
            R"({"text":"Sys:30% GDI:100% USER:0%","tooltip":"システムリソース残り 30%\nGDIリソース残り 100%\nUSERリソース残り 0%","class":"warning","percentage":30,"sys":30,"gdi":100,"user":0,"level":30})"
            "\n"},
        Case{
            "json_0", PrintFormat::Json, Kernel(0, 0, 0),
            R"({"text":"Sys:0% GDI:0% USER:0%","tooltip":"システムリソース残り 0%\nGDIリソース残り 0%\nUSERリソース残り 0%","class":"critical","percentage":0,"sys":0,"gdi":0,"user":0,"level":10})"
            "\n"},
        // A file may say more than 100: shown as it is, but a bar is full at 100.
        Case{
            "json_over_100", PrintFormat::Json, File(150, 100, 100),
            R"({"text":"Sys:150% GDI:100% USER:100%","tooltip":"システムリソース残り 150%\nGDIリソース残り 100%\nUSERリソース残り 100%","class":"normal","percentage":100,"sys":150,"gdi":100,"user":100,"level":null})"
            "\n"},
        Case{
            "json_failed", PrintFormat::Json, kFailed,
            R"({"text":"/proc/meminfo: No such file or directory","tooltip":"/proc/meminfo: No such file or directory\nCannot load USER.EXE.","class":"error","sys":null,"gdi":null,"user":null,"level":null})"
            "\n"},
        // A file's readings have no sizes behind them.
        Case{"prometheus_file", PrintFormat::Prometheus, File(85, 80, 5),
             Gauges("file", "0.85", "0.8", "0.05", "0")},
        Case{"prometheus_host", PrintFormat::Prometheus, Kernel(50, 12, 91, kHostSizes),
             Gauges("kernel", "0.5", "0.12", "0.91", "50") +
                 Memory("host", "1073741824", "8589934592") + Tasks("host", "30000", "32767")},
        Case{"prometheus_cgroup", PrintFormat::Prometheus, Kernel(20, 78, 20, kCgroupSizes),
             Gauges("kernel", "0.2", "0.78", "0.2", "30") +
                 Memory("cgroup", "209715200", "268435456") + Tasks("cgroup", "2", "10")},
        Case{"prometheus_extremes", PrintFormat::Prometheus, Kernel(0, 100, 0, kMixedSizes),
             Gauges("kernel", "0", "1", "0", "10") +
                 Memory("host", "18446744073709551615", "18446744073709551615") +
                 Tasks("cgroup", "0", "0")},
        Case{"prometheus_over_100", PrintFormat::Prometheus, File(100, 150, 99),
             Gauges("file", "1", "1", "0.99", "0")},
        // Down, with no readings at all: neither old values nor the failed sample's.
        Case{"prometheus_failed", PrintFormat::Prometheus, kFailed, Up("kernel", 0)},
        Case{"prometheus_failed_file", PrintFormat::Prometheus,
             PrintedReading{{}, true, {"VELMORA_RESOURCES: /r: not three numbers"}, kHostSizes},
             Up("file", 0)}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(ReadingFormat, JsonEscapesWhatWouldEndItsStrings) {
  const PrintedReading failed{{}, false, {"a \"b\" \\ c\x01"}, {}};
  const std::string start = R"({"text":"a \"b\" \\ c\u0001",)";
  EXPECT_EQ(FormatReading(PrintFormat::Json, failed).substr(0, start.size()), start);
}

} // namespace
