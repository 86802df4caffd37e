#pragma once

#include "ui/data/DataPanel.h"

namespace qv {

class ListLayout;
class PageContainerPanel;
class SwipeInteraction;
class RegionLayout;
class ScrollableLayout;

// A data panel that shows its store's records a page at a time: a centred strip of numbered page
// buttons on top (the first three pages, the last three and two on each side of the current one),
// the page below, scrollable when taller than its area, and a horizontal swipe over the page to
// turn to the next or the previous page. The variants supply the page content.
class PagingPanelAbstract : public DataPanel {
 public:
  static constexpr int kDefaultPageSize = 5;

  struct Config : DataPanel::Config {
    int pageSize = 0;  // 0: 5
    int defaultPageIndex = 0;
    bool defaultToLastPage = false;
    std::shared_ptr<DisplayObjectContainer> scrollBar;  // scroller skin of the page area
    bool noScroller = false;
    bool nonInteractiveContent = false;
    bool lightTheme = false;  // the current page's button glows white
  };

  ~PagingPanelAbstract() override;

  int curPageIndex() const { return curPageIndex_; }
  int pageSize() const { return pageSize_; }
  // ceil(records / pageSize) − 1; −1 without records.
  int lastPageIndex() const;
  void selectPage(int index);
  const std::shared_ptr<ListLayout>& pageButtonsList() const { return pageButtonsList_; }
  // The page area's scrollable layout; null with noScroller.
  const std::shared_ptr<ScrollableLayout>& scroller() const { return scroller_; }
  const std::shared_ptr<PageContainerPanel>& pageContainer() const { return pageContainer_; }
  // The page indexes the strip shows for a page count and a current page.
  static std::vector<int> visiblePages(int pages, int current);

  void render() override;
  void onData() override;
  void renderData() override;

 protected:
  PagingPanelAbstract() = default;
  // Reads the keys, then builds the strip, the page area around createContainerPanel's content and
  // the swipe; variants have their own parts ready before calling it.
  void configure(const Config& config);
  // The page area, the page buttons and the swipe, around the subclass's content panel.
  void built() override;
  void teardown() override;

  virtual std::shared_ptr<Component> createContainerPanel() = 0;
  virtual void populateList(const Json& records) = 0;
  virtual void renderItemData() {}

 private:
  void buildStrip();
  void swiped(bool towardsNext);

  int pageSize_ = kDefaultPageSize;
  int defaultPageIndex_ = 0;
  bool defaultToLastPage_ = false;
  bool lightTheme_ = false;
  bool noScroller_ = false;
  bool nonInteractiveContent_ = false;
  std::shared_ptr<DisplayObjectContainer> scrollBar_;
  int curPageIndex_ = 0;
  int itemsLength_ = 0;
  std::shared_ptr<ListLayout> pageButtonsList_;
  std::shared_ptr<PageContainerPanel> pageContainer_;
  std::shared_ptr<ScrollableLayout> scroller_;
  std::shared_ptr<RegionLayout> regions_;
  std::shared_ptr<SwipeInteraction> swipe_;
};

}  // namespace qv
