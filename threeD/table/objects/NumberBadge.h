#pragma once

#include <functional>
#include <memory>

#include "platform/display/Point.h"

namespace qv {

class AbstractObject;

// A number pinned to a table object on the UI layer (a card's remaining duration, a deck's
// count). The HUD registers how badges are made; until it does, objects only keep their values.
class NumberBadge {
 public:
  struct Config {
    std::shared_ptr<AbstractObject> target;
    int value = 0;
    int maximum = 0;
    bool flyOnChange = true;  // a deck's count changes without a flying number
  };
  using Factory = std::function<std::shared_ptr<NumberBadge>(const Config&)>;

  virtual ~NumberBadge() = default;
  static void setFactory(Factory factory);
  // Nothing without a registered factory.
  static std::shared_ptr<NumberBadge> make(const Config& config);

  virtual void render() = 0;
  virtual int value() const = 0;
  virtual void setValue(int value) = 0;
  virtual void place(Point uiPoint) = 0;
  virtual void close() = 0;
};

}  // namespace qv
