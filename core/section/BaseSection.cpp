/*
 * Runs page changes as a chain: moveToPage records the request and asks the current page,
 * issueMoveToPage writes the history, transitionTo closes the old page, and contentClosed opens
 * the new one on the next frame. goBack joins the chain at issueMoveToPage. pageMoving_ and
 * pageTransitioning_ hold off further moves until openPage clears them, while closing_ steers the
 * same closing path to the end of the section.
 */
#include "core/section/BaseSection.h"

#include "core/app/OpenedScreens.h"
#include "core/callbacks/CallLater.h"
#include "core/section/NamedRegistry.h"

namespace qv {

using PageRegistry = NamedRegistry<BasePage, BasePage::Config>;

BaseSection::BaseSection(const Config& config)
    : background(config.background), pageName_(config.openPage), openPageParams_(config.openPageParams) {}

void BaseSection::displaySection(Callback callback, Args params) {
  onDisplay_ = std::move(callback);
  onDisplayParams_ = std::move(params);
  if (background && !background->rendered()) background->doLayout();
  if (!pageName_.empty()) moveToPage(pageName_, openPageParams_);
}

void BaseSection::sectionDisplayed() {
  Callback callback = std::move(onDisplay_);
  onDisplay_ = Callback();
  if (callback) callback(onDisplayParams_);
}

void BaseSection::close(Callback callback, Args params) {
  onClose_ = std::move(callback);
  onCloseParams_ = std::move(params);
  closing_ = true;
  closeContent();
}

void BaseSection::moveToPage(const std::string& name, const Params& params) {
  if (pageMoving_) return;
  issuedBack_ = false;
  issuedPageName_ = name;
  issuedPageParams_ = params;
  // A refusal leaves the request in the issued fields, so a later issueMoveToPage carries it out
  // without asking again.
  if (page_ && !page_->destroyed() && !page_->executeBeforeExitPageCallback()) return;
  issueMoveToPage();
}

void BaseSection::issueMoveToPage() {
  if (issuedBack_) {
    issuedBack_ = false;
    stepBack();
    return;
  }
  // A back transition still running would swallow the move: keep it out of the history too.
  if (pageMoving_ || pageTransitioning_) return;
  pageMoving_ = true;
  if (!issuedPageParams_.getBool("omitFromHistory"))
    pagesHistory_.push_back({issuedPageName_, issuedPageParams_});
  transitionTo(issuedPageName_, issuedPageParams_);
}

void BaseSection::transitionTo(const std::string& name, const Params& params) {
  if (pageTransitioning_) return;
  pageTransitioning_ = true;
  pageName_ = name;
  pageParams_ = params;
  closeContent();
}

void BaseSection::closeContent() {
  if (page_ && !page_->destroyed()) {
    // The section owns the page and the page keeps this callback, so a strong pointer here would
    // make the two keep each other alive.
    page_->close(Callback([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->contentClosed();
    }));
  } else {
    contentClosed();
  }
}

void BaseSection::contentClosed() {
  if (closing_) {
    closeSection();
    return;
  }
  CallLater::nextFrame(Callback([weak = weak_from_this()] {
    auto self = weak.lock();
    // The section may be destroyed before the next frame comes, and then no page is opened.
    if (self && !self->destroyed_) self->openPage(self->pageName_, self->pageParams_);
  }));
}

void BaseSection::openPage(const std::string& name, const Params& params) {
  page_ = PageRegistry::create(BasePage::kClassPrefix + name, {weak_from_this(), name, params});
  if (page_) {
    OpenedScreens::notePage(name);
    page_->displayPage();
    // The entry was written before the page existed, so it can only be dropped here; the name
    // check spares another page's entry.
    if (page_->removeFromHistory() && !pagesHistory_.empty() && pagesHistory_.back().name == page_->name())
      pagesHistory_.pop_back();
  }
  // Cleared even when no page was created, or the section could not move again. Clearing after
  // displayPage means that a move requested inside it is dropped.
  pageTransitioning_ = false;
  pageMoving_ = false;
}

void BaseSection::goBack() {
  if (pageTransitioning_ || pageMoving_ || closing_ || pagesHistory_.size() <= 1) return;
  // Going back leaves the page like any other move: unsaved changes are asked about first, and
  // issueMoveToPage resumes the step back once the player agrees.
  issuedBack_ = true;
  if (page_ && !page_->destroyed() && !page_->executeBeforeExitPageCallback()) return;
  issueMoveToPage();
}

void BaseSection::stepBack() {
  if (pageTransitioning_ || pageMoving_ || closing_ || pagesHistory_.size() <= 1) return;
  pagesHistory_.pop_back();
  // With entries A, B, C, removing C leaves B, which is shown again without a new entry because
  // transitionTo does not touch the history.
  HistoryEntry entry = pagesHistory_.back();
  transitionTo(entry.name, entry.params);
}

void BaseSection::sectionClosed() {
  Callback callback = std::move(onClose_);
  Args args = std::move(onCloseParams_);
  // The callback may release the last outside owner, and destroy must still run on this object
  // afterwards.
  auto keepAlive = shared_from_this();
  if (callback) callback(args);
  destroy();
}

void BaseSection::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  pagesHistory_.clear();
  pageParams_ = Params();
  openPageParams_ = Params();
  issuedPageParams_ = Params();
  onDisplay_ = Callback();
  onClose_ = Callback();
}

}  // namespace qv
