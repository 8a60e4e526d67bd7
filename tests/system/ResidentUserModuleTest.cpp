#include "system/Diagnostics.h"
#include "system/FileUserModule.h"
#include "system/KernelUserModule.h"
// Header-only: the scenarios' source is held to the same protocol as the program's two.
#include "script/ScriptModule.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

using sys::ResidentUserModule;

namespace {

constexpr std::int32_t kHandle = ResidentUserModule::kUserHandle;
constexpr std::uint32_t kAddress = ResidentUserModule::kGetFreeSystemResources;
using Values = std::array<std::uint16_t, 3>;

// One source of readings, set up to read well in a fresh directory.
struct Source {
  const char* name;
  std::function<std::unique_ptr<ResidentUserModule>(TempDir& dir)> make;
  Values good;
  // Makes the source unreadable after a good reading; none for a source that always reads.
  std::function<void(TempDir& dir)> spoil;
  // Makes the source read changed instead of good.
  std::function<void(TempDir& dir, ResidentUserModule& module)> change;
  Values changed;
};

const Source kSources[] = {
    {"Kernel",
     [](TempDir& dir) {
       dir.Write("proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 900 kB\n");
       dir.Write("proc/loadavg", "0.5 0.5 0.5 3/400 12345\n");
       dir.Write("proc/sys/kernel/threads-max", "1000\n");
       dir.Write("proc/sys/kernel/pid_max", "32768\n");
       return std::make_unique<sys::KernelUserModule>(dir.Path());
     },
     {60, 90, 60},
     [](TempDir& dir) {
       // Rewritten in place: the module keeps these files open.
       dir.Write("proc/meminfo", "garbage\n");
       dir.Write("proc/loadavg", "garbage\n");
     },
     [](TempDir& dir, ResidentUserModule&) {
       dir.Write("proc/meminfo", "MemTotal: 1000 kB\nMemAvailable: 500 kB\n");
       dir.Write("proc/loadavg", "0.5 0.5 0.5 3/400 12345\n");
     },
     {50, 50, 60}},
    {"File",
     [](TempDir& dir) {
       return std::make_unique<sys::FileUserModule>(dir.Write("resources", "85 80 90"));
     },
     {85, 80, 90},
     [](TempDir& dir) { dir.Write("resources", "1 2"); },
     [](TempDir& dir, ResidentUserModule&) { dir.Write("resources", "10 20 30"); },
     {10, 20, 30}},
    {"Script",
     [](TempDir&) {
       auto module = std::make_unique<ScriptModule>();
       module->SetReadings(5, 6, 7);
       return module;
     },
     {5, 6, 7},
     nullptr,
     [](TempDir&, ResidentUserModule& module) {
       static_cast<ScriptModule&>(module).SetReadings(8, 9, 10);
     },
     {8, 9, 10}},
};

void PrintTo(const Source& source, std::ostream* out) {
  *out << source.name;
}

class ResidentUserModuleTest : public testing::TestWithParam<Source> {
protected:
  void SetUp() override {
    sys::SetCauseSink([](const std::string&) {});
    Module = GetParam().make(Temp);
  }
  void TearDown() override { sys::SetCauseSink(nullptr); }

  Values ReadAll() {
    return {Module->Call(kAddress, 0), Module->Call(kAddress, 1), Module->Call(kAddress, 2)};
  }

  TempDir Temp;
  std::unique_ptr<ResidentUserModule> Module;
};

TEST_P(ResidentUserModuleTest, UserExeLoadsWhateverTheCaseOfItsName) {
  for (const char* name : {"user.exe", "USER.EXE", "User.Exe"})
    EXPECT_EQ(Module->Load(name), kHandle) << name;
  for (const char* name : {"gdi.exe", "krnl386.exe", "user.ex", "user.exe ", "user", ""})
    EXPECT_EQ(Module->Load(name), 2) << '"' << name << '"';
}

TEST_P(ResidentUserModuleTest, OnlyGetFreeSystemResourcesOfTheResidentHandleAnswers) {
  const auto handle = Module->Load("user.exe");
  ASSERT_EQ(handle, kHandle);
  // Resident: still usable after the release.
  Module->Release(handle);
  EXPECT_EQ(Module->Lookup(handle, "GetFreeSystemResources"), kAddress);
  EXPECT_EQ(Module->Lookup(handle + 1, "GetFreeSystemResources"), 0u);
  EXPECT_EQ(Module->Lookup(handle, "GetFreeSpace"), 0u);
  EXPECT_EQ(Module->Call(kAddress + 1, 1), 0);
  EXPECT_EQ(Module->Call(kAddress, 3), 0);
  EXPECT_EQ(Module->Call(kAddress, 0xFFFF), 0);
  EXPECT_EQ(ReadAll(), GetParam().good);
}

// Kept for the window, but never passed off as fresh: a printed reading asks.
TEST_P(ResidentUserModuleTest, ASourceThatStopsReadingKeepsTheLastReadingsAsNotFresh) {
  ASSERT_EQ(Module->Load("user.exe"), kHandle);
  ASSERT_EQ(Module->Lookup(kHandle, "GetFreeSystemResources"), kAddress);
  ASSERT_EQ(ReadAll(), GetParam().good);
  EXPECT_TRUE(Module->Fresh());
  if (!GetParam().spoil) GTEST_SKIP() << "this source always reads";
  GetParam().spoil(Temp);
  EXPECT_EQ(Module->Load("user.exe"), kHandle);
  EXPECT_EQ(Module->Lookup(kHandle, "GetFreeSystemResources"), kAddress);
  Module->BeginLook();
  EXPECT_EQ(ReadAll(), GetParam().good);
  Module->EndLook();
  EXPECT_FALSE(Module->Fresh());
  EXPECT_EQ(ReadAll(), GetParam().good);
  EXPECT_FALSE(Module->Fresh());
  // Good again: fresh again, a look at a time.
  GetParam().change(Temp, *Module);
  Module->BeginLook();
  EXPECT_EQ(ReadAll(), GetParam().changed);
  Module->EndLook();
  EXPECT_TRUE(Module->Fresh());
}

TEST_P(ResidentUserModuleTest, TheReadingsOfALookComeFromItsFirstCall) {
  ASSERT_EQ(Module->Load("user.exe"), kHandle);
  ASSERT_EQ(Module->Lookup(kHandle, "GetFreeSystemResources"), kAddress);
  Module->BeginLook();
  EXPECT_EQ(Module->Call(kAddress, 0), GetParam().good[0]);
  GetParam().change(Temp, *Module);
  // Looks nest: the inner one's end leaves the outer one standing.
  Module->BeginLook();
  Module->EndLook();
  EXPECT_EQ(Module->Call(kAddress, 1), GetParam().good[1]);
  EXPECT_EQ(Module->Call(kAddress, 2), GetParam().good[2]);
  Module->EndLook();
  EXPECT_EQ(ReadAll(), GetParam().changed);
  // The next look reads the source again.
  Module->BeginLook();
  EXPECT_EQ(ReadAll(), GetParam().changed);
  Module->EndLook();
}

INSTANTIATE_TEST_SUITE_P(Sources, ResidentUserModuleTest, testing::ValuesIn(kSources),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
