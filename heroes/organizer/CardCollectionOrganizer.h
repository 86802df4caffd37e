#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "heroes/organizer/OrganizerZone.h"
#include "platform/value/Json.h"
#include "ui/layout/RegionLayout.h"

namespace qv {

class Button;
class CardButton;
class HeaderPanel;
class Hero;

// The two-zone card editor: the cards offered on the left (played cards, the stash or new
// cards), the collector deck (or the salvage pile) on the right. A sideways swipe moves one card
// of a stack to the other zone under the hero's deck size and copies limits; Done sends the
// uids of both zones with the page's save call. Fires "save" (a request went out), "ok",
// "cancel", "success" (the reply's data) and "fail" through its events.
class CardCollectionOrganizer : public RegionLayout {
 public:
  struct Config : RegionLayout::Config {
    std::function<void()> ok;
    std::function<void()> cancel;
    Json dismissCards;    // rows of the left zone
    Json collectedCards;  // rows of the right zone
    std::string dismissLabel;
    std::string collectedLabel;  // none: "collect_cards_collector_deck"
    std::string saveProcedure;
    Json saveParams = Json::object();
    std::shared_ptr<Hero> hero;  // none: the battle manager's hero
    bool hideCancel = false;
    bool promptOnProceed = false;
    bool disableDoneButton = false;
    std::string failSaveMessage;  // none: "collect_cards_save_failiure"
    bool doNotRestrictSameCards = false;
    bool doNotRestrictDeckSize = false;
    std::vector<std::shared_ptr<Button>> buttons;  // between Done and Cancel
  };

  // The names of the stacks' graphics (followed by their place in the zone, from 1) and of Done.
  static constexpr const char* kOfferedStackName = "offeredCard";
  static constexpr const char* kKeptStackName = "keptCard";
  static constexpr const char* kDoneName = "organizerDone";

  static std::shared_ptr<CardCollectionOrganizer> create(const Config& config);
  ~CardCollectionOrganizer() override;

  // Each zone is filled once; a page filling later sets the right zone first.
  void setCollectedCards(const Json& rows);
  void setDismissCards(const Json& rows);

  // A sideways swipe of a stack, either way.
  void swipeStack(const std::shared_ptr<CardButton>& stack);
  void moveAllRight();
  void moveAllLeft();
  // Runs the continuation now or, when the organizer asks first, after OK.
  void createCancelMessage(std::function<void()> continuation);
  void done();

  // A move was made (the first swipe, refused or not).
  bool changed = false;
  // A save was confirmed by the server; until then leaving still asks.
  bool saved = false;

  OrganizerZone& dismissZone() { return *left_; }
  OrganizerZone& collectorZone() { return *right_; }
  const std::shared_ptr<HeaderPanel>& collectorHeader() const { return rightHeader_; }
  const std::shared_ptr<Button>& doneButton() const { return doneButton_; }
  const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }
  // The hero whose limits apply now.
  std::shared_ptr<Hero> hero() const;
  int deckSize() const;
  int sameCards() const;

 protected:
  CardCollectionOrganizer() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void moveToStack(const std::shared_ptr<CardButton>& stack, OrganizerZone& from, OrganizerZone& to);
  void moveAllFromTo(OrganizerZone& from, OrganizerZone& to);
  void afterMove();
  void updateCount(int count);
  void dimFullStacks();
  void swipeEnded();
  void doSave();
  void fire(const std::string& name, const Args& args = {});
  std::shared_ptr<Button> makeButton(const std::string& label, std::function<void()> action);
  std::vector<Region::Config> regionsFor(const std::vector<std::shared_ptr<Button>>& buttons);

  std::unique_ptr<OrganizerZone> left_;
  std::unique_ptr<OrganizerZone> right_;
  std::shared_ptr<HeaderPanel> leftHeader_;
  std::shared_ptr<HeaderPanel> rightHeader_;
  std::shared_ptr<Button> doneButton_;
  std::shared_ptr<Button> cancelButton_;
  std::function<void()> ok_;
  std::function<void()> cancel_;
  std::shared_ptr<Hero> hero_;
  std::string saveProcedure_;
  Json saveParams_ = Json::object();
  std::string failSaveMessage_;
  bool promptOnProceed_ = false;
  bool sameCardsFree_ = false;
  bool deckSizeFree_ = false;
  bool stackDirty_ = false;
};

}  // namespace qv
