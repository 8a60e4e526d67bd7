/*
 * Builds the error thrown when a desktop has no peer for a control, naming the control's dynamic
 * class in readable form.
 */
#include "ui/PeerFactory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace {

// The class name of a control, readable.
std::string KindOf(const TControl& control) {
  const char* mangled = typeid(control).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  // Falls back to the mangled name when demangling fails; the unique_ptr frees the buffer that
  // __cxa_demangle allocated.
  return status == 0 && name ? name.get() : mangled;
}

} // namespace

void peer_factory::NoPeer(const char* desktop, const TControl& control) {
  throw std::logic_error(std::string("no ") + desktop + " peer for " + KindOf(control) + " " +
                         control.Name());
}
