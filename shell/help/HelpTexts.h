#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class TextPanel;

// The help's records as text panels read them ({"name", "description"}): a row translated from a
// language table by its code, the server's own texts where the table has none.
class HelpTexts {
 public:
  HelpTexts() = delete;
  static Json translated(const Json& row, const std::string& table);
  // A text panel of a heading key over a text key.
  static std::shared_ptr<TextPanel> panel(const char* heading, const char* text);
};

}  // namespace qv
