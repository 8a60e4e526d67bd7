/*
 * Formats readings as decimal percentages: the tray tip joins the three in system, GDI, USER
 * order, and each menu item pairs one reading with its own label.
 */
#include "monitor/ReadingText.h"

std::string PercentText(std::int32_t value) {
  return std::to_string(value) + "%";
}

std::string ReadingTip(const TResourceSample& s) {
  return "Sys:" + PercentText(s.SysFree) + " GDI:" + PercentText(s.GdiFree) +
         " USER:" + PercentText(s.UserFree);
}

std::array<std::string, 3> ReadingItems(const TResourceSample& s) {
  return {"システムリソース残り " + PercentText(s.SysFree),
          "GDIリソース残り " + PercentText(s.GdiFree),
          "USERリソース残り " + PercentText(s.UserFree)};
}
