#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"
#include "game/records/Avatar.h"

namespace qv {

// One hero of an account: stats, card slots, progress, its layered avatar, skills and the
// counters the battle manager moves during a battle. The hero registry fills one record per id
// again in place, so every screen holding it sees new values.
class Hero : public DataMapper {
 public:
  explicit Hero(const Json& data = Json::object());

  // The avatar is built from the first "avatar" object, then filled again and its layers replaced.
  void setData(const Json& data, bool silent = false) override;
  // The battle counters from the totals and slots, or from the last "currentHp", "currentEp",
  // "maxHp" and "maxEp" ever received.
  void reset();
  void destroy() override;
  // The share of the experience bar filled, 0 to 1; a level span of 0 shows a full bar.
  double experienceProgress() const;
  // The frame of the hero's rank mark: 1 only when the server sent the position "-", else 2.
  int rankFrame() const;

  // Stats bought with stat points, and the totals with every bonus.
  int hp = 0, ep = 0, might = 0, resistance = 0, regeneration = 0;
  int hpTotal = 0, epTotal = 0, mightTotal = 0, resistanceTotal = 0, regenerationTotal = 0;
  // Slots of the buff, hand, play and dismiss zones, and cards drawn per turn.
  int buffSlots = 0, handSlots = 0, playSlots = 0, dismissSlots = 0, drawCards = 0;
  int deckSize = 0, sameCards = 0;  // most cards in a deck; most copies of one card (0: any)
  int id = 0, user_id = 0;
  std::string name;
  int character_id = 0, class_id = 0, race_id = 0;
  int level = 0, exp = 0, prev_level = 0, next_level = 0;
  int stat_points = 0, gold = 0, max_customizations_count = 0;
  int hero_deck_id = 0;
  std::string characterCode, enemyCode;
  std::string characterName;  // translated from "characters" by characterCode
  std::shared_ptr<Avatar> heroAvatar = std::make_shared<Avatar>();
  Json skillsList = Json::array();  // the skill rows
  Json skills = Json::object();     // skill code to value

  // Battle counters.
  int currentHp = 0, maxHp = 0, currentEp = 0, maxEp = 0;
  int currentBuffSlots = 0, currentHandSlots = 0, currentPlaySlots = 0, currentDismissSlots = 0,
      currentDrawCards = 0;

 private:
  bool avatarReceived_ = false;
};

}  // namespace qv
