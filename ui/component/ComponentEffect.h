#pragma once

#include <memory>

namespace qv {

class Component;

// An effect bound to a component (its configuration's `effects`), driven by position with
// startEffect and stopEffect. The component owns its effects; an effect knows its target weakly.
class ComponentEffect {
 public:
  virtual ~ComponentEffect() = default;
  virtual void setTarget(const std::shared_ptr<Component>& target) = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual void destroy() = 0;
};

}  // namespace qv
