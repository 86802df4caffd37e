#pragma once

#include <memory>
#include <string>

#include "core/section/BaseSection.h"
#include "core/section/SectionNames.h"
#include "ui/effects/SectionSlides.h"

namespace qv {

class BattleBottomBar;
class BattleTopBar;
class ChatManager;
class FeedbackBar;
class FullScreenBar;
class TableScene;

// The battle section ("GameTable"): the table scene on the world layer, the battle bars and the
// feedback bar. It plays the "battle" music from its creation to the start of its closing and is
// in the current finder's chat group while it exists.
class GameTable : public BaseSection {
 public:
  static constexpr const char* kName = SectionNames::kGameTable;

  explicit GameTable(const Config& config);

  void displaySection(Callback callback = {}, Args params = {}) override;
  void sectionDisplayed() override;
  void closeSection() override;
  void destroy() override;

  const std::shared_ptr<TableScene>& scene() const { return scene_; }
  const std::shared_ptr<BattleTopBar>& battleTopBar() const { return battleTopBar_; }
  const std::shared_ptr<BattleBottomBar>& battleBottomBar() const { return battleBottomBar_; }
  const std::shared_ptr<FeedbackBar>& feedbackBar() const { return feedbackBar_; }
  const std::shared_ptr<FullScreenBar>& fullScreenBar() const { return fullScreenBar_; }
  SectionSlides& contentTween() { return contentTween_; }

  // The chat group of the battle manager's current finder, empty when there is none.
  static std::string finderChatGroup();

 private:
  SectionSlides contentTween_;
  std::shared_ptr<BattleTopBar> battleTopBar_;
  std::shared_ptr<BattleBottomBar> battleBottomBar_;
  std::shared_ptr<FeedbackBar> feedbackBar_;
  std::shared_ptr<FullScreenBar> fullScreenBar_;
  std::shared_ptr<TableScene> scene_;
  std::shared_ptr<ChatManager> chat_;
};

}  // namespace qv
