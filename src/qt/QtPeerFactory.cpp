/*
 * Maps each model control type to the Qt peer class that shows it, through PeerOf specialisations.
 * MakeQtPeer is the one entry point: it hands the control, the parent widget and the shared
 * context to the generic MakePeer, with the "Qt" tag. Every peer class named here takes the same
 * three constructor arguments.
 */
#include "qt/QtPeerFactory.h"

#include "qt/QtButton.h"
#include "qt/QtCheckBox.h"
#include "qt/QtComboBox.h"
#include "qt/QtEdit.h"
#include "qt/QtFormWindow.h"
#include "qt/QtGaugeWidget.h"
#include "qt/QtGroupBox.h"
#include "qt/QtLabel.h"
#include "qt/QtMemo.h"
#include "qt/QtPageControl.h"
#include "qt/QtPanel.h"
#include "qt/QtProgressBar.h"
#include "qt/QtPushToggle.h"
#include "qt/QtRadioButton.h"
#include "qt/QtRadioGroup.h"
#include "qt/QtTabSheet.h"
#include "qt/QtTrackBar.h"
#include "qt/QtUpDown.h"
#include "qt/QtUrlLabel.h"
#include "ui/PeerFactory.h"

// Each peer is constructed as Peer(Model&, QWidget* parent, QtPeerContext&).
template <> struct PeerOf<QtPeer, TForm> { using Type = QtFormWindow; };
// Each specialisation names the peer for one exact model type. A model type without one gets no Qt
// peer.
template <> struct PeerOf<QtPeer, TUrlLabel> { using Type = QtUrlLabel; };
template <> struct PeerOf<QtPeer, TLabel> { using Type = QtLabel; };
template <> struct PeerOf<QtPeer, TButton> { using Type = QtButton; };
template <> struct PeerOf<QtPeer, TGauge> { using Type = QtGaugeWidget; };
template <> struct PeerOf<QtPeer, TProgressBar> { using Type = QtProgressBar; };
template <> struct PeerOf<QtPeer, TPanel> { using Type = QtPanel; };
template <> struct PeerOf<QtPeer, TGroupBox> { using Type = QtGroupBox; };
template <> struct PeerOf<QtPeer, TPageControl> { using Type = QtPageControl; };
template <> struct PeerOf<QtPeer, TTabSheet> { using Type = QtTabSheet; };
template <> struct PeerOf<QtPeer, TTrackBar> { using Type = QtTrackBar; };
template <> struct PeerOf<QtPeer, TUpDown> { using Type = QtUpDown; };
template <> struct PeerOf<QtPeer, TEdit> { using Type = QtEdit; };
// The 95-style check box and radio button share the push-toggle peer, while the plain kinds each
// have their own.
template <> struct PeerOf<QtPeer, TCheckBox95> { using Type = QtPushToggle; };
template <> struct PeerOf<QtPeer, TCheckBox> { using Type = QtCheckBox; };
template <> struct PeerOf<QtPeer, TRadioButton95> { using Type = QtPushToggle; };
template <> struct PeerOf<QtPeer, TRadioButton> { using Type = QtRadioButton; };
template <> struct PeerOf<QtPeer, TRadioGroup> { using Type = QtRadioGroup; };
template <> struct PeerOf<QtPeer, TComboBox> { using Type = QtComboBox; };
template <> struct PeerOf<QtPeer, TMemo> { using Type = QtMemo; };

// The returned peer is owned by the caller.
std::unique_ptr<QtPeer> MakeQtPeer(TControl& control, QWidget* parent, QtPeerContext& context) {
  return MakePeer<QtPeer>("Qt", control, parent, context);
}
