/*
 * The window asks the server for a list of pictures as soon as it is built, and shows its status
 * text until the reply. imagesArrived filters the list and has the library pictures loaded, and
 * the last of these to finish triggers buildStrip. Sizes flow from stretchWindow, which fits the
 * frame to the stage, to layoutStrip, which fits the pictures to the region. Replies hold the
 * window weakly, so a late one finds it gone and does nothing.
 */
#include "shell/promo/PromoWindow.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "shell/common/ShellImages.h"
#include "shell/promo/PromoImage.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// Empty when no language manager is registered; the request is then still sent, with an empty
// "lang".
std::string language() {
  auto lang = AppManager::managers().get<LangManager>();
  return lang ? lang->curLang() : std::string();
}
}  // namespace

std::shared_ptr<PromoWindow> PromoWindow::create(const Config& config) {
  Config own = config;
  own.zOrder = ZOrder::WINDOW;
  return make<PromoWindow>(onSkin(own, kSkin));
}

PromoWindow::~PromoWindow() = default;

void PromoWindow::configure(const Config& config) {
  SkinnedWindow<Window>::configure(config);
  takenWholeScreen_ = config.takenWholeScreen;
  SkinParts::label(visual(), "heading", "promo_window_heading", "News of the realm");
  SkinParts::label(visual(), "description", "promo_window_description", "What is new in the game");
  SkinParts::label(visual(), "status", "promo_window_loading", "Loading...");
}

void PromoWindow::built() {
  SkinnedWindow<Window>::built();
  // The first layout happens before the request, so the region has its size by the time a strip is
  // placed in it.
  stretchWindow();
  std::weak_ptr<PromoWindow> weak = selfAs<PromoWindow>();
  Rpc::execute({.procedure = "feedback.getPromoImages",
                .params = {{"lang", language()}},
                .success =
                    [weak](RpcEvent& event) {
                      if (auto self = weak.lock(); self && !self->destroyed())
                        self->imagesArrived(event.data);
                    },
                .fail =
                    [weak](RpcEvent&) {
                      if (auto self = weak.lock(); self && !self->destroyed())
                        self->failed(ClipUtil::languageTextOr("promo_window_failed",
                                                              "The pictures could not be loaded."));
                    }});
}

// A hidden or missing field reads as an empty string, so text left in a hidden field is not
// reported.
std::string PromoWindow::status() const {
  auto field = part<TextField>("status");
  return field && field->visible() ? field->text() : std::string();
}

// Makes the field visible as well, since it may have been hidden before.
void PromoWindow::failed(const std::string& reason) {
  if (auto field = part<TextField>("status")) {
    field->setText(reason);
    field->setVisible(true);
  }
}

void PromoWindow::imagesArrived(const Json& data) {
  imagesList_.clear();
  // A reply that is no object counts as an empty list.
  const Json images = data.is_object() ? data.value("images", Json::array()) : Json::array();
  // An entry is a content path or a web address; anything else is dropped.
  if (images.is_array())
    for (const Json& entry : images) {
      const std::string url = entry.is_string() ? entry.get<std::string>() : std::string();
      const bool usable = url.rfind("/", 0) == 0 || url.rfind("http", 0) == 0;
      if (usable && imagesList_.size() < kMaxImages) imagesList_.push_back(url);
    }
  // The strip is built once every library picture is there.
  auto waiting = std::make_shared<std::size_t>(0);
  for (const auto& url : imagesList_)
    if (url.rfind("http", 0) != 0) ++*waiting;
  // With web addresses only, or with no entries at all, nothing needs loading and the strip is
  // built now.
  if (*waiting == 0) return buildStrip();
  std::weak_ptr<PromoWindow> weak = selfAs<PromoWindow>();
  for (const auto& url : imagesList_) {
    if (url.rfind("http", 0) == 0) continue;
    ShellImages::load(url, [weak, waiting](std::shared_ptr<BitmapData>) {
      // Counts every answer, whatever picture it brings, so one that could not be loaded does not
      // hold the strip back. The counter is shared by the callbacks and outlives the window if
      // need be.
      if (--*waiting > 0) return;
      if (auto self = weak.lock(); self && !self->destroyed() && !self->closed()) self->buildStrip();
    });
  }
}

void PromoWindow::buildStrip() {
  SkinParts::setPresent(visual(), "status", false);
  ListLayout::Config row{.marginInside = kPictureGap, .horizontal = true};
  for (const auto& url : imagesList_) {
    auto picture = PromoImage::create({.url = url});
    pictures_.push_back(picture);
    row.items.push_back(picture);
  }
  ScrollableLayout::Config scroll;
  scroll.horizontal = true;
  scroll.item = ListLayout::create(row);
  strip_ = ScrollableLayout::create(scroll);
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()))
    strip_->renderTo(container);
  // The strip was created after the window's own layout, so it needs its first placing here.
  layoutStrip();
}

void PromoWindow::layoutStrip() {
  auto region = part("shotsRegion");
  // stretchWindow also calls this before the pictures have arrived, when there is no strip yet.
  if (!strip_ || !region) return;
  const double height = region->height();
  for (const auto& picture : pictures_) {
    picture->setHeight(height);
    // The width follows from the height, so each picture keeps its proportions and the strip
    // scrolls sideways for what does not fit.
    picture->setWidth(picture->widthAt(height));
  }
  strip_->setX(region->x());
  strip_->setY(region->y());
  strip_->setWidth(region->width());
  strip_->setHeight(height);
  strip_->doLayout();
}

void PromoWindow::stretchWindow() {
  // The reserve is the height left free for what else is on the page. On a 1000 by 800 stage, with
  // neither switch set, it is 80 + 270 = 350, which gives a window of 800 by 450 at x = 100.
  const double reserve = kBottomReserve + (takenWholeScreen_                             ? 0
                                           : AppManager::switches().allowFacebookConnect ? kConnectReserve
                                                                                         : kFormReserve);
  const double width = std::max(200.0, stageWidth() - kSideReserve);
  const double height = std::max(120.0, stageHeight() - reserve);
  setX((stageWidth() - width) / 2);
  setY(kTop);
  if (auto frame = part("frame")) {
    frame->setWidth(width);
    frame->setHeight(height);
  }
  if (auto band = part("bgr")) band->setWidth(width - 32);
  for (const char* name : {"heading", "description", "status"})
    if (auto text = part(name)) text->setWidth(width - 40);
  if (auto region = part("shotsRegion")) {
    region->setWidth(width - 40);
    // The region takes what is left below its own top, less a margin of 16: with a height of 450
    // and a top at 120, that is 314. The minimum keeps it usable on a low stage.
    region->setHeight(std::max(40.0, height - region->y() - 16));
  }
  layoutStrip();
  Window::stretchWindow();
}

void PromoWindow::teardown() {
  pictures_.clear();
  imagesList_.clear();
  strip_.reset();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
