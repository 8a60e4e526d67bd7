#include "app/I3barFormat.h"

#include "app/JsonText.h"
#include "monitor/ReadingText.h"

namespace {

struct Bar {
  const char* instance;
  const char* caption;
  // The pastel scheme's gauge colour (0x00BBGGRR there) as the bar's #RRGGBB: the standard
  // scheme's blue is unreadable on a dark bar.
  const char* color;
};

constexpr Bar kBars[] = {
    {"sys", "Sys:", "#547DE9"}, {"gdi", "GDI:", "#80FF80"}, {"user", "USER:", "#FF80FF"}};

std::string Block(const Bar& bar, std::int32_t value, bool urgent, bool last) {
  const std::string percent = PercentText(value);
  // The three read as one group, as in the tip: no separator between them.
  return std::string("{\"name\":\"velmora\",\"instance\":\"") + bar.instance +
         "\",\"full_text\":" + JsonString(bar.caption + percent) +
         ",\"short_text\":" + JsonString(percent) + ",\"color\":\"" + bar.color + "\"" +
         (urgent ? ",\"urgent\":true" : "") +
         (last ? "" : ",\"separator\":false,\"separator_block_width\":6") + "}";
}

} // namespace

std::string I3barHeader() {
  return "{\"version\":1}\n[\n";
}

std::string I3barBlocks(const PrintedReading& r) {
  if (r.Failed())
    return "[{\"name\":\"velmora\",\"instance\":\"error\",\"full_text\":" +
           JsonString(r.failure.front()) + ",\"short_text\":\"velmora: error\",\"urgent\":true}]\n";
  const TResourceSample& s = r.sample;
  const bool urgent = WarningLevelOf(s.SysFree) != 0;
  return "[" + Block(kBars[0], s.SysFree, urgent, false) + "," +
         Block(kBars[1], s.GdiFree, false, false) + "," + Block(kBars[2], s.UserFree, false, true) +
         "]\n";
}
