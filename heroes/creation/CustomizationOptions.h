#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "heroes/creation/HeroLooks.h"
#include "platform/value/Json.h"

namespace qv {

class AvatarButton;
class Button;
class ComboField;
class Component;

// The customization options of one model in the hero editor: a drop-down of items per option,
// locked (dimmed, not openable) until its unlock button spends one of the hero's slots; hidden
// options are not shown but drawn and saved like the others. The preview always shows the item
// each option has selected, and `items` names them for the server.
class CustomizationOptions {
 public:
  // What a tap on a locked option needs beyond the slots: the purchase of one more, after which
  // `unlock` opens the option without spending a slot.
  using Purchase = std::function<void(std::function<void()> unlock)>;
  struct Config {
    const HeroLooks* looks = nullptr;
    int modelId = 0;
    int slots = 0;  // the hero's customization slots
    bool editing = false;
    Json customizations;  // the hero's, when editing: option code -> {value, customized}
    std::shared_ptr<AvatarButton> preview;
    Purchase purchase;
  };
  struct Row {
    HeroLooks::Option option;
    std::shared_ptr<ComboField> list;
    std::shared_ptr<Button> unlock;  // none for a hidden option
    bool unlocked = false;
    int drawnItem = 0;
  };

  explicit CustomizationOptions(Config config);
  ~CustomizationOptions();
  CustomizationOptions(const CustomizationOptions&) = delete;
  CustomizationOptions& operator=(const CustomizationOptions&) = delete;

  // The rows to show, one per selectable option: its list with the unlock button beside it.
  std::vector<std::shared_ptr<Component>> shownRows() const;
  // The control filling a line, the square button at the end of it.
  static std::shared_ptr<Component> besideButton(const std::shared_ptr<Component>& control,
                                                 const std::shared_ptr<Component>& button);
  // The slots counted again and every option's selected item added to the (emptied) preview.
  void adjust();
  void tapUnlock(std::size_t selectable);
  // Picks the item of a selectable option as the player would, the preview following.
  void pick(std::size_t selectable, int itemId);
  // Item id to 1 (unlocked) or 0 (locked), the hidden options first.
  Json items() const;

  int customizationsCount() const { return count_; }
  const std::vector<std::shared_ptr<Row>>& selectable() const { return selectable_; }
  const std::vector<std::shared_ptr<Row>>& hidden() const { return hidden_; }
  void destroy();

 private:
  std::shared_ptr<Row> makeRow(const HeroLooks::Option& option);
  void setUnlocked(Row& row, bool unlocked);
  void itemChanged(Row& row);
  int selectedItem(const Row& row) const;

  Config config_;
  std::vector<std::shared_ptr<Row>> selectable_;
  std::vector<std::shared_ptr<Row>> hidden_;
  int count_ = 0;
  bool destroyed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qv
