/*
 * Runs the shared course of the organizer pages: request the cards, load their pictures, show the
 * organizer in a window and leave. displayPage opens a progress window that sends the request;
 * loadComplete hands the reply to the subclass, and renderWindow builds the organizer from
 * organizerConfig. Subclasses fill rightRows_ and leftRows_ in loaded, before anything reads them.
 * Late replies are dropped once the page is closing or destroyed.
 */
#include "heroes/organizer/OrganizerPage.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/RpcEvent.h"
#include "core/net/RpcPool.h"
#include "core/section/BaseSection.h"
#include "core/section/SectionManager.h"
#include "game/records/Hero.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/FullScreenWindow.h"

namespace qv {

namespace {

// Appends the rows' non-empty image paths to the list passed in, so calls can be nested to join
// two zones. Repeated paths are kept.
std::vector<std::string> pictures(const Json& rows, std::vector<std::string> into = {}) {
  if (!rows.is_array()) return into;
  for (const auto& row : rows)
    if (row.is_object() && row.contains("image") && row["image"].is_string() &&
        !row["image"].get<std::string>().empty())
      into.push_back(row["image"].get<std::string>());
  return into;
}

}  // namespace

OrganizerPage::OrganizerPage(const Config& config) : WindowPage(config) {
  setRemoveFromHistory(true);
  hero_ = params().getObject<Hero>("hero");
  backPage_ = params().getString("backPage");
  backPageParams_ = params().getObject<Params>("backPageParams");
}

int OrganizerPage::heroId() const {
  return hero_ ? hero_->id : 0;
}

void OrganizerPage::displayPage() {
  const Load call = load();
  std::weak_ptr<BasePage> weak = weak_from_this();
  // Gives the page only while it is still wanted; closing_ covers the time between closing the
  // content and destroying the page.
  auto self = [weak] {
    auto page = std::static_pointer_cast<OrganizerPage>(weak.lock());
    return page && !page->destroyed() && !page->closing_ ? page : nullptr;
  };
  RpcPool::Config batch;
  batch.rpcs.push_back(
      {.procedure = call.procedure, .params = call.params, .success = [self](RpcEvent& event) {
         if (auto page = self()) page->reply_ = event.data;
       }});
  // Reached on success and failure alike; a failed call leaves the reply null.
  batch.complete = [self](RpcEvent&) {
    if (auto page = self()) page->loadComplete(page->reply_);
  };
  pool_ = RpcPool::create(std::move(batch));

  ProgressWindow::Config progress;
  auto library = AppManager::managers().get<ImageLibrary>();
  if (call.followDownloads && library && library->imageLoader())
    progress.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  // The request goes out once the progress window is open, so a quick reply cannot arrive before
  // there is a window to close.
  progress.onOpen = Callback([self] {
    if (auto page = self(); page && page->pool_) page->pool_->request();
  });
  loading_ = ProgressWindow::create(progress);
  loading_->render();
}

void OrganizerPage::loadComplete(const Json& reply) {
  loaded(reply);
  // With nothing worth showing the page is left without ever building an organizer.
  if (!worthShowing()) {
    closeLoading();
    leave();
    return;
  }
  auto library = AppManager::managers().get<ImageLibrary>();
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto render = [weak] {
    auto page = std::static_pointer_cast<OrganizerPage>(weak.lock());
    if (page && !page->destroyed() && !page->closing_) page->renderWindow();
  };
  const auto paths = pictures(leftRows_, pictures(rightRows_));
  if (!library || paths.empty()) {
    render();
    return;
  }
  // The window is drawn after the pictures have been asked for and loadMore calls back; with no
  // paths it is drawn at once.
  library->loadMore(paths, render);
}

// The organizer comes first because makeWindow needs it. The progress window closes only after the
// page is displayed, and shown runs last, when its tips have something to point at.
void OrganizerPage::renderWindow() {
  organizer_ = CardCollectionOrganizer::create(organizerConfig());
  WindowPage::displayPage();
  closeLoading();
  shown();
}

std::shared_ptr<Window> OrganizerPage::makeWindow() {
  if (!organizer_) return nullptr;
  FullScreenWindow::Config config;
  config.item = organizer_;
  return FullScreenWindow::create(config);
}

void OrganizerPage::leave() {
  // Set before the move, or executeBeforeExitPageCallback would stop it and ask about leaving. It
  // is set even without a back page, since a subclass may go on to move elsewhere.
  skipCheck_ = true;
  if (backPage_.empty()) return;
  SectionManager::moveToPage(backPage_, backPageParams_ ? *backPageParams_ : Params());
}

void OrganizerPage::leaveOnDone(CardCollectionOrganizer::Config& config) {
  std::weak_ptr<BasePage> weak = weak_from_this();
  config.ok = [weak] {
    auto page = std::static_pointer_cast<OrganizerPage>(weak.lock());
    if (page && !page->destroyed()) page->leave();
  };
}

void OrganizerPage::leaveOnCancel(CardCollectionOrganizer::Config& config) {
  std::weak_ptr<BasePage> weak = weak_from_this();
  config.cancel = [weak] {
    auto page = std::static_pointer_cast<OrganizerPage>(weak.lock());
    if (page && !page->destroyed()) page->leave();
  };
}

// Cancel leaves at once, but Done waits for the server: no ok function is set, and only "success"
// leaves. "save" opens a progress window; "fail" closes it and keeps the page, so the cards are
// still there to save again.
void OrganizerPage::leaveAfterSave(CardCollectionOrganizer::Config& config,
                                   const std::string& savingHeading) {
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<OrganizerPage>(weak.lock());
    return page && !page->destroyed() ? page : nullptr;
  };
  leaveOnCancel(config);
  config.events["save"] = {Callback([self, savingHeading] {
                             auto page = self();
                             if (!page) return;
                             page->closeSaving();
                             ProgressWindow::Config progress;
                             progress.heading = ClipUtil::languageText(savingHeading);
                             page->saving_ = ProgressWindow::create(progress);
                             page->saving_->render();
                           }),
                           {}};
  config.events["fail"] = {Callback([self] {
                             if (auto page = self()) page->closeSaving();
                           }),
                           {}};
  config.events["success"] = {Callback([self](const Args& args) {
                                auto page = self();
                                if (!page) return;
                                page->closeSaving();
                                page->skipCheck_ = true;
                                // The subclass sees the reply, or a null value if the event
                                // carried none, before the page is left.
                                page->saveTaken(args.empty() ? Json() : args[0].json());
                                page->leave();
                              }),
                              {}};
}

