#pragma once

#include "ui/paging/PagingPanelAbstract.h"

namespace qv {

class TextPanel;

// Pages of HTML text lines (the battle log): a page shows its records joined by line breaks, the
// view starts at the bottom, and appended lines are a live tail of the page until the next build.
class PagingTextPanel : public PagingPanelAbstract {
 public:
  using Config = PagingPanelAbstract::Config;

  static std::shared_ptr<PagingTextPanel> create(const Config& config);

  const std::shared_ptr<TextPanel>& textPanel() const { return textPanel_; }
  // Appends to the text only (not to the store); a rendered panel then scrolls to the bottom.
  void appendHtmlText(const std::string& text);
  void render() override;

 protected:
  PagingTextPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  std::shared_ptr<Component> createContainerPanel() override;
  void populateList(const Json& records) override;

 private:
  std::shared_ptr<TextPanel> textPanel_;
};

}  // namespace qv
