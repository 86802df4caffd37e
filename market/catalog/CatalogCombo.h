#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/value/Json.h"
#include "ui/content/CatalogEntry.h"

namespace qv {

class Card;
class CardIconSet;
class Combo;
class ComponentTint;
class Sprite;
class TextField;

// One combo as an equation: its heading ("Inferno (3)") and description, then its cards as card
// stack buttons joined by "+", an "=" after the last, and the bonus it grants as a block of
// attribute icons. Cards the hero holds in its stash are tinted green and the stash tip points
// at the last of them. Up to two cards the equation stands left of the text, else under it. The
// equation is drawn once every card's picture is held.
class CatalogCombo : public CatalogEntry {
 public:
  static constexpr const char* kSkin = "CatalogCombo";
  static constexpr double kImageWidth = 68;
  static constexpr double kCardPitch = 77;
  static constexpr double kCardHeight = 80;
  static constexpr double kCardTop = 10;
  static constexpr double kSignOffset = 60;
  static constexpr double kSignTop = 35;
  static constexpr double kSignWidth = 20;
  static constexpr double kRowHeight = 100;
  static constexpr double kStashGreen = 50;
  static constexpr const char* kStashTip = "card_info_window_card_in_stash";

  struct Config : CatalogEntry::Config {
    Json combo;
    std::int64_t headingColor = -1;  // below 0: the skin's colour
    std::int64_t descriptionColor = -1;
  };

  static std::shared_ptr<CatalogCombo> create(const Config& config);
  ~CatalogCombo() override;

  const std::shared_ptr<Combo>& combo() const { return combo_; }
  const std::vector<std::shared_ptr<Card>>& cards() const { return cards_; }
  const std::vector<std::shared_ptr<Component>>& buttons() const { return buttons_; }
  const std::vector<std::shared_ptr<TextField>>& signs() const { return signs_; }
  const std::shared_ptr<Sprite>& cardRow() const { return cardRow_; }
  const std::shared_ptr<Component>& stashTipTarget() const { return stashTipTarget_; }
  std::shared_ptr<TextField> field(const std::string& part) const;
  std::shared_ptr<DisplayObjectContainer> attributesHolder() const;

  void doSize() override;
  void render() override;
  void clean() override;

 protected:
  CatalogCombo() = default;
  void configure(const Config& config);
  void teardown() override;
  void init() override;
  bool imageAvailable() const override;
  void loadImage() override;
  void doneLoading() override;
  void renderImage() override;

 private:
  void addSign(double x, const char* sign);
  void drawAttributes();

  std::shared_ptr<Combo> combo_;
  std::vector<std::shared_ptr<Card>> cards_;
  std::vector<bool> inStash_;
  Json bonus_ = Json::object();
  std::int64_t headingColor_ = -1;
  std::int64_t descriptionColor_ = -1;
  std::shared_ptr<Sprite> cardRow_;
  std::vector<std::shared_ptr<Component>> buttons_;
  std::vector<std::shared_ptr<ComponentTint>> tints_;
  std::vector<std::shared_ptr<TextField>> signs_;
  std::unique_ptr<CardIconSet> icons_;
  std::shared_ptr<Component> stashTipTarget_;
};

}  // namespace qv
