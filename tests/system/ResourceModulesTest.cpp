/*
 * Checks that MakeResourceModule picks its reading source from the VELMORA_RESOURCES environment
 * variable: unset gives a KernelUserModule, set gives a FileUserModule on that path. The fixture
 * saves the variable's value in SetUp and restores or unsets it in TearDown, so every test starts
 * from the process's own value.
 */
#include "system/ResourceModules.h"

#include "system/FileUserModule.h"
#include "system/KernelUserModule.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets VELMORA_RESOURCES for one test and puts back whatever was there before.
class ResourcesVariable : public testing::Test {
protected:
  void SetUp() override {
    // getenv returns null when the variable is unset; Saved then stays empty and TearDown unsets
    // the variable instead of restoring it.
    if (const char* value = std::getenv(kName)) Saved = value;
  }
  void TearDown() override {
    if (Saved)
      setenv(kName, Saved->c_str(), 1);
    else
      unsetenv(kName);
  }

  static constexpr const char* kName = "VELMORA_RESOURCES";
  TempDir Temp;
  std::optional<std::string> Saved;
};

TEST_F(ResourcesVariable, UnsetMeansTheKernelCounters) {
  unsetenv(kName);
  const auto module = sys::MakeResourceModule();
  EXPECT_NE(dynamic_cast<sys::KernelUserModule*>(module.get()), nullptr);
}

TEST_F(ResourcesVariable, SetMeansTheFileEvenWhenItCannotBeOpened) {
  const auto file = Temp.Write("resources", "85 80 90\n");
  setenv(kName, file.c_str(), 1);
  auto module = sys::MakeResourceModule();
  const auto handle = module->Load("user.exe");
  const auto address = module->Lookup(handle, "GetFreeSystemResources");
  ASSERT_NE(address, 0u);
  EXPECT_EQ(module->Call(address, 1), 80);

  // An empty name and a path that does not exist still give a file module, not the kernel one; its
  // Load answers a value below 32.
  for (const std::string& name : {std::string(), (Temp.Path() / "missing").string()}) {
    SCOPED_TRACE("\"" + name + "\"");
    setenv(kName, name.c_str(), 1);
    module = sys::MakeResourceModule();
    EXPECT_NE(dynamic_cast<sys::FileUserModule*>(module.get()), nullptr);
    EXPECT_LT(module->Load("user.exe"), 32);
  }
}

} // namespace
