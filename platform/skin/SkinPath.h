#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The outline of a path shape, written as absolute commands: "M x y" moves, "L x y" draws a
// line, "Q cx cy x y" a quadratic curve, "Z" closes the figure. Numbers are separated by blanks
// or commas.
struct SkinPath {
  struct Command {
    char op;  // 'M', 'L', 'Q' or 'Z'
    double values[4];
  };
  std::vector<Command> commands;

  // The path, or the reason it cannot be read.
  static std::optional<SkinPath> parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace qv
