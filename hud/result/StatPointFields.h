#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/result/StatPointRule.h"
#include "platform/value/Json.h"

namespace qv {

class HeroStat;
class IncrementField;

// The spinners on which a hero's stat points are spent, one per stat definition in the server's
// order, kept to the stat-point rule: each starts at the hero's value and never goes below it,
// a plus is there only while the points left pay for a step. The level-up window and the hero
// profile's stats tab both spend points through it, and save what saveParams gives.
class StatPointFields {
 public:
  struct Config {
    std::function<double(const std::string& code)> current;  // the hero's value of a stat
    std::function<void()> changed;                           // after a spinner moved
    bool labelAbove = false;
  };

  explicit StatPointFields(Config config);

  // One spinner per definition row (object rows only), both of its buttons disabled.
  void build(const Json& rows);
  // The points left of the given points after what the spinners spend; the buttons follow.
  std::int32_t recompute(double points);
  // Every stat's code with its spinner's value, the hero's id and the points left.
  Json saveParams(int heroId, std::int32_t left) const;
  void disableAll();
  // Every spinner's text at the smallest size any of them was fitted to, so the rows read alike.
  void evenTextSizes();

  const std::vector<std::shared_ptr<HeroStat>>& statsData() const { return statsData_; }
  const std::vector<std::shared_ptr<IncrementField>>& statsItems() const { return statsItems_; }
  std::shared_ptr<HeroStat> stat(const std::string& code) const;
  void clear();

  // A label of a stat: "name (cost/upgrade):".
  static std::string label(const HeroStat& stat);
  // A server value as a number: numbers as they are, texts read as decimals, else 0.
  static double number(const Json& value);

 private:
  std::vector<StatPointRule::Row> rows() const;

  Config config_;
  std::vector<std::shared_ptr<HeroStat>> statsData_;
  std::map<std::string, std::shared_ptr<HeroStat>> statsLookup_;
  std::vector<std::shared_ptr<IncrementField>> statsItems_;
};

}  // namespace qv
