#include "game/records/Hero.h"

namespace qv {

Hero::Hero(const Json& data) {
  field("id", id);
  field("name", name);
  field("character_name", character_name);
  field("level", level);
  hook("avatar", [this](const Json& value) { avatar = std::make_shared<Avatar>(value); });
  setData(data, true);
}

}  // namespace qv
