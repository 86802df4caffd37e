/*
 * Defines the game kinds that differ from ServerOpponentFinder only in data: each constructor
 * passes its request to the base and then overwrites the defaults set by GameFinder. Their
 * optionKeys must agree with the param names used by the starter, since other options are not
 * sent.
 */
#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "game/finder/ServerOpponentFinder.h"

namespace qv {

// The kinds that only name their search, return page, chat group and result windows.

// AI training: the chosen character and difficulty; the training starter may name another page.
class AiFinder : public ServerOpponentFinder {
 public:
  // The pack is either empty or the manager and the loader, which selects the matching base
  // constructor. The same holds for the other kinds below.
  template <class... Shared>
  explicit AiFinder(Shared... shared)
      : ServerOpponentFinder({.command = "findAiGame", .optionKeys = {"difficulty", "characterId"}},
                             shared...) {
    returnToPageName = PageNames::kSinglePlayPage;
    groupChatName = "@lobby";
  }
};

class SlayTheBeastFinder : public ServerOpponentFinder {
 public:
  // No optionKeys, so the request carries only the heroId, in a body under "action".
  template <class... Shared>
  explicit SlayTheBeastFinder(Shared... shared)
      : ServerOpponentFinder({.action = "play.slayTheBeast:find"}, shared...) {
    returnToPageName = PageNames::kSlayTheBeastPage;
    groupChatName = "@slay_the_beast";
    // Winning and losing open the same window here.
    victoryWindowClass = defeatWindowClass = "BattleEndWithRewardWindow";
  }
};

class CampaignQuestFinder : public ServerOpponentFinder {
 public:
  template <class... Shared>
  explicit CampaignQuestFinder(Shared... shared)
      : ServerOpponentFinder({.command = "findCampaignQuestGame",
                              .optionKeys = {"campaignEnemyId", "campaignId", "environmentId"}},
                             shared...) {
    returnToPageName = PageNames::kCampaignPage;
    groupChatName = "@lobby";
    // Only the victory window changes; a defeat keeps the default "DefeatWindow".
    victoryWindowClass = "BattleEndWithRewardWindow";
  }
};

class CampaignSideQuestFinder : public ServerOpponentFinder {
 public:
  // Goes out as an "action" body, unlike the quest and random fights, which use a "play" command.
  template <class... Shared>
  explicit CampaignSideQuestFinder(Shared... shared)
      : ServerOpponentFinder(
            {.action = "play.campaign:findSideQuestGame", .optionKeys = {"sideQuestEnemyId", "campaignId"}},
            shared...) {
    returnToPageName = PageNames::kCampaignPage;
    groupChatName = "@lobby";
    victoryWindowClass = "BattleEndWithRewardWindow";
  }
};

// Sets no window class, so both results use the default windows.
class CampaignRandomFinder : public ServerOpponentFinder {
 public:
  template <class... Shared>
  explicit CampaignRandomFinder(Shared... shared)
      : ServerOpponentFinder(
            {.command = "findCampaignRandomGame", .optionKeys = {"randomEnemyId", "campaignId"}}, shared...) {
    returnToPageName = PageNames::kCampaignPage;
    groupChatName = "@lobby";
  }
};

}  // namespace qv
