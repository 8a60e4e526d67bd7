#include "base/Exception.h"
#include "headless/HeadlessDesktop.h"
#include "shell/Program.h"
#include "system/FileUserModule.h"
#include "system/LinuxQueries.h"
#include "system/MemoryRegistry.h"
#include "system/Module16.h"
#include "system/Profile.h"
#include "ui/Application.h"

#include "ScriptedInput.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every setting at its default but the display scheme; nothing is written.
class SchemeSetting : public sys::Profile {
public:
  explicit SchemeSetting(std::string scheme) : FScheme(std::move(scheme)) {}
  std::string GetString(const std::string&, const std::string& key, const std::string& defaultText,
                        const std::string&) override {
    return key == "PColor" ? FScheme : defaultText;
  }
  bool WriteString(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {
    return true;
  }

private:
  std::string FScheme;
};

// The program on the headless desktop with these readings and settings, driven by steps.
void RunProgram(sys::Module16& source, sys::Profile& settings, ScriptedInput& steps) {
  sys::SetModules16(&source);
  sys::SetProfiles(&settings);
  // The information collector asks these once at start; what they say does not matter here.
  sys::LinuxQueries queries;
  sys::MemoryRegistry registry;
  sys::SetQueries(&queries);
  sys::SetRegistry(&registry);
  HeadlessDesktop desktop;
  {
    TApplication application(desktop);
    desktop.SetInput(&steps);
    VelmoraMain({});
  }
  sys::SetRegistry(nullptr);
  sys::SetQueries(nullptr);
  sys::SetProfiles(nullptr);
  sys::SetModules16(nullptr);
}

class SteadyReadingTest : public testing::Test {
protected:
  TempDir Temp;
};

// Everything that reaches the screen: control and menu changes, tray tips, message boxes.
int ScreenTraffic(const HeadlessDesktop& desktop) {
  return desktop.ChangeCount() + desktop.TrayModifyCount() +
         static_cast<int>(desktop.Boxes().size());
}

TEST_F(SteadyReadingTest, AMinuteOfUnchangedReadingsSendsNothingToTheScreen) {
  struct Case {
    const char* scheme;
    const char* pcolor;
  };
  for (const Case& c : {Case{"gauges", "0"}, Case{"progress bars", "5"}}) {
    SCOPED_TRACE(c.scheme);
    const auto readings = Temp.Write("resources", "85 42 90\n");
    sys::FileUserModule source(readings);
    SchemeSetting settings(c.pcolor);
    int afterFirstTick = 0;
    bool watched = false;
    ScriptedInput steps{
        [](HeadlessDesktop& d) { d.UserWait(100); },
        [&](HeadlessDesktop& d) {
          afterFirstTick = ScreenTraffic(d);
          d.UserWait(60000);
        },
        [&](HeadlessDesktop& d) {
          EXPECT_EQ(ScreenTraffic(d), afterFirstTick);
          // A reading that moves does reach the screen, so the count above is watched.
          Temp.Write("resources", "85 41 90\n");
          d.UserWait(100);
        },
        [&](HeadlessDesktop& d) {
          EXPECT_GT(ScreenTraffic(d), afterFirstTick);
          watched = true;
        },
    };
    RunProgram(source, settings, steps);
    EXPECT_TRUE(watched) << "the program ended before the minute was over";
  }
}

// Writes down the looks and the readings taken; every reading is 50 %.
class LookLog : public sys::Module16 {
public:
  std::int32_t Load(const std::string&) override { return 0x1F07; }
  void Release(std::int32_t) override {}
  std::uint32_t Lookup(std::int32_t, const std::string&) override { return 0x1F070112; }
  std::uint16_t Call(std::uint32_t, std::uint16_t kind) override {
    Log += std::to_string(kind);
    return 50;
  }
  void BeginLook() override { Log += '('; }
  void EndLook() override { Log += ')'; }

  std::string Log;
};

TEST(TickReadings, TheThreeReadingsOfATickComeFromOneLook) {
  // So the system reading is never taken from another moment than the two beside it.
  LookLog source;
  SchemeSetting settings("0");
  ScriptedInput steps{[](HeadlessDesktop& d) { d.UserWait(300); }};
  RunProgram(source, settings, steps);
  ASSERT_GE(source.Log.size(), 15u);
  for (std::size_t at = 0; at < source.Log.size(); at += 5)
    EXPECT_EQ(source.Log.substr(at, 5), "(012)") << source.Log;
}

} // namespace
