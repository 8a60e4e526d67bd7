/*
 * Tests FreeResourcePercent and TakeSample against a fake sys::Module16 that answers as configured
 * and logs each call it gets. A reading loads user.exe, releases the handle before the lookup,
 * looks up GetFreeSystemResources and calls it with the kind, returning the 16-bit result
 * unchanged. ModuleHandle16 and ProcAddress16 keep the last handle and address seen. A handle
 * below 32 fails before the release, and an address of 0 fails after it. TakeSample takes three
 * such readings between BeginLook and EndLook.
 */
#include "monitor/FreeRes.h"

#include "base/Exception.h"
#include "system/Module16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Answers as configured and writes down every call it receives, in order.
class RecordingModules : public sys::Module16 {
public:
  std::int32_t Load(const std::string& fileName) override {
    Log.push_back("Load " + fileName);
    return Handle;
  }
  void Release(std::int32_t handle) override { Log.push_back("Release " + std::to_string(handle)); }
  std::uint32_t Lookup(std::int32_t handle, const std::string& name) override {
    Log.push_back("Lookup " + std::to_string(handle) + " " + name);
    return Address;
  }
  std::uint16_t Call(std::uint32_t address, std::uint16_t argument) override {
    Log.push_back("Call " + std::to_string(address) + " " + std::to_string(argument));
    return Result;
  }
  void BeginLook() override { Log.push_back("BeginLook"); }
  void EndLook() override { Log.push_back("EndLook"); }

  // These are 7943 and 520552722 in decimal, as the call log prints them; a handle of 32 or more
  // counts as loaded.
  std::int32_t Handle = 0x1F07;
  std::uint32_t Address = 0x1F070112;
  std::uint16_t Result = 77;
  std::vector<std::string> Log;
};

class FreeResProbe : public testing::Test {
protected:
  // The globals are zeroed so that values left by an earlier test cannot pass the checks, and the
  // fake is installed for every probe call.
  void SetUp() override {
    ModuleHandle16 = 0;
    ProcAddress16 = 0;
    sys::SetModules16(&Modules);
  }
  // Uninstalled so that nothing reaches the fake once the fixture is gone.
  void TearDown() override { sys::SetModules16(nullptr); }

  // The calls one complete reading makes with the fake's current answers.
  std::vector<std::string> Reading(std::uint16_t kind) const {
    const auto handle = std::to_string(Modules.Handle);
    return {"Load user.exe", "Release " + handle, "Lookup " + handle + " GetFreeSystemResources",
            "Call " + std::to_string(Modules.Address) + " " + std::to_string(kind)};
  }

