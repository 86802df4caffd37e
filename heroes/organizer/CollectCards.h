#pragma once

#include "core/section/PageNames.h"
#include "heroes/organizer/OrganizerPage.h"

namespace qv {

// After a battle: the cards played in it, to be swiped into the hero's collector deck. A battle
// in which no card was played (or whose cards could not be loaded) goes straight on to the
// battle's return page.
class CollectCards : public OrganizerPage {
 public:
  static constexpr const char* kName = PageNames::kCollectCards;

  explicit CollectCards(const Config& config) : OrganizerPage(config) {}

 protected:
  Load load() const override;
  void loaded(const Json& data) override;
  bool worthShowing() const override { return !leftRows_.empty(); }
  CardCollectionOrganizer::Config organizerConfig() override;
  void shown() override;
  void leave() override;
};

}  // namespace qv
