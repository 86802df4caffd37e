/*
 * Shows a page of records as one HTML text. populateList replaces the whole text, while
 * appendHtmlText adds to it directly, so appended lines last only until populateList runs again.
 */
#include "ui/paging/PagingTextPanel.h"

#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<PagingTextPanel> PagingTextPanel::create(const Config& config) {
  return make<PagingTextPanel>(config);
}

void PagingTextPanel::configure(const Config& config) {
  PagingPanelAbstract::configure(config);
  TextPanel::Config text;
  text.html = true;
  textPanel_ = TextPanel::create(text);
}

std::shared_ptr<Component> PagingTextPanel::createContainerPanel() {
  return textPanel_;
}

void PagingTextPanel::populateList(const Json& records) {
  std::string joined;
  for (const auto& record : records) {
    // The break depends on text gathered so far, not on position: records "a" and "b" give two
    // lines, but empty records at the start leave no blank line.
    if (!joined.empty()) joined += "\n";
    joined += toPlainText(record);
  }
  textPanel_->setHtmlText(joined);
}

void PagingTextPanel::render() {
  PagingPanelAbstract::render();
  // renderData scrolls to the top, so the jump to the bottom has to follow the base render.
  if (scroller()) scroller()->scrollTo(100);
}

void PagingTextPanel::appendHtmlText(const std::string& text) {
  textPanel_->appendHtmlText(text);
  if (!rendered() || cleaned() || !scroller()) return;
  // The text has just grown, so the scroller is updated before it is sent to the bottom.
  scroller()->update(nullptr);
  scroller()->scrollTo(100);
}

void PagingTextPanel::teardown() {
  textPanel_.reset();
  PagingPanelAbstract::teardown();
}

}  // namespace qv
