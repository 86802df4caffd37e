#pragma once

#include <cstdint>
#include <vector>

namespace qv {

// How stat points are spent on a hero's stats, row by row: a row starts at the hero's current
// value and steps by its `upgrade`, never below where it started; each step costs its `cost`.
// Points are counted in 32-bit whole numbers, cut toward zero after every addition. A row whose
// upgrade is below 1 in its whole part cannot be stepped and costs nothing.
class StatPointRule {
 public:
  struct Row {
    double current = 0;  // the hero's value of the stat
    double value = 0;    // the value chosen
    double cost = 0;
    double upgrade = 0;
  };
  struct Lock {
    bool minus = true;  // true: disabled
    bool plus = true;
  };

  static bool valid(const Row& row);
  static std::int32_t spent(const std::vector<Row>& rows);
  static std::int32_t left(double points, const std::vector<Row>& rows);
  static Lock lock(const Row& row, std::int32_t left);

  // Toward zero, held within the 32-bit range.
  static std::int32_t cut(double value);
};

}  // namespace qv
