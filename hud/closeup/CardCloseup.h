#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"
#include "ui/window/Window.h"

namespace qv {

class Card;
class CardEffect;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class TweenGroup;

// A card face enlarged over everything but tips and prompts. At most ten are open, laid out side
// by side in one or two rows; an eleventh closes the oldest, and zooming a card again replaces its
// close-up. It closes on a click on the face, after 5 s when opened with the timer, and all
// together at the end of the own phase, the collision, the battle and any section change. The
// face's pixels are the card cache's: a close-up detaches them before it goes and never frees them.
class CardCloseup : public Window {
 public:
  static constexpr std::size_t kMaxOpen = 10;
  static constexpr double kTimerMs = 5000;

  struct Config : Window::Config {
    std::shared_ptr<Card> card;
    std::optional<bool> showEffect;
    std::optional<Point> fromPosition;
    bool enableTimer = false;
  };
  // The width the faces may use; in a battle the table gives the strip left of its random deck.
  using AvailableWidth = std::function<std::optional<double>()>;

  static constexpr const char* kFaceSkin = "CardFront";
  static constexpr double kIconRowWidth = 280;
  static constexpr double kIconRowHeight = 48;

  static std::shared_ptr<CardCloseup> open(const Config& config);
  static void closeFirst();
  static void closeAll();
  static std::size_t openCount() { return openCloseups().size(); }
  // The open close-ups, oldest first, as the window stack holds them.
  static std::vector<std::shared_ptr<CardCloseup>> openCloseups();
  static void setAvailableWidth(AvailableWidth source);

  void close(Callback onClose = {}) override;
  void doSize() override;
  void render() override;
  // Lays out every open close-up: this one at once, the others with one tween each.
  void align();

  const std::shared_ptr<Card>& card() const { return card_; }
  const std::shared_ptr<Sprite>& face() const { return face_; }
  // The face and its figures as tip targets: "card" (the face), "energy_cost", "duration" and
  // "iconsHolder". The face is one picture, so clear marks stand over where it draws its figures.
  std::map<std::string, std::shared_ptr<DisplayObject>> faceParts() const;
  bool showEffect() const { return showEffect_; }

 protected:
  CardCloseup() = default;
  void configure(const Config& config);
  void onWindowShowComplete() override;
  void onWindowHideStart() override;
  void teardown() override;
  void stopCardEffect();
  void killAlignAnimation();

  void addFigureMarks(DisplayObjectContainer& holder);

  std::shared_ptr<Sprite> face_;
  Json faceOptions_;
  std::map<std::string, std::shared_ptr<DisplayObject>> figureMarks_;
  bool showEffect_ = false;

 private:
  void makeRoom();
  static void endCardTips();
  void place(const Rect& box, bool animated);

  std::shared_ptr<Card> card_;
  std::optional<Point> fromPosition_;
  std::shared_ptr<CardEffect> cardEffect_;
  std::shared_ptr<Animation> alignTimeline_;
  TimerHandle timer_;
  std::vector<Subscription> listeners_;
};

}  // namespace qv
