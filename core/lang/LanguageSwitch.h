#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// The player's choice of another interface language: the language is made current (its file
// fetched unless held) and, once it is ready, the current section is built again on the page it
// shows, without that page's parameters, so every screen speaks the new language.
class LanguageSwitch {
 public:
  // False, and nothing sent or rebuilt, for an empty code or the language already current.
  static bool choose(const std::string& code);
  // The languages to choose from: {code, name} each, the code standing in for a missing name.
  static Json options();
  // The current section again on its current page; the page history starts afresh.
  static void rebuildCurrentSection();
};

}  // namespace qv
