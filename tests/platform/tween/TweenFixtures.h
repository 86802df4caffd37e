#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/tween/TweenProperty.h"
#include "support/VirtualLoopTest.h"

namespace qv::test {

// A plain struct: tweens reach its fields without any display object.
struct Point {
  double x = 0;
  double y = 0;
};

inline TweenProperty xOf(const std::shared_ptr<Point>& point) {
  return TweenProperty::field(point, "x", &Point::x);
}
inline TweenProperty yOf(const std::shared_ptr<Point>& point) {
  return TweenProperty::field(point, "y", &Point::y);
}

// Records callbacks in order, with the virtual time they came at.
struct Trace {
  std::vector<std::string> events;
  std::function<void()> mark(std::string what) {
    return [this, what = std::move(what)] { events.push_back(what); };
  }
  std::size_t count(const std::string& what) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), what));
  }
};

}  // namespace qv::test
