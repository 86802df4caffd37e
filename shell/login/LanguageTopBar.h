#pragma once

#include <string>
#include <vector>

#include "shell/common/ShellBar.h"

namespace qv {

// The login screen's language choice at the top centre: one button per language the server
// offers, the current one marked. Choosing another loads it and then rebuilds the current section
// on its current page.
class LanguageTopBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "LanguageTopBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"region"};
  static constexpr const char* kChoiceSkin = "ShellChoiceButton";
  static constexpr std::size_t kMaxChoices = 3;

  static std::shared_ptr<LanguageTopBar> create();
  // The language codes offered, in the order shown.
  const std::vector<std::string>& codes() const { return codes_; }
  void choose(const std::string& code);
  // Rebuilds the current section on its current page (the page's parameters are not kept).
  static void rebuildCurrentSection();

 protected:
  LanguageTopBar() = default;
  void built() override;

 private:
  std::vector<std::string> codes_;
};

}  // namespace qv
