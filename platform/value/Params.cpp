/*
 * Stores named values in a map and reads them back through typed getters that all go through
 * find(). A getter falls back when the key is absent, but each has its own idea of which stored
 * values are usable.
 */
#include "platform/value/Params.h"

#include <cmath>

namespace qv {

Params Params::fromJson(const Json& object) {
  Params params;
  if (!object.is_object()) return params;
  for (auto it = object.begin(); it != object.end(); ++it)
    params.values_.emplace(it.key(), Value(it.value()));
  return params;
}

const Value* Params::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

Value Params::get(const std::string& key) const {
  const Value* value = find(key);
  return value ? *value : Value();
}

Params& Params::set(const std::string& key, Value value) {
  values_[key] = std::move(value);
  return *this;
}

bool Params::truthy(const std::string& key) const {
  const Value* value = find(key);
  return value && value->truthy();
}

// A stored null or live object gives the fallback, while a stored empty text is returned as it is.
std::string Params::getString(const std::string& key, const std::string& fallback) const {
  const Value* value = find(key);
  return value && !value->isNull() && !value->isObject() ? value->text() : fallback;
}

// Texts are not parsed: "5" gives the fallback. A live object does too, because its json() is
// null.
double Params::getNumber(const std::string& key, double fallback) const {
  const Value* value = find(key);
  if (!value) return fallback;
  const Json& json = value->json();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  return fallback;
}

int Params::getInt(const std::string& key, int fallback) const {
  double number = getNumber(key, fallback);
  // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2; NaN and infinity give the fallback.
  return std::isfinite(number) ? static_cast<int>(std::trunc(number)) : fallback;
}

bool Params::getBool(const std::string& key, bool fallback) const {
  const Value* value = find(key);
  // The fallback is for an absent key only; a stored null answers false even when the fallback is
  // true.
  return value ? value->truthy() : fallback;
}

const Json& Params::getJson(const std::string& key) const {
  // The result is a reference, so an absent key needs a null that outlives the call. A reference
  // to a stored value lasts only until that key is removed or the Params goes away.
  static const Json null;
  const Value* value = find(key);
  return value ? value->json() : null;
}

Json Params::toJson() const {
  Json object = Json::object();
  for (const auto& [key, value] : values_)
    if (!value.isObject()) object[key] = value.json();
  return object;
}

}  // namespace qv
