/*
 * Binds each control kind to the terminal peer that draws it through PeerOf specializations, and
 * builds the peer for a given control through MakePeer under the name "terminal". By the header's
 * contract, a kind without a peer makes the call throw std::logic_error.
 */
#include "tty/TtyPeerFactory.h"

#include "tty/TtyButton.h"
#include "tty/TtyCheckBox.h"
#include "tty/TtyComboBox.h"
#include "tty/TtyEdit.h"
#include "tty/TtyFormPeer.h"
#include "tty/TtyGauge.h"
#include "tty/TtyGroupBox.h"
#include "tty/TtyLabel.h"
#include "tty/TtyMemo.h"
#include "tty/TtyPageControl.h"
#include "tty/TtyPanel.h"
#include "tty/TtyProgressBar.h"
#include "tty/TtyPushToggle.h"
#include "tty/TtyRadioButton.h"
#include "tty/TtyRadioGroup.h"
#include "tty/TtyTabSheet.h"
#include "tty/TtyTrackBar.h"
#include "tty/TtyUpDown.h"
#include "tty/TtyUrlLabel.h"
#include "ui/PeerFactory.h"

// Each peer is constructed as Peer(Model&).
template <> struct PeerOf<TtyPeer, TForm> { using Type = TtyFormPeer; };
// TUrlLabel has its own entry apart from TLabel, and TCheckBox95 and TRadioButton95 have theirs
// apart from TCheckBox and TRadioButton.
template <> struct PeerOf<TtyPeer, TUrlLabel> { using Type = TtyUrlLabel; };
template <> struct PeerOf<TtyPeer, TLabel> { using Type = TtyLabel; };
template <> struct PeerOf<TtyPeer, TButton> { using Type = TtyButton; };
template <> struct PeerOf<TtyPeer, TGauge> { using Type = TtyGauge; };
template <> struct PeerOf<TtyPeer, TProgressBar> { using Type = TtyProgressBar; };
template <> struct PeerOf<TtyPeer, TPanel> { using Type = TtyPanel; };
template <> struct PeerOf<TtyPeer, TGroupBox> { using Type = TtyGroupBox; };
template <> struct PeerOf<TtyPeer, TPageControl> { using Type = TtyPageControl; };
template <> struct PeerOf<TtyPeer, TTabSheet> { using Type = TtyTabSheet; };
template <> struct PeerOf<TtyPeer, TTrackBar> { using Type = TtyTrackBar; };
template <> struct PeerOf<TtyPeer, TUpDown> { using Type = TtyUpDown; };
template <> struct PeerOf<TtyPeer, TEdit> { using Type = TtyEdit; };
// Both push-button-style kinds share TtyPushToggle, which takes any TButtonControl and tells a
// check box from a radio button when it draws.
template <> struct PeerOf<TtyPeer, TCheckBox95> { using Type = TtyPushToggle; };
template <> struct PeerOf<TtyPeer, TCheckBox> { using Type = TtyCheckBox; };
template <> struct PeerOf<TtyPeer, TRadioButton95> { using Type = TtyPushToggle; };
template <> struct PeerOf<TtyPeer, TRadioButton> { using Type = TtyRadioButton; };
template <> struct PeerOf<TtyPeer, TRadioGroup> { using Type = TtyRadioGroup; };
template <> struct PeerOf<TtyPeer, TComboBox> { using Type = TtyComboBox; };
template <> struct PeerOf<TtyPeer, TMemo> { using Type = TtyMemo; };

// The returned peer holds a reference to control, so control must outlive it.
std::unique_ptr<TtyPeer> MakeTtyPeer(TControl& control) {
  return MakePeer<TtyPeer>("terminal", control);
}
