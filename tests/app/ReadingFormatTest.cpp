// The three printed forms of a reading, exactly as a script, a status bar and Prometheus's
// textfile collector read them.

#include "app/ReadingFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
  const char* name;
  PrintFormat format;
  PrintedReading reading;
  std::string printed;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

PrintedReading Kernel(std::int32_t sys, std::int32_t gdi, std::int32_t user) {
  return {{sys, gdi, user}, false, ""};
}

PrintedReading File(std::int32_t sys, std::int32_t gdi, std::int32_t user) {
  return {{sys, gdi, user}, true, ""};
}

const PrintedReading kFailed{{0, 0, 0}, false, "Cannot load USER.EXE."};

std::string Gauges(const std::string& source, const char* sys, const char* gdi, const char* user) {
  const std::string label = "{source=\"" + source + "\"} ";
  return "# HELP velmora_system_free_ratio Free share of the system resources: the scarcer of "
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
         label + user + "\n";
}

class ReadingFormatTest : public testing::TestWithParam<Case> {};

TEST_P(ReadingFormatTest, PrintsTheReadingAsItsReaderExpects) {
  EXPECT_EQ(FormatReading(GetParam().format, GetParam().reading), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingFormatTest,
    testing::Values(
        Case{"text", PrintFormat::Text, Kernel(85, 80, 90), "Sys:85% GDI:80% USER:90%\n"},
        Case{"text_0", PrintFormat::Text, Kernel(0, 0, 0), "Sys:0% GDI:0% USER:0%\n"},
        Case{"text_100", PrintFormat::Text, File(100, 100, 100), "Sys:100% GDI:100% USER:100%\n"},
        Case{"text_failed", PrintFormat::Text, kFailed, ""},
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
            R"({"text":"Cannot load USER.EXE.","tooltip":"Cannot load USER.EXE.","class":"error","sys":null,"gdi":null,"user":null,"level":null})"
            "\n"},
        Case{"prometheus", PrintFormat::Prometheus, File(85, 80, 5),
             Gauges("file", "0.85", "0.8", "0.05")},
        Case{"prometheus_0", PrintFormat::Prometheus, Kernel(0, 0, 0),
             Gauges("kernel", "0", "0", "0")},
        Case{"prometheus_100", PrintFormat::Prometheus, Kernel(100, 150, 99),
             Gauges("kernel", "1", "1", "0.99")},
        Case{"prometheus_failed", PrintFormat::Prometheus, kFailed, ""}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(ReadingFormat, JsonEscapesWhatWouldEndItsStrings) {
  const PrintedReading failed{{}, false, "a \"b\" \\ c\x01"};
  const std::string start = R"({"text":"a \"b\" \\ c\u0001",)";
  EXPECT_EQ(FormatReading(PrintFormat::Json, failed).substr(0, start.size()), start);
}

} // namespace