  // Returns the message of the Exception that FreeResourcePercent throws, or "no exception", so a
  // missing failure shows up in the comparison.
  std::string FailureOf(std::uint16_t kind) {
    try {
      FreeResourcePercent(kind);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "no exception";
  }

  RecordingModules Modules;
};

TEST_F(FreeResProbe, EveryReadingLoadsReleasesLooksUpAndCalls) {
  EXPECT_EQ(FreeResourcePercent(1), 77);
  EXPECT_EQ(ModuleHandle16, 0x1F07);
  EXPECT_EQ(ProcAddress16, 0x1F070112u);

  // The changed answers show that nothing is kept from the first reading: the second one loads,
  // looks up and calls anew.
  Modules.Handle = 32;
  Modules.Address = 0x00010002;
  Modules.Result = 12;
  EXPECT_EQ(FreeResourcePercent(2), 12);
  EXPECT_EQ(ModuleHandle16, 32);
  EXPECT_EQ(ProcAddress16, 0x00010002u);

  auto expected = std::vector<std::string>{
      "Load user.exe", "Release 7943", "Lookup 7943 GetFreeSystemResources", "Call 520552722 1"};
  for (const auto& call : Reading(2))
    expected.push_back(call);
  EXPECT_EQ(Modules.Log, expected);
}

TEST_F(FreeResProbe, KindAndResultPassUnchanged) {
  // Every pair of these eight 16-bit values, including the edges 0 and 0xFFFF, is checked as kind
  // and as result.
  const std::uint16_t values[] = {0, 1, 2, 3, 100, 101, 0x8000, 0xFFFF};
  for (const auto kind : values) {
    for (const auto result : values) {
      Modules.Log.clear();
      Modules.Result = result;
      EXPECT_EQ(FreeResourcePercent(kind), result);
      EXPECT_EQ(Modules.Log, Reading(kind));
    }
  }
}

TEST_F(FreeResProbe, HandleBelow32FailsTheLoadWithoutRelease) {
  const std::int32_t handles[] = {31, 2, 0, -1, -32768, std::numeric_limits<std::int32_t>::min()};
  for (const auto handle : handles) {
    SCOPED_TRACE(handle);
    // A marker address shows that a failed load leaves ProcAddress16 alone, while ModuleHandle16
    // still takes the failed handle.
    ProcAddress16 = 0x12345678;
    Modules.Log.clear();
    Modules.Handle = handle;
    EXPECT_EQ(FailureOf(0), "Cannot load USER.EXE");
    EXPECT_EQ(Modules.Log, std::vector<std::string>{"Load user.exe"});
    EXPECT_EQ(ModuleHandle16, handle);
    EXPECT_EQ(ProcAddress16, 0x12345678u);
  }
}

TEST_F(FreeResProbe, AddressZeroFailsTheLookupAfterTheRelease) {
  // A first good reading sets both globals, so the zero seen afterwards comes from the failed
  // lookup.
  FreeResourcePercent(0);
  Modules.Log.clear();
  // 0x2222 appears as 8738 in the log.
  Modules.Handle = 0x2222;
  Modules.Address = 0;
  EXPECT_EQ(FailureOf(1), "Cannot get address of GetFreeSystemResources");
  EXPECT_EQ(Modules.Log, (std::vector<std::string>{"Load user.exe", "Release 8738",
                                                   "Lookup 8738 GetFreeSystemResources"}));
  EXPECT_EQ(ModuleHandle16, 0x2222);
  EXPECT_EQ(ProcAddress16, 0u);
}

TEST_F(FreeResProbe, NextReadingAfterAFailureOverwritesBoth) {
  Modules.Handle = 5;
  EXPECT_EQ(FailureOf(0), "Cannot load USER.EXE");
  Modules.Handle = 0x3333;
  Modules.Address = 0;
  EXPECT_EQ(FailureOf(0), "Cannot get address of GetFreeSystemResources");
  EXPECT_EQ(ModuleHandle16, 0x3333);

  Modules.Handle = 0x4444;
  Modules.Address = 0x44440010;
  Modules.Log.clear();
  EXPECT_EQ(FreeResourcePercent(0), 77);
  EXPECT_EQ(ModuleHandle16, 0x4444);
  EXPECT_EQ(ProcAddress16, 0x44440010u);
  EXPECT_EQ(Modules.Log, Reading(0));
}

// Each kind answers its own percentage (30 + kind); the loads after GoodLoads fail.
class SampleModules : public RecordingModules {
public:
  std::int32_t Load(const std::string& fileName) override {
    const std::int32_t handle = RecordingModules::Load(fileName);
    // The decrement comes after the test, so with GoodLoads 2 the first two loads succeed and the
    // third returns 0, which is below 32 and fails.
    return GoodLoads-- > 0 ? handle : 0;
  }
  std::uint16_t Call(std::uint32_t address, std::uint16_t argument) override {
    RecordingModules::Call(address, argument);
    // Kinds 0, 1 and 2 give 30, 31 and 32, which shows which kind fills which field.
    return static_cast<std::uint16_t>(30 + argument);
  }

  int GoodLoads = 3;
};

// The tick and --print share it: three readings inside one look, each field stored as its
// reading returns, and the look ended also when a reading fails.
TEST(TakeSample, ThreeReadingsInOneLookStoredAsTheyReturn) {
  struct Case {
    int goodLoads;
    TResourceSample expected;
    const char* failure;
  };
  const Case cases[] = {
      {3, {30, 31, 32}, ""},
      {2, {30, 31, 9}, "Cannot load USER.EXE"},
      {0, {9, 9, 9}, "Cannot load USER.EXE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goodLoads);
    SampleModules modules;
    modules.GoodLoads = c.goodLoads;
    sys::SetModules16(&modules);
    // 9 marks a field that no reading has written.
    TResourceSample sample{9, 9, 9};
    std::string failure;
    try {
      TakeSample(sample);
    } catch (const Exception& e) {
      failure = e.Message();
    }
    // Uninstalled before any check, so the ASSERT below cannot leave the global pointing at the
    // destroyed local fake.
    sys::SetModules16(nullptr);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(sample.SysFree, c.expected.SysFree);
    EXPECT_EQ(sample.GdiFree, c.expected.GdiFree);
    EXPECT_EQ(sample.UserFree, c.expected.UserFree);
    ASSERT_GE(modules.Log.size(), 2u);
    EXPECT_EQ(modules.Log.front(), "BeginLook");
    EXPECT_EQ(modules.Log.back(), "EndLook");
    const auto calls = std::count_if(modules.Log.begin(), modules.Log.end(),
                                     [](const auto& l) { return l.rfind("Call ", 0) == 0; });
    // A failed load ends the sample, so the calls equal the good loads: with 2, the third reading
    // fails and UserFree keeps its 9.
    EXPECT_EQ(calls, c.goodLoads);
  }
}

} // namespace
