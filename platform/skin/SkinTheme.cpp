/*
 * Parses the theme's palette, metrics, fills and text styles into lookup tables, and answers
 * queries by name. Bad entries are reported and parsing goes on, so one run can list many
 * problems. The palette is read first because the later sections depend on it: fills are compared
 * with its names, and text styles resolve their colours through it. Queries tell a missing name
 * apart from a stored value by returning null or an empty optional.
 */
#include "platform/skin/SkinTheme.h"

#include <array>
#include <charconv>

namespace qv {

namespace {
constexpr std::array<std::string_view, 9> kStyleKeys{
    "font", "size", "bold", "italic", "underline", "color", "letterSpacing", "leading", "align"};
constexpr std::array<std::string_view, 4> kThemeSections{"palette", "fills", "textStyles", "metrics"};

// A section of the theme, or an empty object (kept alive for range loops).
const Json& section(const Json& json, const char* key) {
  // Static because the function returns a reference, which must stay valid after the return.
  static const Json kEmpty = Json::object();
  return json.contains(key) && json[key].is_object() ? json[key] : kEmpty;
}

bool contains(const auto& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

// Wants exactly "#" and six hex digits, in either case: "#ff8000" gives 0xff8000, while the short
// form "#f80" is refused for its length.
std::optional<std::uint32_t> parseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  // from_chars stops without an error at the first character that is no hex digit, so "#12345g" is
  // caught only by comparing end with the end of the text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool SkinTheme::isStyleKey(std::string_view key) {
  return contains(kStyleKeys, key);
}

SkinTheme SkinTheme::parse(const Json& json, const SkinErrors& errors) {
  SkinTheme theme;
  if (!json.is_object()) {
    errors.add("", "the theme must be an object");
    return theme;
  }
  for (const auto& [key, value] : json.items())
    if (!contains(kThemeSections, key)) errors.add(key, "unknown theme section");

  for (const auto& [name, value] : section(json, "palette").items()) {
    auto rgb = value.is_string() ? parseHexColor(value.get<std::string>()) : std::nullopt;
    if (rgb)
      theme.palette_[name] = *rgb;
    else
      errors.add("palette." + name, "a colour is written \"#rrggbb\"");
  }
  for (const auto& [name, value] : section(json, "metrics").items()) {
    if (value.is_number())
      theme.metrics_[name] = value.get<double>();
    else
      errors.add("metrics." + name, "a metric is a number");
  }
  // Fills are checked by the skin validator, which knows the fill grammar.
  for (const auto& [name, value] : section(json, "fills").items()) {
    // SkinPaint::fill looks among the fills before the colours, so a shared name would hide the
    // palette colour.
    if (theme.palette_.count(name))
      errors.add("fills." + name, "a fill may not share a palette colour's name");
    theme.fills_[name] = value;
  }
  for (const auto& [name, value] : section(json, "textStyles").items()) {
    // Starts from the default style, so fields the data leaves out keep their defaults.
    TextStyle style;
    // Anything but an object is skipped here, because readStyle reports it once as a whole.
    if (value.is_object())
      for (const auto& [key, unused] : value.items())
        if (!isStyleKey(key)) errors.add("textStyles." + name + "." + key, "unknown field");
    readStyle(value, theme, style, errors, "textStyles." + name);
    theme.textStyles_[name] = style;
  }
  return theme;
}

// Changes only the fields that json names with valid values and leaves the rest of style as it
// was, so a caller can pass a filled style and have json override parts of it. Unknown keys are
// not reported here; parse does that with isStyleKey.
void SkinTheme::readStyle(const Json& json, const SkinTheme& theme, TextStyle& style,
                          const SkinErrors& errors, const std::string& where) {
  if (!json.is_object()) {
    errors.add(where, "a text style is an object");
    return;
  }
  // A missing key is no error and leaves out unchanged; a value of the wrong type is reported and
  // also leaves it unchanged.
  auto number = [&](const char* key, double& out) {
    if (!json.contains(key)) return;
    if (json[key].is_number())
      out = json[key].get<double>();
    else
      errors.add(where + "." + key, "expected a number");
  };
  auto flag = [&](const char* key, bool& out) {
    if (!json.contains(key)) return;
    if (json[key].is_boolean())
      out = json[key].get<bool>();
    else
      errors.add(where + "." + key, "expected true or false");
  };
  if (json.contains("font")) {
    if (json["font"].is_string() && !json["font"].get<std::string>().empty())
      style.font = json["font"].get<std::string>();
    else
      errors.add(where + ".font", "expected a font name");
  }
  number("size", style.size);
  number("letterSpacing", style.letterSpacing);
  number("leading", style.leading);
  flag("bold", style.bold);
  flag("italic", style.italic);
  flag("underline", style.underline);
  if (json.contains("color")) {
    // The colour is resolved to its number now, so the finished style needs no palette lookup
    // later.
    auto rgb = json["color"].is_string() ? theme.color(json["color"].get<std::string>()) : std::nullopt;
    if (rgb)
      style.color = *rgb;
    else
      errors.add(where + ".color", "unknown colour " + json["color"].dump());
  }
  if (json.contains("align")) {
    std::string align = json["align"].is_string() ? json["align"].get<std::string>() : "";
    if (align == "left" || align == "center" || align == "right")
      style.align = align;
    else
      errors.add(where + ".align", "align is \"left\", \"center\" or \"right\"");
  }
}

// The palette is asked first, and text it does not hold is then read as "#rrggbb". Empty when
// neither works.
std::optional<std::uint32_t> SkinTheme::color(std::string_view nameOrHex) const {
  if (auto it = palette_.find(nameOrHex); it != palette_.end()) return it->second;
  return parseHexColor(nameOrHex);
}

// The pointer leads into the theme's own table, so it must not be used after the theme is gone.
const Json* SkinTheme::fill(const std::string& name) const {
  auto it = fills_.find(name);
  return it == fills_.end() ? nullptr : &it->second;
}

const SkinTheme::TextStyle* SkinTheme::textStyle(const std::string& name) const {
  auto it = textStyles_.find(name);
  return it == textStyles_.end() ? nullptr : &it->second;
}

// The optional keeps a metric of 0 distinct from a name that is not defined.
std::optional<double> SkinTheme::metric(const std::string& name) const {
  auto it = metrics_.find(name);
  if (it == metrics_.end()) return std::nullopt;
  return it->second;
}

}  // namespace qv
