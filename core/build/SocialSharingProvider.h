#pragma once

namespace qv {

class DataMapper;

// Sharing game moments. The phone build shares nothing: every hook does nothing.
class SocialSharingProvider {
 public:
  virtual ~SocialSharingProvider() = default;
  virtual void shareReceiveAchievement(const DataMapper&) {}
  virtual void shareReceiveCard(const DataMapper&) {}
  virtual void shareDefeatEnemy(const DataMapper&) {}
  virtual void shareCompleteQuest(const DataMapper&) {}
};

}  // namespace qv
