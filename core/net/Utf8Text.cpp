/*
 * Copies bytes one UTF-8 sequence at a time, testing the limit before each append so that no
 * character is split.
 */
#include "core/net/Utf8Text.h"

namespace qv {

namespace {

// Length of the valid UTF-8 sequence at the front of text, or 0 when it is not one.
std::size_t sequenceLength(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  // Leads from 0x80 to 0xC1 give 0: they are continuation bytes or could only start an overlong
  // pair.
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  unsigned char second = byte(1);
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // above U+10FFFF
  return length;
}

}  // namespace

std::string Utf8Text::sanitize(std::string_view bytes, std::size_t maxBytes) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string text;
  // The 3 extra bytes are for the marker; npos is tested apart because adding 3 to it would wrap
  // around.
  text.reserve(std::min(bytes.size(), maxBytes == std::string::npos ? bytes.size() : maxBytes + 3));
  while (!bytes.empty()) {
    std::size_t length = sequenceLength(bytes);
    std::string_view next = length ? bytes.substr(0, length) : kReplacement;
    if (text.size() + next.size() > maxBytes) {
      text += "...";
      break;
    }
    text += next;
    // Only one bad byte is skipped, so the next may start a valid sequence: FF 41 gives U+FFFD and
    // "A".
    bytes.remove_prefix(length ? length : 1);
  }
  return text;
}

}  // namespace qv
