#pragma once

#include <utility>

namespace qv {

// Calls a handler slot through a copy of it: the handler may clear or replace the slot, or
// release the object that holds it, without destroying the function while it runs.
template <class Fn, class... A>
void callThroughCopy(const Fn& slot, A&&... arguments) {
  if (!slot) return;
  Fn copy = slot;
  copy(std::forward<A>(arguments)...);
}

}  // namespace qv
