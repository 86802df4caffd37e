#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

// Where language texts come from: a key and a selector (a language code, a position, or a path
// of keys and positions). The language manager is the real one; tests install their own.
class TextSource {
 public:
  virtual ~TextSource() = default;
  virtual std::string text(const std::string& key, const Json& selector = Json()) const = 0;

  // The application's current source; none until a language is loaded.
  static std::shared_ptr<const TextSource> current();
  static void setCurrent(std::shared_ptr<const TextSource> source);
};

}  // namespace qv
