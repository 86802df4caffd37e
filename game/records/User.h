#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// An account: the signed-in player, a battle's opponent or a player on a profile.
class User : public DataMapper {
 public:
  explicit User(const Json& data = Json::object());

  // The signed-in player as the application object holds it; null before sign-in.
  static std::shared_ptr<User> signedIn();

  double id = 0;
  std::string name;
  std::string mail;
  std::string first_name;
  std::string last_name;
  double credits = 0;
  std::string rank;
  bool guest = false;
  bool tutorial_completed = false;
  std::string survey_result;  // empty while the survey was never answered
  bool allow_iap = false;
  int music_volume = 0;
  int sound_volume = 0;
  bool mute_notfications = false;
  bool mute_all = false;
  bool mail_valid = false;
  bool popup_notify_ranking = false;
  bool isFriend = false;

  // Whether the survey was ever answered (the server sends null until then).
  bool surveyAnswered() const;
  // First and last name, "..." standing in for an empty one.
  std::string playerFullName() const;
};

}  // namespace qv
