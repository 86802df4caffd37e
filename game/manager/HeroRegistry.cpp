/*
 * Keeps one shared Hero per id, in a map for lookup and in a list in order of arrival. Data for a
 * known id goes into the existing record, so pointers handed out earlier see the change.
 */
#include "game/manager/HeroRegistry.h"

#include <algorithm>

#include "game/records/Hero.h"

namespace qv {

namespace {
// Takes a number or numeric text, so 7 and "7" both give 7; a missing id gives 0.
int idOf(const Json& data) {
  auto it = data.is_object() ? data.find("id") : data.end();
  if (!data.is_object() || it == data.end()) return 0;
  if (it->is_number()) return it->get<int>();
  if (it->is_string()) return std::atoi(it->get<std::string>().c_str());
  return 0;
}
}  // namespace

void HeroRegistry::updateHeroList(const Json& list, bool silent) {
  // Heroes still in here after the loop were not listed and are dropped: holding 1 and 2, a list
  // of 2 and 3 updates 2, adds 3 and drops 1.
  std::map<int, std::shared_ptr<Hero>> leftOver;
  for (const auto& hero : heroList_) leftOver[hero->id] = hero;
  if (list.is_array())
    for (const auto& entry : list) {
      if (!entry.is_object()) continue;
      const int id = idOf(entry);
      if (auto known = heroMap_.find(id); known != heroMap_.end()) {
        known->second->setData(entry, silent);
        leftOver.erase(id);
        continue;
      }
      auto hero = std::make_shared<Hero>(entry);
      heroMap_[id] = hero;
      heroList_.push_back(hero);
    }
  for (const auto& [id, hero] : leftOver) {
    heroMap_.erase(id);
    std::erase(heroList_, hero);
  }
}

// Unlike the list update, this drops no other hero.
std::shared_ptr<Hero> HeroRegistry::setHero(const Json& data, bool silent) {
  const int id = idOf(data);
  if (auto known = heroMap_.find(id); known != heroMap_.end()) {
    known->second->setData(data, silent);
    return known->second;
  }
  auto hero = std::make_shared<Hero>(data);
  heroMap_[id] = hero;
  heroList_.push_back(hero);
  return hero;
}

std::shared_ptr<Hero> HeroRegistry::getHeroById(int id) const {
  auto it = heroMap_.find(id);
  return it != heroMap_.end() ? it->second : nullptr;
}

void HeroRegistry::clear() {
  heroMap_.clear();
  heroList_.clear();
}

}  // namespace qv
