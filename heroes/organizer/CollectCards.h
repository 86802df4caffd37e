#pragma once

#include "core/section/BasePage.h"
#include "core/section/PageNames.h"
namespace qv {

// The card collecting page the lobby opens after a battle. Until the card collection organizer
// comes, no cards are placed: the page goes straight on to the battle's return page, with the
// parameters it was given, and keeps no place in the page history.
class CollectCards : public BasePage {
 public:
  static constexpr const char* kName = PageNames::kCollectCards;

  explicit CollectCards(const Config& config);
  void displayPage() override;
};

}  // namespace qv
