#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class Hero;

// The signed-in user's heroes, one record per id, kept in the order they were first registered.
// A new list updates the known heroes in place (screens holding one keep a live record), appends
// the new ones and drops the ones it lacks.
class HeroRegistry {
 public:
  void updateHeroList(const Json& list, bool silent = false);
  // Updates the registered hero of the data's id, or registers a new one; returns it.
  std::shared_ptr<Hero> setHero(const Json& data, bool silent = false);
  std::shared_ptr<Hero> getHeroById(int id) const;
  void clear();

  const std::vector<std::shared_ptr<Hero>>& heroList() const { return heroList_; }
  const std::map<int, std::shared_ptr<Hero>>& heroMap() const { return heroMap_; }

 private:
  std::map<int, std::shared_ptr<Hero>> heroMap_;
  std::vector<std::shared_ptr<Hero>> heroList_;
};

}  // namespace qv
