#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/records/Avatar.h"
#include "platform/value/Json.h"

namespace qv {

class Character;

// What the server offers for a race's heroes to look like: the characters, each character's
// models, each model's customization options, each option's items and, per model, each item's
// image layers. Read from "character.getCharacterCustomizations" with every list bounded; names
// are translated from "character_models", "customizations" and "customization_items" by code.
class HeroLooks {
 public:
  static constexpr std::size_t kMaxRows = 200;   // characters, models, options or items of one list
  static constexpr std::size_t kMaxLayers = 20;  // image layers of one item

  struct Model {
    int id = 0, width = 0, height = 0;
    std::string code, name;
  };
  struct Option {
    int id = 0;
    std::string code, name;
    bool hidden = false;
  };
  struct Item {
    int id = 0;
    std::string code, name;
  };

  void read(const Json& data);

  const std::vector<std::shared_ptr<Character>>& characters() const { return characters_; }
  std::shared_ptr<Character> character(int id) const;
  const std::vector<Model>& models(int characterId) const;
  const Model* model(int characterId, int modelId) const;
  const std::vector<Option>& options(int modelId) const;
  const std::vector<Item>& items(int optionId) const;
  const std::vector<AvatarLayer>& layers(int modelId, int itemId) const;

 private:
  std::vector<std::shared_ptr<Character>> characters_;
  std::map<int, std::vector<Model>> models_;
  std::map<int, std::vector<Option>> options_;
  std::map<int, std::vector<Item>> items_;
  std::map<int, std::map<int, std::vector<AvatarLayer>>> images_;
};

}  // namespace qv
