#pragma once

#include <memory>

namespace qv {

namespace construction {

// Reaches T's protected constructor, configure and built() for make(); never named elsewhere.
template <class T>
class Made final : public T {
 public:
  Made() = default;
  void assemble(const typename T::Config& config) {
    this->T::configure(config);
    if constexpr (requires(Made & made) { made.built(); }) this->built();
  }
};

}  // namespace construction

// The one way a configured object is built: construct it, run the configure chain (every class
// calls its base's configure first and only reads its keys and makes its own parts), then run
// built() once, when every class has applied its keys. A configure never calls a virtual that
// needs a subclass's parts; whatever must see the whole object goes in built().
template <class T>
std::shared_ptr<T> make(const typename T::Config& config = {}) {
  auto object = std::make_shared<construction::Made<T>>();
  object->assemble(config);
  return object;
}

}  // namespace qv
