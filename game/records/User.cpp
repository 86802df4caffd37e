/*
 * Binds the JSON keys of an account to members and then loads the data, after which the helpers
 * answer from the loaded values.
 */
#include "game/records/User.h"

#include "core/app/AppManager.h"

namespace qv {

User::User(const Json& data) {
  field("id", id);
  field("name", name);
  field("mail", mail);
  field("first_name", first_name);
  field("last_name", last_name);
  field("credits", credits);
  field("rank", rank);
  field("guest", guest);
  field("tutorial_completed", tutorial_completed);
  field("survey_result", survey_result);
  field("allow_iap", allow_iap);
  field("music_volume", music_volume);
  field("sound_volume", sound_volume);
  field("mute_notfications", mute_notfications);
  field("mute_all", mute_all);
  field("mail_valid", mail_valid);
  field("popup_notify_ranking", popup_notify_ranking);
  field("isFriend", isFriend);
  setProps({"id", "name", "first_name", "last_name"});
  setData(data, true);
}

std::shared_ptr<User> User::signedIn() {
  // The cast gives null when the held record is not a User.
  return std::dynamic_pointer_cast<User>(AppManager::instance().userRecord());
}

bool User::surveyAnswered() const {
  // Asks the raw data, because the string member cannot tell null from an empty answer.
  auto it = params().find("survey_result");
  return it != params().end() && !it->is_null();
}

std::string User::playerFullName() const {
  // With first name "Ann" and no last name this gives "Ann ...".
  return (first_name.empty() ? "..." : first_name) + " " + (last_name.empty() ? "..." : last_name);
}

}  // namespace qv
