#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// One value of a parameter object or an argument list: plain data (Json) or a live object
// held by a shared pointer. A live object is read back with the exact pointer type it was stored as.
class Value {
 public:
  Value() = default;
  Value(Json json) : json_(std::move(json)) {}
  Value(const char* text) : json_(text) {}
  Value(std::string text) : json_(std::move(text)) {}
  template <class T>
  requires std::is_arithmetic_v<T> Value(T number) : json_(number) {}
  template <class T>
  Value(std::shared_ptr<T> object)
      : objectSet_(object != nullptr), object_(std::move(object)), holdsObject_(true) {}

  bool isObject() const { return holdsObject_; }
  bool isNull() const { return !holdsObject_ && json_.is_null(); }
  // The plain value; null for a live object.
  const Json& json() const { return json_; }

  template <class T>
  std::shared_ptr<T> object() const {
    if (!holdsObject_) return nullptr;
    if (auto* held = std::any_cast<std::shared_ptr<T>>(&object_)) return *held;
    return nullptr;
  }

  // Configuration truthiness: a live object counts when it is set.
  bool truthy() const { return holdsObject_ ? objectSet_ : isTruthy(json_); }
  std::string text() const { return holdsObject_ ? std::string() : toPlainText(json_); }
  double number(double fallback = 0) const { return json_.is_number() ? json_.get<double>() : fallback; }

 private:
  bool objectSet_ = false;
  Json json_;
  std::any object_;
  bool holdsObject_ = false;
};

using Args = std::vector<Value>;

}  // namespace qv
