/*
 * Layers one set of optional formatting fields over another, where an empty field yields to the
 * value beneath it. Resolving lays a format over the full defaults, so no field of the result is
 * empty.
 */
#include "platform/text/TextFormat.h"

namespace qv {

namespace {
template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}
}  // namespace

// Works on a copy. A field without its own take() line here would silently keep the lower value.
TextFormat TextFormat::overriddenBy(const TextFormat& other) const {
  TextFormat result = *this;
  take(result.font, other.font);
  take(result.size, other.size);
  take(result.color, other.color);
  take(result.bold, other.bold);
  take(result.italic, other.italic);
  take(result.underline, other.underline);
  take(result.letterSpacing, other.letterSpacing);
  take(result.align, other.align);
  take(result.leading, other.leading);
  return result;
}

TextFormat TextFormat::defaults() {
  // resolved() relies on each field being set here.
  return TextFormat{.font = "Times New Roman",
                    .size = 12,
                    .color = 0x000000,
                    .bold = false,
                    .italic = false,
                    .underline = false,
                    .letterSpacing = 0,
                    .align = TextAlign::Left,
                    .leading = 0};
}

TextFormat TextFormat::resolved() const {
  return defaults().overriddenBy(*this);
}

}  // namespace qv
