#include "system/Services.h"

#include "system/FileProfile.h"
#include "system/LinuxQueries.h"
#include "system/MemoryRegistry.h"
#include "system/Module16.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Never called: the guard only installs a service and puts the previous one back.
class NoModules : public sys::Module16 {
public:
  std::int32_t Load(const std::string&) override { return 0; }
  void Release(std::int32_t) override {}
  std::uint32_t Lookup(std::int32_t, const std::string&) override { return 0; }
  std::uint16_t Call(std::uint32_t, std::uint16_t) override { return 0; }
};

void ExpectInForce(const sys::Services& expected) {
  const sys::Services now = sys::CurrentServices();
  EXPECT_EQ(now.modules, expected.modules);
  EXPECT_EQ(now.profiles, expected.profiles);
  EXPECT_EQ(now.queries, expected.queries);
  EXPECT_EQ(now.registry, expected.registry);
}

// A nested guard installs only what it is given and, when an exception passes through it, puts
// back the outer guard's services, not none; the outer one leaves none installed.
TEST(InstalledServices, PutsBackWhatWasInForceAlsoWhenAnExceptionPasses) {
  NoModules outerModules, innerModules;
  sys::FileProfile outerProfile, innerProfile;
  sys::LinuxQueries queries;
  sys::MemoryRegistry registry;
  ExpectInForce({});
  {
    const sys::Services outer{&outerModules, &outerProfile, &queries, &registry};
    const sys::InstalledServices outerInstalled(outer);
    ExpectInForce(outer);
    EXPECT_EQ(&sys::Modules16(), &outerModules);
    try {
      const sys::InstalledServices innerInstalled(
          {.modules = &innerModules, .profiles = &innerProfile});
      ExpectInForce({&innerModules, &innerProfile, &queries, &registry});
      throw std::runtime_error("a failure in the guarded scope");
    } catch (const std::runtime_error&) {
    }
    ExpectInForce(outer);
    EXPECT_EQ(&sys::Profiles(), &outerProfile);
  }
  ExpectInForce({});
  EXPECT_THROW(sys::Modules16(), std::logic_error);
}

} // namespace
