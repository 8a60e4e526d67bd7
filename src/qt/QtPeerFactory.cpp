#include "qt/QtPeerFactory.h"

#include "ui/Control.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

// The class name of a control, readable.
std::string KindOf(const TControl& control) {
  const char* mangled = typeid(control).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

} // namespace

std::unique_ptr<QtPeer> QtPeerFactory::Make(TControl& control, QWidget* parent,
                                            QtPeerContext& context) const {
  for (const Maker& make : FMakers)
    if (std::unique_ptr<QtPeer> peer = make(control, parent, context)) return peer;
  // An empty area would leave the user before a window with a hole and no word why.
  throw std::logic_error("no Qt peer for " + KindOf(control) + " " + control.Name());
}
