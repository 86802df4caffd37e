#pragma once

#include <memory>

namespace qv {

class DisplayObject;
class DisplayObjectContainer;
class Hero;
class TweenGroup;

// One hero's hit-point and energy bars on the top bar. Hit points slide the fill along the frame
// (the own fill leaves to the left, the opponent's, drawn mirrored, to the right); energy slides a
// cover down over the fill. Every change flies its signed number off the bar.
class HeroStatusBars {
 public:
  static constexpr unsigned kHealthNumberColor = 0xFF0000;
  static constexpr unsigned kManaNumberColor = 0x0000FF;

  HeroStatusBars(std::shared_ptr<DisplayObjectContainer> health, std::shared_ptr<DisplayObjectContainer> mana,
                 bool mirrored);
  ~HeroStatusBars();
  HeroStatusBars(const HeroStatusBars&) = delete;
  HeroStatusBars& operator=(const HeroStatusBars&) = delete;

  // The starting state from the hero's record, placed at once.
  void start(const Hero& hero);
  void updateHealth(int hp, int maxHp, int diff);
  void updateMana(int ep, int maxEp, int diff);

  // Where the fill stands at r = hp / maxHp.
  double fillX(double ratio) const;
  const std::shared_ptr<DisplayObjectContainer>& health() const { return health_; }
  const std::shared_ptr<DisplayObjectContainer>& mana() const { return mana_; }

 private:
  void setText(const std::shared_ptr<DisplayObjectContainer>& clip, const char* field,
               const std::string& text);
  static void flyNumber(const std::shared_ptr<DisplayObject>& target, int diff, unsigned color,
                        double offset);

  std::shared_ptr<DisplayObjectContainer> health_;
  std::shared_ptr<DisplayObjectContainer> mana_;
  std::shared_ptr<DisplayObject> fill_;
  std::shared_ptr<DisplayObject> cover_;
  std::shared_ptr<DisplayObject> healthFrame_;
  std::shared_ptr<DisplayObject> manaFrame_;
  bool mirrored_;
  std::shared_ptr<TweenGroup> healthTween_;
  std::shared_ptr<TweenGroup> manaTween_;
};

}  // namespace qv
