#pragma once

#include <memory>
#include <string>

#include "shell/common/ShellBar.h"

namespace qv {

class ComboField;

// The login screen's language chooser at the top centre: a combo box of the languages the
// server offers, starting at the current one, laid over the skin's region. Picking another loads
// it and then rebuilds the current section on its current page.
class LanguageTopBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "LanguageTopBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"region"};

  static std::shared_ptr<LanguageTopBar> create();
  const std::shared_ptr<ComboField>& language() const { return language_; }
  void choose(const std::string& code);
  // Rebuilds the current section on its current page (the page's parameters are not kept).
  static void rebuildCurrentSection();

 protected:
  LanguageTopBar() = default;
  void built() override;
  void teardown() override;

 private:
  std::shared_ptr<ComboField> language_;
};

}  // namespace qv
