#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "platform/value/Json.h"

namespace qv {

struct MakeObjectOptions {
  bool skipNulls = false;
};

// Operations on plain key-value objects and lists of them, as they come from the server.
class ObjectUtil {
 public:
  using MakeObjectOptions = qv::MakeObjectOptions;
  // Looks up a language text by repository name and selector path (the language table's text()).
  using TextLookup = std::function<std::string(const std::string& key, const Json& path)>;
  using ValueChoice = std::function<Json(const Json& item)>;

  // Copies every key of each object source (every index of a list source) into the target;
  // other sources are skipped. Later sources win.
  static Json& extend(Json& target, std::initializer_list<const Json*> sources);
  // Lists of the objects sharing one value of the key, in list order within each group.
  static Json group(const Json& list, const std::string& key = "id");
  // The property of each element as text (null where absent).
  static Json mapProperty(const Json& list, const std::string& property);
  // An object from each item's key value (as text) to the chosen property, or the item itself
  // when the choice is empty.
  static Json makeObject(const Json& list, const std::string& keyProperty, const std::string& choice = {},
                         MakeObjectOptions options = {});
  static Json makeObject(const Json& list, const std::string& keyProperty, const ValueChoice& choice,
                         MakeObjectOptions options = {});
  // Replaces each named property by the text at [item's id, position of the name] in the
  // repository; an empty text keeps the value, or sets the empty text where there was none.
  static Json& translateList(Json& list, const std::string& repository, const std::string& idProperty,
                             const std::vector<std::string>& names, const TextLookup& lookup);
  static Json makeArray(const Json& object);
  // The class's name as written in the source, with its namespaces.
  static std::string className(const std::type_info& type);
};

}  // namespace qv
