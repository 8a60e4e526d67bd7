#pragma once

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Gauge.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"
#include "ui/UpDown.h"
#include "ui/UrlLabel.h"

#include <memory>
#include <type_traits>

template <class... Kinds> struct KindList {};

// The control kinds a desktop shows. A control gets the peer of the first kind it belongs to,
// so a derived kind stands before its base.
using ControlKinds =
    KindList<TForm, TUrlLabel, TLabel, TButton, TGauge, TProgressBar, TPanel, TGroupBox,
             TPageControl, TTabSheet, TTrackBar, TUpDown, TEdit, TCheckBox95, TCheckBox,
             TRadioButton95, TRadioButton, TRadioGroup, TComboBox, TMemo>;

// Each desktop names its peer class for every kind, by its peer base:
//   template <> struct PeerOf<QtPeer, TLabel> { using Type = QtLabel; };
// A desktop that leaves a kind out does not compile.
template <class PeerBase, class Model> struct PeerOf;

namespace peer_factory {

constexpr bool DerivedFirst(KindList<>) {
  return true;
}
template <class First, class... Rest> constexpr bool DerivedFirst(KindList<First, Rest...>) {
  return (!std::is_base_of_v<First, Rest> && ...) && DerivedFirst(KindList<Rest...>{});
}
static_assert(DerivedFirst(ControlKinds{}), "a kind stands after its base, which would take it");

template <class PeerBase, class Model, class... Args>
std::unique_ptr<PeerBase> MakeIf(TControl& control, Args&... args) {
  auto* model = dynamic_cast<Model*>(&control);
  if (!model) return nullptr;
  return std::make_unique<typename PeerOf<PeerBase, Model>::Type>(*model, args...);
}

template <class PeerBase, class... Kinds, class... Args>
std::unique_ptr<PeerBase> MakeFirst(KindList<Kinds...>, TControl& control, Args&... args) {
  std::unique_ptr<PeerBase> peer;
  (void)((peer = MakeIf<PeerBase, Kinds>(control, args...)) || ...);
  return peer;
}

// Throws std::logic_error naming the desktop, the control's class and its name.
[[noreturn]] void NoPeer(const char* desktop, const TControl& control);

} // namespace peer_factory

// The peer of a control on a desktop, constructed as Peer(Model&, args...) for the first of
// ControlKinds the control belongs to. Throws std::logic_error for a control of no such kind:
// an empty area would leave the user before a window with a hole and no word why.
template <class PeerBase, class... Args>
std::unique_ptr<PeerBase> MakePeer(const char* desktop, TControl& control, Args&&... args) {
  std::unique_ptr<PeerBase> peer =
      peer_factory::MakeFirst<PeerBase>(ControlKinds{}, control, args...);
  if (!peer) peer_factory::NoPeer(desktop, control);
  return peer;
}
