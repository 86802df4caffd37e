#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/callbacks/Callback.h"
#include "core/section/BasePage.h"
#include "core/section/SectionBackground.h"
#include "platform/value/Params.h"

namespace qv {

// A screen section with its page history. Pages are built by name on the frame after the old
// page has closed; the current page may refuse to be left, by any move, going back included.
// Requests that come while a change runs are dropped.
class BaseSection : public std::enable_shared_from_this<BaseSection> {
 public:
  struct Config {
    std::shared_ptr<SectionBackground> background;
    std::string openPage;
    Params openPageParams;
  };
  struct HistoryEntry {
    std::string name;
    Params params;
  };
  static constexpr const char* kClassPrefix = "quarvyn.section.";

  explicit BaseSection(const Config& config);
  virtual ~BaseSection() = default;
  BaseSection(const BaseSection&) = delete;
  BaseSection& operator=(const BaseSection&) = delete;

  virtual void displaySection(Callback callback = {}, Args params = {});
  virtual void sectionDisplayed();
  virtual void close(Callback callback = {}, Args params = {});
  virtual void moveToPage(const std::string& name, const Params& params = {});
  virtual void issueMoveToPage();
  virtual void closeContent();
  virtual void contentClosed();
  virtual void openPage(const std::string& name, const Params& params);
  virtual void goBack();
  bool hasHistory() const { return pagesHistory_.size() > 1; }
  virtual void closeSection() { sectionClosed(); }
  virtual void sectionClosed();
  void clearHistory() { pagesHistory_.clear(); }
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  const std::string& pageName() const { return pageName_; }
  const std::shared_ptr<BasePage>& page() const { return page_; }
  const Params& pageParams() const { return pageParams_; }
  const std::vector<HistoryEntry>& pagesHistory() const { return pagesHistory_; }
  bool closing() const { return closing_; }
  bool pageMoving() const { return pageMoving_; }
  bool pageTransitioning() const { return pageTransitioning_; }
  std::shared_ptr<SectionBackground> background;

 protected:
  // A section's default first page; the configuration's openPage replaces it.
  void setDefaultPage(const std::string& name) {
    if (pageName_.empty()) pageName_ = name;
  }
  // The pages a section opened straight on a deeper page keeps beneath it, so the way back leads
  // up through them; only before the first page.
  void setHistoryBelow(std::vector<HistoryEntry> entries) {
    if (pagesHistory_.empty()) pagesHistory_ = std::move(entries);
  }

 private:
  void transitionTo(const std::string& name, const Params& params);
  // Drops the current entry and shows the one before it, without asking the page.
  void stepBack();

  std::string pageName_;
  Params pageParams_;
  Params openPageParams_;
  std::shared_ptr<BasePage> page_;
  std::vector<HistoryEntry> pagesHistory_;
  std::string issuedPageName_;
  Params issuedPageParams_;
  bool issuedBack_ = false;  // the issued move is a step back through the history
  bool pageMoving_ = false;
  bool pageTransitioning_ = false;
  bool closing_ = false;
  bool destroyed_ = false;
  Callback onDisplay_;
  Args onDisplayParams_;
  Callback onClose_;
  Args onCloseParams_;
};

}  // namespace qv
