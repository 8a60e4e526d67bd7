// Peers by kind: a control gets its most derived kind's peer, and a kind without one is an
// error that names it.

#include "tty/TtyPeerFactory.h"
#include "tty/TtyCheckBox.h"
#include "tty/TtyEdit.h"
#include "tty/TtyPushToggle.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(TtyPeerFactoryTest, AControlGetsThePeerOfItsMostDerivedKind) {
  TCheckBox95 pushLook(nullptr);
  TCheckBox plain(nullptr);
  TEditRight right(nullptr);
  EXPECT_NE(dynamic_cast<TtyPushToggle*>(MakeTtyPeer(pushLook).get()), nullptr);
  EXPECT_NE(dynamic_cast<TtyCheckBox*>(MakeTtyPeer(plain).get()), nullptr);
  EXPECT_NE(dynamic_cast<TtyEdit*>(MakeTtyPeer(right).get()), nullptr) << "by its base";
}

class TStrange : public TControl {
public:
  using TControl::TControl;
};

TEST(TtyPeerFactoryTest, AKindWithoutAPeerIsAnErrorThatNamesIt) {
  TStrange strange(nullptr);
  strange.SetName("Strange1");
  try {
    (void)MakeTtyPeer(strange);
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("TStrange"), std::string::npos) << text;
    EXPECT_NE(text.find("Strange1"), std::string::npos) << text;
  }
}

} // namespace
