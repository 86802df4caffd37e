#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class MovieClip;
class SwipeInteraction;

// One row of the contact list: the online icon and the name, followed by the game the contact is
// in. A tap selects it; a swipe to the left opens the chat with the contact, to the right the
// contact's profile.
class ContactListContact : public Panel {
 public:
  static constexpr const char* kSkin = "ContactListContact";
  static constexpr const char* kParts[] = {"hover", "icon", "sensor", "user"};
  static constexpr double MOBILE_SIZE = 40;
  static constexpr double kDesktopSize = 20;
  static constexpr double kMobileLabelShift = 10;
  static constexpr const char* kGameStatusKey = "hero_option_list_statuses";
  // The row's drawing is named this followed by the contact's name.
  static constexpr const char* kNamePrefix = "contact";

  using RowCall = std::function<void(ContactListContact&)>;
  struct Config : Panel::Config {
    Json data;  // {id, name, online, gameType}
    RowCall select;
    RowCall startChat;
    RowCall contactDetails;
  };

  static std::shared_ptr<ContactListContact> create(const Config& config);
  ~ContactListContact() override;

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  bool online() const { return online_; }
  void setOnline(bool online);
  void setGameType(const std::string& gameType);
  bool selected() const { return selected_; }
  void setSelected(bool selected);
  std::string label() const;
  const std::shared_ptr<SwipeInteraction>& swipe() const { return swipe_; }

  void doSize() override;

 protected:
  ContactListContact() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void showLabel();

  int id_ = 0;
  std::string name_;
  std::string gameType_;
  bool online_ = false;
  bool selected_ = false;
  double labelX_ = 0;
  Config calls_;
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<SwipeInteraction> swipe_;
  Subscription click_;
};

}  // namespace qv
