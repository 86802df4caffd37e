/*
 * Reshapes JSON lists and objects: merging, grouping, indexing by a property, and filling in
 * translated texts. Values used as keys are first turned into plain text, so differing types with
 * the same text meet under one key. Input of the wrong kind gives an empty result instead of an
 * error. The two methods returning a reference change their argument in place; the others build a
 * new value.
 */
#include "core/util/ObjectUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace qv {

namespace {

Json makeObjectWith(const Json& list, const std::string& keyProperty, ObjectUtil::MakeObjectOptions options,
                    const std::function<Json(const Json&)>& pick) {
  Json result = Json::object();
  if (!list.is_array()) return result;
  for (const Json& item : list) {
    // Null when the item is no object or lacks the property. Unless nulls are skipped, such an
    // item is stored under the name "null", and an item with a repeated key replaces the earlier
    // one.
    const Json* key = item.is_object() && item.contains(keyProperty) ? &item[keyProperty] : nullptr;
    if (options.skipNulls && (!key || key->is_null())) continue;
    result[key ? toPlainText(*key) : std::string("null")] = pick(item);
  }
  return result;
}

}  // namespace

Json& ObjectUtil::extend(Json& target, std::initializer_list<const Json*> sources) {
  // A target of another kind loses its content here and starts as an empty object.
  if (!target.is_object()) target = Json::object();
  for (const Json* source : sources) {
    if (!source) continue;
    if (source->is_object()) {
      for (auto it = source->begin(); it != source->end(); ++it) target[it.key()] = it.value();
    } else if (source->is_array()) {
      // List positions become text keys: ["a", "b"] sets "0" to "a" and "1" to "b", replacing
      // those keys if present.
      for (std::size_t i = 0; i < source->size(); ++i) target[std::to_string(i)] = (*source)[i];
    }
  }
  return target;
}

Json ObjectUtil::group(const Json& list, const std::string& key) {
  std::map<std::string, Json> groups;
  // The map sorts its keys, so the order of first appearance is kept separately: ids 2, 1, 2 give
  // the group of both 2s first, then the 1.
  std::vector<std::string> order;
  if (list.is_array()) {
    for (const Json& item : list) {
      // Items without the key share one group with those whose value is an empty text.
      std::string value = item.is_object() && item.contains(key) ? toPlainText(item[key]) : std::string();
      auto [it, inserted] = groups.try_emplace(value, Json::array());
      if (inserted) order.push_back(value);
      it->second.push_back(item);
    }
  }
  Json result = Json::array();
  // Each value was recorded once, on insertion, so no group is moved out twice.
  for (const auto& value : order) result.push_back(std::move(groups[value]));
  return result;
}

Json ObjectUtil::mapProperty(const Json& list, const std::string& property) {
  Json result = Json::array();
  if (!list.is_array()) return result;
  for (const Json& item : list) {
    if (item.is_object() && item.contains(property) && !item[property].is_null())
      result.push_back(toPlainText(item[property]));
    else
      result.push_back(nullptr);
  }
  return result;
}

Json ObjectUtil::makeObject(const Json& list, const std::string& keyProperty, const std::string& choice,
                            MakeObjectOptions options) {
  return makeObjectWith(list, keyProperty, options, [&](const Json& item) -> Json {
    // An empty choice keeps the whole item; a chosen property the item lacks is stored as null.
    if (choice.empty()) return item;
    return item.is_object() && item.contains(choice) ? item[choice] : Json();
  });
}

Json ObjectUtil::makeObject(const Json& list, const std::string& keyProperty, const ValueChoice& choice,
                            MakeObjectOptions options) {
  return makeObjectWith(list, keyProperty, options, choice);
}

Json& ObjectUtil::translateList(Json& list, const std::string& repository, const std::string& idProperty,
                                const std::vector<std::string>& names, const TextLookup& lookup) {
  if (!list.is_array()) {
    list = Json::array();
    return list;
  }
  for (Json& item : list) {
    if (!item.is_object()) continue;
    // Copied before any writing, so the lookups keep using the original id even if the id property
    // is among the names.
    Json id = item.contains(idProperty) ? item[idProperty] : Json();
    for (std::size_t position = 0; position < names.size(); ++position) {
      const std::string& name = names[position];
      // With id 7 and the names "title" and "text", the path for "text" is [7, 1], so the order of
      // the names must match the repository's. Without a lookup every text counts as empty.
      std::string text = lookup ? lookup(repository, Json::array({id, position})) : std::string();
      if (!text.empty())
        item[name] = text;
      else if (!item.contains(name) || item[name].is_null())
        item[name] = "";
    }
  }
  return list;
}

Json ObjectUtil::makeArray(const Json& object) {
  Json result = Json::array();
  if (object.is_object() || object.is_array())
    for (const Json& value : object) result.push_back(value);
  return result;
}

std::string ObjectUtil::className(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is released with free. If it fails, the
  // raw type name is returned.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace qv
