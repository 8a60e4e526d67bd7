#pragma once

#include "tty/TtyPeer.h"

#include <functional>
#include <memory>
#include <vector>

// Makes the peer for a control by its kind: one peer class and one Register line per kind.
class TtyPeerFactory {
public:
  // A control gets the peer of the first registered kind it belongs to, so a derived kind
  // must be registered before its base.
  template <class Model, class Peer> void Register() {
    FMakers.push_back([](TControl& control) -> std::unique_ptr<TtyPeer> {
      auto* model = dynamic_cast<Model*>(&control);
      if (!model) return nullptr;
      return std::make_unique<Peer>(*model);
    });
  }
  // The peer of a control; throws std::logic_error for a kind not registered.
  std::unique_ptr<TtyPeer> Make(TControl& control) const;

private:
  std::vector<std::function<std::unique_ptr<TtyPeer>(TControl&)>> FMakers;
};
