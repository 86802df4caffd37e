#pragma once

#include "ui/content/HeaderPanel.h"

namespace qv {

class PageHistory;

// The header of a page's window: a header bar with a back button, shown (labelled
// "general_section_back_button") only when the section has a page to go back to. One click plays
// the click sound and goes back one page.
class WindowHeader : public HeaderPanel {
 public:
  static constexpr const char* kSkin = "WindowHeader";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"backBtn", "bgr", "description", "header"};
  static constexpr const char* kBackLabel = "general_section_back_button";

  struct Config : HeaderPanel::Config {
    std::shared_ptr<PageHistory> section;  // default: PageHistory::current()
  };

  static std::shared_ptr<WindowHeader> create(const Config& config);

  const std::shared_ptr<DisplayObject>& backButton() const { return backButton_; }
  void doSize() override;

 protected:
  WindowHeader() = default;
  void configure(const Config& config);
  const char* ownSkin() const override { return kSkin; }
  void teardown() override;
  double titleX() const override;

 private:
  bool withHistory() const;
  void back();

  std::shared_ptr<PageHistory> section_;
  std::shared_ptr<DisplayObject> backButton_;
  Subscription backClick_;
};

}  // namespace qv
