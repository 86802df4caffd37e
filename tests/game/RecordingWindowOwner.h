/*
 * Stands in for the layer that opens battle windows and records the requests, so a test can
 * compare them in order. install() puts a recorder into the application's manager registry and
 * hands it to the test, which reads its lists after the code under test has run. Most requests
 * become a short text in opened; hero infos are kept as records in heroInfos.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/AppManager.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObject.h"

namespace qv::test {

// A window owner that writes down each window it is asked for ("levelUp", "challenge Mira 7",
// "quest 3", "heroInfo avatarLeft Aldric current 0" ...), installed on the application object while
// it lives.
class RecordingWindowOwner : public BattleWindowOwner {
 public:
  // Takes the place of an owner set before. The registry is given the same object that the caller
  // gets, and it stays set until uninstall() or another set().
  static std::shared_ptr<RecordingWindowOwner> install() {
    auto owner = std::make_shared<RecordingWindowOwner>();
    AppManager::managers().set<BattleWindowOwner>(owner);
    return owner;
  }
  // Sets the slot to null without looking at who fills it, so it also removes an owner that
  // install() did not create.
  static void uninstall() { AppManager::managers().set<BattleWindowOwner>(nullptr); }

  void openLevelUp(const Json&) override { opened.push_back("levelUp"); }
  void openAchievement(const Json&) override { opened.push_back("achievement"); }
  void openQuestComplete(const Json& params, const std::shared_ptr<Hero>&) override {
    // params must hold an "id". dump() writes it as JSON, so the number 3 gives "quest 3" while a
    // text id would keep its quotes.
    opened.push_back("quest " + params["id"].dump());
  }
  void openCampaignComplete(const Json&, const std::shared_ptr<Hero>&) override {
    opened.push_back("campaign");
  }
  void openFastRegistration() override { opened.push_back("registration"); }
  void openSurveyWhenDue() override { opened.push_back("survey"); }
  void challengeByPlayer(const std::string& userName, int userId) override {
    opened.push_back("challenge " + userName + " " + std::to_string(userId));
  }
  void declineChallenge(const std::string& userName, int) override {
    opened.push_back("decline " + userName);
  }
  std::shared_ptr<Window> openTournamentCall(const std::string& contentCode) override {
    opened.push_back("tournamentCall " + contentCode);
    // The request is recorded but no window exists, so the caller gets null.
    return nullptr;
  }
  void openHeroInfo(const std::shared_ptr<DisplayObject>& target, const std::shared_ptr<Hero>& hero,
                    bool current, int closeSeconds) override {
    // Leaves opened untouched. A null target or hero is written as an empty name and does not stop
    // the recording.
    heroInfos.push_back({target ? target->name() : "", hero ? hero->name : "", current, closeSeconds});
  }

  struct HeroInfo {
    std::string target;
    std::string hero;
    bool current = false;
    int closeSeconds = 0;
    // Compares the four fields, so a test can check a whole record at once.
    bool operator==(const HeroInfo&) const = default;
  };
  std::vector<std::string> opened;
  std::vector<HeroInfo> heroInfos;
};

}  // namespace qv::test
