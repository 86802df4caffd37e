#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/value/Json.h"

namespace qv {

class Card;
class Card3D;

// The views above the table that it opens: card close-ups, the collision display and combo
// hints. The HUD and the collision display fill these hooks at start-up; without a hook the table
// goes on as if the view had opened and closed at once.
struct TableViews {
  struct Closeup {
    std::shared_ptr<Card> card;
    Point from;                      // the UI point it grows from
    bool withInfo = false;           // a click's close-up, else the self-closing one of a draw
    std::function<void()> onOpened;  // the close-up is shown
  };
  // The card objects of each side ("hero", "opponent") in its play, wait and buff zones.
  using CollisionCards = std::map<std::string, std::vector<std::shared_ptr<Card3D>>>;
  struct ComboHint {
    Json combo;  // the combo record: id, code, cardIds
    std::vector<std::shared_ptr<Card3D>> cards;
    std::function<void(const Json& combo)> onClick;
  };

  std::function<void(const Closeup&)> openCloseup;
  std::function<void()> closeFirstCloseup;
  std::function<void(const CollisionCards&, const Json& combos, std::function<void()> onClose)> runCollision;
  // Makes no second hint of a combo id already shown.
  std::function<void(const ComboHint&)> showComboHint;
  std::function<void()> closeComboHints;
  // The combo's name rising at a UI point.
  std::function<void(const Json& combo, Point at)> showComboName;

  static TableViews& hooks();
};

}  // namespace qv
