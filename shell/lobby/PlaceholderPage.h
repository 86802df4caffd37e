#pragma once

#include <string>

#include "shell/common/WindowPage.h"

namespace qv {

// A lobby page whose screens are not in the client yet: it names the page and leads back, so a
// menu entry never leads nowhere. The shell files it only under names nothing else registered.
class PlaceholderPage : public WindowPage {
 public:
  // The menu's pages it stands in for, each with the language key and English of its title.
  struct Entry {
    const char* page;
    const char* titleKey;
    const char* title;
  };
  static const Entry kEntries[3];

  PlaceholderPage(const Config& config, const Entry& entry) : WindowPage(config), entry_(entry) {}

  // Files a placeholder for each entry not registered by now.
  static void registerMissing();

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  Entry entry_;
};

}  // namespace qv
