#pragma once

#include <string>
#include <vector>

#include "platform/skin/SkinErrors.h"
#include "platform/skin/SkinTheme.h"
#include "platform/value/Json.h"

namespace qv {

// Checks a skin description against the skin grammar: every field known for its node type,
// every value of the right kind, every colour, fill and text style found in the theme, every
// path readable, and no two siblings with one name. The skins it refers to are collected so
// the library can check that they exist and refer to no loop.
class SkinValidator {
 public:
  explicit SkinValidator(const SkinTheme& theme) : theme_(theme) {}

  void checkSkin(const Json& root, const SkinErrors& errors, std::vector<std::string>& references) const;
  // A fill: a colour, a theme fill's name, {"color", "alpha"} or a gradient.
  void checkFill(const Json& fill, const SkinErrors& errors, const std::string& where,
                 bool allowThemeFills = true) const;

 private:
  struct Walk {
    const SkinErrors& errors;
    std::vector<std::string>& references;
  };

  void checkNode(const Json& node, Walk& walk, const std::string& where) const;
  void checkChildren(const Json& list, Walk& walk, const std::string& where,
                     std::vector<std::string>& names) const;
  void checkFields(const Json& node, const std::string& type, Walk& walk, const std::string& where) const;
  void checkShape(const Json& node, Walk& walk, const std::string& where) const;
  void checkText(const Json& node, Walk& walk, const std::string& where) const;
  void checkButton(const Json& node, Walk& walk, const std::string& where) const;
  void checkClip(const Json& node, Walk& walk, const std::string& where) const;
  void checkStroke(const Json& stroke, Walk& walk, const std::string& where) const;
  void checkFilters(const Json& filters, Walk& walk, const std::string& where) const;
  void checkColor(const Json& color, const SkinErrors& errors, const std::string& where) const;

  const SkinTheme& theme_;
};

// The display type a node makes: "group", "clip", "button", "shape", "text", "image" or "skin".
std::string skinNodeType(const Json& node);

}  // namespace qv
