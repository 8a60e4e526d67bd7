/*
 * Wraps a maker function in an icon engine that calls it the first time the icon is needed and
 * forwards every paint, size, pixmap, add and query call to the icon it made. DeferredIcon hands a
 * new engine to a QIcon, which then owns it.
 */
#include "qt/QtDeferredIcon.h"

#include <QIconEngine>

#include <optional>
#include <utility>

namespace {

// Every question goes to the icon made on the first one.
class DeferredEngine final : public QIconEngine {
public:
  explicit DeferredEngine(std::function<QIcon()> make) : FMake(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    // The size asked of an engine is in device pixels; the icon's own call wants logical ones.
    return Icon().pixmap(size / scale, scale, mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    Icon().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
               QIcon::State state) override {
    Icon().addFile(fileName, size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  bool isNull() override { return Icon().isNull(); }
  // The copy takes the maker and, if it has been made already, the icon; a copy cloned before
  // first use runs the maker on its own.
  QIconEngine* clone() const override { return new DeferredEngine(*this); }

private:
  // The maker runs at most once per engine; a null icon it returns is kept as well, so the maker
  // is not asked again.
  QIcon& Icon() {
    if (!FIcon) FIcon = FMake();
    return *FIcon;
  }

  std::function<QIcon()> FMake;
  std::optional<QIcon> FIcon;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
  return QIcon(new DeferredEngine(std::move(make)));
}
