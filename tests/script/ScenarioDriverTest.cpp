#include "script/ScenarioDriver.h"

#include "system/Module16.h"
#include "system/Profile.h"
#include "system/RegistryApi.h"
#include "system/SystemQueries.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// The driver installs the system services for its run only: afterwards none of them may point
// into the driver or into the run's own locals, however the run ended.
TEST(ScenarioDriverTest, ARunLeavesNoServiceInstalled) {
  struct Case {
    const char* name;
    const char* scenario;
    int status;
  };
  const Case cases[] = {
      {"not started", "screen 800 600\n", 0},
      {"a mistake before the start", "no-such-command\n", 3},
      {"the program ran until the scenario ran out", "start\nwait 100\n", 0},
  };
  TempDir dir;
  const std::string before = std::filesystem::current_path().string();
  // The program keeps its settings file in the current directory.
  ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out, err;
    {
      ScenarioDriver driver(ParseScenario(c.scenario), out, err);
      EXPECT_EQ(driver.Run({}), c.status) << err.str();
    }
    EXPECT_THROW(sys::Profiles(), std::logic_error);
    EXPECT_THROW(sys::Modules16(), std::logic_error);
    EXPECT_THROW(sys::Queries(), std::logic_error);
    EXPECT_THROW(sys::Registries(), std::logic_error);
  }
  ASSERT_EQ(::chdir(before.c_str()), 0);
}

} // namespace
