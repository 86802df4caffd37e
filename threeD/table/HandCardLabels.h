#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rect.h"
#include "platform/event/Subscription.h"

namespace qv {

class Card;
class Card3D;
class Sprite;
class TableScene;
class TextField;
class Widget;

// The names of the player's hand cards as small labels on the UI layer, each over its card's
// title in one or two lines: drawn on the table, a title is a few pixels high on a phone. The labels follow
// their cards on the frames raised for something else (after the tweens, before drawing) and ask for none, so
// an idle table stays idle. A label hides while its card is lifted or pressed, and goes when the
// card leaves the hand. Labels take no pointer: a press goes to the card beneath.
class HandCardLabels {
 public:
  static constexpr double kMinTextSize = 11;
  static constexpr double kMaxTextSize = 16;

  explicit HandCardLabels(TableScene& table);
  ~HandCardLabels();
  HandCardLabels(const HandCardLabels&) = delete;
  HandCardLabels& operator=(const HandCardLabels&) = delete;

  // One pass: a label for every hand card, placed over its projected rectangle.
  void update();
  void dispose();
  // The label standing over the card, when one shows.
  std::shared_ptr<TextField> labelOf(const Card3D& card) const;
  // Where a card lies on the UI layer, from the corners of its 3D box: the box around them, and
  // the span of its far edge (the title's), narrower than the box under the perspective.
  struct Footprint {
    Rect bounds;
    double farLeft = 0;
    double farRight = 0;
  };
  static std::optional<Footprint> footprint(const Card3D& card);

 private:
  struct Label {
    std::shared_ptr<Card> record;
    std::shared_ptr<Sprite> plate;
    std::shared_ptr<TextField> text;
    Footprint placed;
  };

  Label makeLabel(const std::shared_ptr<Card>& record);
  void place(Label& label, const Footprint& card);
  static bool shows(const Card3D& card);

  TableScene& table_;
  std::shared_ptr<Widget> holder_;
  std::map<const Card3D*, Label> labels_;
  Subscription frames_;
};

}  // namespace qv
