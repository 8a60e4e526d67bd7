#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include <functional>

// A bar that shows a reading, as a screen reader meets it: a progress bar named by the label
// above it, whose value is the reading it shows now.
class QtAccessibleMeter : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  struct Reading {
    int value;
    int minimum;
    int maximum;
  };
  QtAccessibleMeter(QWidget* widget, std::function<Reading()> read);

  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QVariant currentValue() const override { return FRead().value; }
  // The reading is the probe's; nobody sets it from outside.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return FRead().maximum; }
  QVariant minimumValue() const override { return FRead().minimum; }
  QVariant minimumStepSize() const override { return 1; }

private:
  std::function<Reading()> FRead;
};
