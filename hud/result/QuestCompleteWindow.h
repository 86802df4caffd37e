#pragma once

#include <memory>

#include "hud/result/NoticeWindow.h"
#include "platform/value/Json.h"

namespace qv {

class Hero;
class Quest;

// The notice of a campaign quest completed: its name, the gold and experience it brought (each
// hidden at 0), and its closing text with the hero's name. OK fires "ok" with the quest.
class QuestCompleteWindow : public NoticeWindow {
 public:
  struct Config : ModalWindow::Config {
    Json params;                   // server data, made into a new record
    std::shared_ptr<Quest> quest;  // a ready record; wins over params
    std::shared_ptr<Hero> hero;
  };

  static constexpr const char* kSkin = "QuestCompleteWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"ok",   "region",           "bullet", "windowHeading", "heading",
                                           "gold", "gold.receiveGold", "exp",    "exp.receiveExp"};

  static std::shared_ptr<QuestCompleteWindow> create(const Config& config);
  static std::shared_ptr<QuestCompleteWindow> open(const Json& params, const std::shared_ptr<Hero>& hero);

  const std::shared_ptr<Quest>& quest() const { return quest_; }

 protected:
  QuestCompleteWindow() = default;
  void configure(const Config& config);
  void onOk() override;
  void teardown() override;

 private:
  void showReward(const std::string& path, const std::string& text, int amount, const std::string& tip);

  std::shared_ptr<Quest> quest_;
  std::shared_ptr<Hero> hero_;
  bool ownsQuest_ = false;  // made from params holding an id
};

}  // namespace qv
