/*
 * Ties field names to a record's members through pairs of closures and moves server JSON through
 * them. setData() stores the keys, hands each value to a hook or a field, then translates and
 * fires the callback; toJSON() reads back through the same closures. These hold references, so
 * each target must live as long as the mapper can use it.
 */
#include "core/records/DataMapper.h"

#include <cmath>

#include "core/records/ServerNumber.h"

namespace qv {

DataMapper::DataMapper(const Config& config) : callbacks_({config.callbacks, config.events}) {}

DataMapper::~DataMapper() = default;

void DataMapper::field(const std::string& name, bool& target) {
  fields_[name] = {[&target](const Json& v) {
                     const double number = serverNumberOf(v);
                     // The fraction is cut off before the test: 2 gives true, 0.5 gives false, and
                     // so does a number that is not finite.
                     target = std::isfinite(number) && std::trunc(number) != 0;
                   },
                   [&target] { return Json(target); }};
}

void DataMapper::field(const std::string& name, int& target) {
  fields_[name] = {[&target](const Json& v) {
                     // When the value yields no whole number, the member keeps what it had.
                     if (auto number = wholeNumberOf(v)) target = *number;
                   },
                   [&target] { return Json(target); }};
}

void DataMapper::field(const std::string& name, double& target) {
  fields_[name] = {[&target](const Json& v) { target = serverNumberOf(v); },
                   [&target] { return Json(target); }};
}

void DataMapper::field(const std::string& name, std::string& target) {
  fields_[name] = {[&target](const Json& v) { target = toPlainText(v); }, [&target] { return Json(target); }};
}

void DataMapper::field(const std::string& name, Json& target) {
  fields_[name] = {[&target](const Json& v) { target = v; }, [&target] { return target; }};
}

void DataMapper::hook(const std::string& name, std::function<void(const Json&)> setter) {
  hooks_[name] = std::move(setter);
}

void DataMapper::translateHook(const std::string& name,
                               std::function<std::string(const std::string&, const Json&)> translator) {
  translateHooks_[name] = std::move(translator);
}

void DataMapper::setMultilang(std::string repository, std::string codeField,
                              std::vector<std::string> fields) {
  multilangRepo_ = std::move(repository);
  multilangRepoKey_ = std::move(codeField);
  multilangProps_ = std::move(fields);
}

bool DataMapper::declares(const std::string& name) const {
  return fields_.count(name) || hooks_.count(name);
}

void DataMapper::setData(const Json& data, bool silent) {
  if (destroyed_ || !data.is_object()) return;
  // All keys are stored before the first hook runs, so a hook that reads params() sees the whole
  // update whatever the key order.
  for (auto it = data.begin(); it != data.end(); ++it) params_[it.key()] = it.value();
  for (auto it = data.begin(); it != data.end(); ++it) {
    // A hook wins over a field of the same name; a key with neither stays in the parameter map
    // only.
    if (auto hooked = hooks_.find(it.key()); hooked != hooks_.end()) {
      hooked->second(it.value());
    } else if (auto declared = fields_.find(it.key()); declared != fields_.end()) {
      declared->second.assign(it.value());
    }
  }
  translate();
  // destroyed_ is read again because the hooks and translators run above may have ended the
  // record.
  if (!silent && !destroyed_) callbacks_.execute("setData", {Json(data)});
}

Json DataMapper::fieldValue(const std::string& name) const {
  auto it = fields_.find(name);
  if (it != fields_.end()) return it->second.read();
  // A name without a field falls back to the last value received, and to null when there was none.
  return params_.contains(name) ? params_[name] : Json();
}

void DataMapper::assignTranslation(const std::string& name, const std::string& text) {
  if (auto it = fields_.find(name); it != fields_.end())
    it->second.assign(text);
  else
    params_[name] = text;
}

void DataMapper::translate() {
  if (multilangRepo_.empty() || multilangRepoKey_.empty()) return;
  Json code = fieldValue(multilangRepoKey_);
  if (!isTruthy(code)) return;
  auto source = textSource_ ? textSource_ : TextSource::current();
  for (std::size_t position = 0; position < multilangProps_.size(); ++position) {
    const std::string& name = multilangProps_[position];
    if (auto hooked = translateHooks_.find(name); hooked != translateHooks_.end()) {
      // A translator's answer is assigned even when it is empty, unlike a text from the source.
      assignTranslation(name, hooked->second(name, params_));
      continue;
    }
    if (!source) continue;
    // The position is part of the lookup: code 7 with fields "name" and "info" asks for [7, 0] and
    // [7, 1], so the order given to setMultilang() must match the texts.
    std::string text = source->text(multilangRepo_, Json::array({code, position}));
    if (!text.empty()) assignTranslation(name, text);  // a missing translation keeps the server's text
  }
}

Json DataMapper::toJSON() const {
  Json out = Json::object();
  for (const auto& name : props_) out[name] = fieldValue(name);
  return out;
}

void DataMapper::destroy() {
  if (destroyed_) return;
  // Set first, so a nested destroy() returns at once and setData() takes nothing more.
  destroyed_ = true;
  callbacks_.destroy();
  params_ = Json::object();
  textSource_.reset();
  // Without its names toJSON() writes an empty object, while the declared fields stay readable
  // through fieldValue().
  props_.clear();
  multilangProps_.clear();
  hooks_.clear();
  translateHooks_.clear();
}

}  // namespace qv
