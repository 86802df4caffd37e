/*
 * Encodes, cleans and walks UTF-8 text. sanitize() checks each sequence with decode() and rebuilds
 * the text through append(). The counting and stepping functions only look for continuation bytes
 * and do no validation, so their results are true character positions only for valid text.
 */
#include "platform/text/Utf8.h"

#include <algorithm>

namespace qv::utf8 {

namespace {
bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The code point at i and its length, or length 0 when the bytes there are not valid UTF-8.
std::uint32_t decode(std::string_view text, std::size_t i, std::size_t& length) {
  auto c = static_cast<unsigned char>(text[i]);
  length = 0;
  int extra;
  std::uint32_t value;
  if (c < 0x80) {
    length = 1;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1, value = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2, value = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3, value = c & 0x07;
  } else {
    return 0;
  }
  // The last byte needed is at i + extra; a sequence cut off by the end is invalid.
  if (i + extra >= text.size()) return 0;
  for (int k = 1; k <= extra; ++k) {
    auto next = static_cast<unsigned char>(text[i + k]);
    if (!continuation(next)) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
    value = value << 6 | (next & 0x3F);
  }
  static constexpr std::uint32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values beyond Unicode. C0 80 decodes to 0, below the
  // two-byte minimum of 0x80.
  if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  length = std::size_t(extra) + 1;
  return value;
}
}  // namespace

void append(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | cp >> 18);
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length;
    std::uint32_t cp = decode(text, i, length);
    if (length == 0) {
      // Advancing a single byte lets decoding resume at the next valid sequence, at the cost of
      // one U+FFFD per bad byte.
      append(out, 0xFFFD);
      ++i;
      continue;
    }
    i += length;
    if (cp == '\r') {
      out += '\n';
      // CR LF becomes one newline, as does a lone CR. Control characters below 0x20 other than
      // newline and tab are dropped, and so is 0x7F.
      if (i < text.size() && text[i] == '\n') ++i;
    } else if (cp == '\n' || cp == '\t' || (cp >= 0x20 && cp != 0x7F)) {
      append(out, cp);
    }
  }
  return out;
}

std::size_t codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (!continuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

// Walks from the start, so the cost grows with index; an index past the end gives text.size().
std::size_t byteOffset(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  while (index > 0 && i < text.size()) {
    i = next(text, i);
    --index;
  }
  return i;
}

std::size_t codePointIndex(std::string_view text, std::size_t offset) {
  return codePointCount(text.substr(0, std::min(offset, text.size())));
}

std::size_t next(std::string_view text, std::size_t i) {
  if (i >= text.size()) return text.size();
  ++i;
  while (i < text.size() && continuation(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// Steps back at least one byte, then on to the lead byte of that character.
std::size_t previous(std::string_view text, std::size_t i) {
  if (i == 0) return 0;
  i = std::min(i, text.size()) - 1;
  while (i > 0 && continuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

}  // namespace qv::utf8
