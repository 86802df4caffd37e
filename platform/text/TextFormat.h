#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qv {

enum class TextAlign { Left, Center, Right, Justify };

// Character and paragraph formatting. Fields left empty are taken from what the format is laid
// over (the field's default format, the enclosing HTML tag).
struct TextFormat {
  std::optional<std::string> font;     // a design name ("Verdana", "Georgia", "Diamond Gothic", ...)
  std::optional<double> size;          // pixels
  std::optional<std::uint32_t> color;  // RGB
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<bool> underline;
  std::optional<double> letterSpacing;  // extra pixels between characters
  std::optional<TextAlign> align;
  std::optional<double> leading;  // extra pixels between lines

  // This format with every field other sets replaced.
  TextFormat overriddenBy(const TextFormat& other) const;
  // Every field set: this one's, else the field's defaults.
  TextFormat resolved() const;
  bool operator==(const TextFormat&) const = default;

  static TextFormat defaults();  // a serif face at 12 pixels in black, left-aligned
};

}  // namespace qv
