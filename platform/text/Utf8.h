#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv::utf8 {

// Valid UTF-8 with invalid bytes replaced by U+FFFD and control characters other than line
// breaks and tabs dropped ("\r\n" and "\r" become "\n").
std::string sanitize(std::string_view text);
std::size_t codePointCount(std::string_view text);
// The byte offset of a code point index, clamped to the text.
std::size_t byteOffset(std::string_view text, std::size_t codePointIndex);
std::size_t codePointIndex(std::string_view text, std::size_t byteOffset);
// Neighbouring code point boundaries of a byte offset.
std::size_t next(std::string_view text, std::size_t byteOffset);
std::size_t previous(std::string_view text, std::size_t byteOffset);
void append(std::string& out, std::uint32_t codePoint);

}  // namespace qv::utf8
