#pragma once

#include <string>
#include <string_view>

namespace qv {

// An event's type text together with the class its events are dispatched as. Registering with it
// checks at compile time that the listener takes that class (or a base of it), so a listener of
// the wrong class cannot compile instead of silently never firing.
template <class E>
class EventType {
 public:
  using EventClass = E;

  constexpr explicit EventType(const char* name) : name_(name) {}

  constexpr const char* name() const { return name_; }
  operator std::string() const { return name_; }

  friend bool operator==(const EventType& type, std::string_view text) { return text == type.name_; }

 private:
  const char* name_;
};

}  // namespace qv
