#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/Callback.h"
#include "platform/value/Json.h"
#include "ui/layout/LayoutGrepFilter.h"

namespace qv {

class Card;
class CardButton;
class ComboField;
class MatrixLayout;
class ScrollableLayout;

// One zone of the card organizer: its card stacks in a grid inside a scroller, never two stacks
// of one card id, and its class and attribute selects, whose options follow what the zone holds
// and whose choice filters (and, for an attribute, orders) the stacks shown.
class OrganizerZone {
 public:
  static constexpr double kStackMaxHeight = 250;
  using Stack = std::shared_ptr<CardButton>;
  using Stacks = std::vector<Stack>;

  struct Config {
    Callback swipe;         // each stack's swipe, with the stack first
    Callback swipeEnd;      // its slide back
    std::string stackName;  // the stacks' graphics are named this and their place, from 1
  };

  explicit OrganizerZone(Config config);
  ~OrganizerZone();
  OrganizerZone(const OrganizerZone&) = delete;
  OrganizerZone& operator=(const OrganizerZone&) = delete;

  // Rows of one card id together, in order of first appearance: a later row without a code is
  // completed from the id's first row, its own keys winning.
  static std::vector<Json> groupCards(const Json& rows);

  // One stack per card id, in name order (by character code); the first-built list is kept.
  void fill(const Json& rows, int maxLength);
  Stack makeStack(std::vector<std::shared_ptr<Card>> cards, int maxLength) const;
  void append(const Stack& stack);
  // Taken out of the zone and destroyed.
  void drop(const Stack& stack);

  Stacks stacks() const;
  const Stacks& firstBuilt() const { return firstBuilt_; }
  bool holds(const Stack& stack) const;
  Stack findStack(int cardId) const;
  // Every card of the zone, hidden stacks included.
  int cardCount() const;
  std::vector<std::string> uids() const;
  // The stacks the filter lets through, in the order it shows them.
  Stacks shownStacks() const;

  // The selects' options brought in line with the stacks.
  void refreshSelects();
  // Each stack's graphic named by its place in the zone.
  void nameStacks();
  // Lays the zone out again when it is on screen, so its filter applies.
  void relayout();
  // The scroller measures the zone again.
  void announceSize();

  const std::shared_ptr<MatrixLayout>& layout() const { return layout_; }
  const std::shared_ptr<ScrollableLayout>& scroller() const { return scroller_; }
  const std::shared_ptr<ComboField>& classSelect() const { return classSelect_; }
  const std::shared_ptr<ComboField>& attributeSelect() const { return attributeSelect_; }

  void destroy();

 private:
  LayoutGrepFilter::Result filter(const std::vector<std::shared_ptr<class Component>>& items) const;
  void refreshClasses();
  void refreshAttributes();

  Config config_;
  std::shared_ptr<MatrixLayout> layout_;
  std::shared_ptr<ScrollableLayout> scroller_;
  std::shared_ptr<ComboField> classSelect_;
  std::shared_ptr<ComboField> attributeSelect_;
  Stacks firstBuilt_;
};

}  // namespace qv
