#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/skin/SkinErrors.h"
#include "platform/value/Json.h"

namespace qv {

// The one palette, set of shared fills, text styles and metrics that every skin (and the UI
// constants) refer to by name, so all screens match.
class SkinTheme {
 public:
  struct TextStyle {
    std::string font = "Verdana";
    double size = 13;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t color = 0xFFFFFF;
    std::string align = "left";
    double letterSpacing = 0;
    double leading = 0;
  };

  SkinTheme() = default;
  // Reads theme.json: "palette" (name: "#rrggbb"), "fills" (name: fill), "textStyles"
  // (name: style) and "metrics" (name: number). Problems go to errors.
  static SkinTheme parse(const Json& json, const SkinErrors& errors);

  // A palette name or a "#rrggbb" literal.
  std::optional<std::uint32_t> color(std::string_view nameOrHex) const;
  const Json* fill(const std::string& name) const;
  const TextStyle* textStyle(const std::string& name) const;
  std::optional<double> metric(const std::string& name) const;

  // Reads the keys of a text style (from the theme or a text node) over a base style.
  static void readStyle(const Json& json, const SkinTheme& theme, TextStyle& style, const SkinErrors& errors,
                        const std::string& where);
  static bool isStyleKey(std::string_view key);

 private:
  std::map<std::string, std::uint32_t, std::less<>> palette_;
  std::map<std::string, Json, std::less<>> fills_;
  std::map<std::string, TextStyle, std::less<>> textStyles_;
  std::map<std::string, double, std::less<>> metrics_;
};

// "#rrggbb" to 0xRRGGBB.
std::optional<std::uint32_t> parseHexColor(std::string_view text);

}  // namespace qv
