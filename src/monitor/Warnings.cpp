#include "monitor/Warnings.h"

#include "monitor/ReadingText.h"
#include "ui/Types.h"

namespace {

constexpr const char* WarningCaption = "Velmora:警告";
constexpr const char* NoticeCaption = "Velmora:情報";
constexpr unsigned WarningFlags = MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL;
constexpr unsigned NoticeFlags = MB_OK | MB_ICONINFORMATION | MB_SYSTEMMODAL;

void ShowWarning(TWarningState& state, bool& armed, const char* text, const char* caption,
                 unsigned flags, const WarningBox& box) {
  state.AllowWarnings = false;
  armed = false;
  box(text, caption, flags);
}

} // namespace

void WarningStep(TWarningState& w, const TResourceSample& sample, std::int32_t serch,
                 const WarningBox& box, bool boxOpen) {
  if (const std::int32_t level = WarningLevelOf(sample.SysFree)) {
    w.Level30 = level == kWarningLevel;
    w.Level10 = level == kDangerLevel;
    // AllowWarnings is tested once: the boxes of one tick follow each other, and each check
    // reads the flags as the ticks nested in the box before left them.
    if (w.AllowWarnings && !boxOpen) {
      if (w.Level10 && w.Armed10)
        ShowWarning(w, w.Armed10,
                    "システムリソース残りが10%を割りました。このままでは非常に危険です。",
                    WarningCaption, WarningFlags, box);
      if (w.Level30 && w.Armed30)
        ShowWarning(w, w.Armed30,
                    "システムリソース残りが30%を割りました。"
                    "念のため実行中のアプリケーションを減らしましょう。",
                    WarningCaption, WarningFlags, box);
      if (w.Armed50)
        ShowWarning(w, w.Armed50, "システムリソース残りが50%を割りました。", NoticeCaption,
                    NoticeFlags, box);
    }
  }
  // Re-arm on the reading as it is now, after any box was closed.
  if (sample.SysFree >= kNoticeLevel) w.Armed50 = true;
  if (sample.SysFree >= kWarningLevel) w.Armed30 = true;
  if (sample.SysFree >= kDangerLevel) w.Armed10 = true;
  if (serch == 1) w.AllowWarnings = true;
}
