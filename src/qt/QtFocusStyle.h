#pragma once

#include <QProxyStyle>

// The style the program runs in, with the focus shown at a glance on every control that takes
// it: a dotted frame in the text colour, drawn also where the style leaves the focus unmarked
// (push buttons) or marks it only after Qt's own Tab (the program moves the focus itself).
// Nothing else of the look changes; the style's icons are made only when first drawn.
class QtFocusStyle : public QProxyStyle {
public:
  // The application's style wrapped; once per application.
  static void Install();

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;

private:
  using QProxyStyle::QProxyStyle;
};