// True lets the exit go on. Otherwise the exit is held back with false, and the continuation
// issues the move again, at once or after the player's OK. No question is needed before the
// organizer exists, after a confirmed save or when the page itself is leaving.
bool OrganizerPage::executeBeforeExitPageCallback() {
  if (skipCheck_ || !organizer_ || organizer_->saved) return true;
  std::weak_ptr<BaseSection> section = this->section();
  organizer_->createCancelMessage([section] {
    if (auto held = section.lock(); held && !held->destroyed()) held->issueMoveToPage();
  });
  return false;
}

void OrganizerPage::closeLoading() {
  // The member is emptied before close() runs, so a second call, even one made during the closing,
  // finds nothing to close.
  if (auto window = std::exchange(loading_, nullptr); window && !window->closed()) window->close();
}

void OrganizerPage::closeSaving() {
  if (auto window = std::exchange(saving_, nullptr); window && !window->closed()) window->close();
}

void OrganizerPage::closeContent() {
  // Set first, so that a reply arriving while the windows close no longer renders anything.
  closing_ = true;
  closeLoading();
  closeSaving();
  WindowPage::closeContent();
}

void OrganizerPage::destroy() {
  // Repeats the closing done in closeContent for a page destroyed without it; after closeContent
  // both calls find null.
  closeLoading();
  closeSaving();
  if (pool_) pool_->destroy();
  pool_.reset();
  organizer_.reset();
  hero_.reset();
  backPageParams_.reset();
  rightRows_ = Json::array();
  leftRows_ = Json::array();
  WindowPage::destroy();
}

}  // namespace qv
