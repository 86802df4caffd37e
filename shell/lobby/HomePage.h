#pragma once

#include <string>

#include "core/section/PageNames.h"
#include "shell/lobby/SocialBarPage.h"

namespace qv {

class Component;

// The lobby's start page: the tabbed window of the changelog and the news feed, the web buttons
// and the social bar; once the window has opened, a reminder to verify the e-mail address.
class HomePage : public SocialBarPage {
 public:
  static constexpr const char* kName = PageNames::kHomePage;
  static constexpr const char* kFeedPath = "/news/facebook";
  static constexpr const char* kChangelogTab = "changelog";
  static constexpr const char* kFeedTab = "facebook";

  struct Addresses {
    std::string site = "https://www.quarvyn.example";
    std::string forum = "https://forum.quarvyn.example";
    std::string faq = "https://forum.quarvyn.example/faq";
  };
  static Addresses& addresses();

  explicit HomePage(const Config& config) : SocialBarPage(config) {}

  // The reminder is due for a registered player with an unverified address, outside a battle.
  static bool mailReminderDue();

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  static std::shared_ptr<Component> changelogTab();
  static std::shared_ptr<Component> feedTab();
  static void remindToVerifyMail();
};

}  // namespace qv
