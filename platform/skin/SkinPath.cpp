/*
 * Parses path text in one pass into commands with their numbers, and stops at the first error.
 * Each turn of the loop reads a command letter and then as many numbers as arity gives for it.
 */
#include "platform/skin/SkinPath.h"

#include <cctype>
#include <charconv>

namespace qv {

namespace {

int arity(char op) {
  switch (op) {
    case 'M':
    case 'L':
      return 2;
    case 'Q':
      return 4;
    case 'Z':
      return 0;
    default:
      // -1 marks an unknown letter, as 0 is a valid count for Z.
      return -1;
  }
}

void skipSeparators(std::string_view text, std::size_t& at) {
  while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ',')) ++at;
}

}  // namespace

std::optional<SkinPath> SkinPath::parse(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<SkinPath> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  SkinPath path;
  std::size_t at = 0;
  skipSeparators(text, at);
  while (at < text.size()) {
    // The letter must be repeated for each command: in "M 0 0 10 10" the second 1 is read as a
    // command and refused.
    char op = text[at++];
    int count = arity(op);
    if (count < 0) return fail(std::string("unknown path command '") + op + "'");
    if (path.commands.empty() && op != 'M') return fail("a path begins with M");
    Command command{op, {0, 0, 0, 0}};
    for (int i = 0; i < count; ++i) {
      // std::from_chars does not skip blanks itself, so separators are passed before each number.
      skipSeparators(text, at);
      const char* begin = text.data() + at;
      auto [end, status] = std::from_chars(begin, text.data() + text.size(), command.values[i]);
      if (status != std::errc())
        return fail(std::string("command '") + op + "' needs " + std::to_string(count) + " numbers");
      at += static_cast<std::size_t>(end - begin);
    }
    path.commands.push_back(command);
    skipSeparators(text, at);
  }
  if (path.commands.empty()) return fail("an empty path");
  return path;
}

}  // namespace qv
