#pragma once

#include "qt/QtOwner.h"
#include "qt/QtPeer.h"
#include "qt/QtPeerContext.h"
#include "ui/Types.h"

#include <QWidget>

class QMenuBar;
class TForm;

// A form: a top-level window whose client area sits below its menu bar. The model's Left and
// Top are the outer corner of the frame, counted from the work area's corner; its client size is
// the area below the menu bar. The close box and the minimise box are queued as requests; the
// window itself neither closes nor minimises, the application decides.
class QtFormWindow : public QWidget, public QtPeer, public QtOwnWindow {
public:
  QtFormWindow(TForm& form, QWidget* parent, QtPeerContext& context);
  QWidget& Widget() override { return *this; }
  QWidget& Container() override { return *FClient; }
  void Apply(Change what) override;
  TForm& Form() const { return FForm; }
  // Shown modal or framed as a dialog, rather than a window of its own standing.
  bool IsDialog() const;
  // The widget is the window or lies in its client area (not in its menu bar).
  bool Holds(const QWidget& widget) const;

  // The height of the menu bar above the client area; 0 without one.
  int MenuBarHeight() const;
  // Once the window manager has framed the shown window: a frame other than the one it was
  // placed by is learnt, and the window placed again so that its outer corner is the model's.
  void CheckFrame();
  // The work area (the model's screen) has moved or changed its size from before to now.
  void WorkAreaMoved(const QRect& before, const QRect& now);
  // The window manager minimised the window and the application refused: back to normal.
  void Unminimize();

protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

private:
  void ApplyFlags();
  // Shows the window with the window-manager hints of its flags.
  void ShowFramed();
  void ApplyGeometry();
  // Places the window with its outer corner at corner, in the model's frame.
  void ApplyGeometryAt(QPoint corner);
  void BuildMenuBar();
  // Under sway: once sway manages the shown window, its frame is learnt and the window put
  // where the model says, which sway does only when told over its socket.
  void PlaceUnderSway();

  TForm& FForm;
  QtPeerContext& FContext;
  QWidget* FClient;
  QMenuBar* FMenuBar = nullptr;
  QMargins FPlacedFrame;
  // Under sway: the shown window has been put in its place since it was last mapped.
  bool FSwayPlaced = false;
};
