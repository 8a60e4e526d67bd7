#pragma once

// The texts and captions of every box the program opens by itself.

#include "base/Exception.h"
#include "monitor/Warnings.h"

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::pair<std::string, std::string>> ProgramBoxes() {
  std::vector<std::pair<std::string, std::string>> boxes;
  for (int reading : {5, 25, 45}) {
    TWarningState state{.AllowWarnings = true, .Armed50 = true, .Armed30 = true, .Armed10 = true};
    WarningStep(state, TResourceSample{.SysFree = reading}, 0,
                [&](const char* text, const char* caption, unsigned) {
                  boxes.emplace_back(text, caption);
                });
  }
  // The error texts, as the error box ends them with a full stop.
  for (const std::string& error :
       {ERangeError().Message(), EIntOverflow().Message(), std::string("Cannot load USER.EXE"),
        std::string("Cannot get address of GetFreeSystemResources"),
        std::string("Cannot create shell notification icon"),
        std::string("表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません")})
    boxes.emplace_back(error + ".", "Velmora");
  return boxes;
}
