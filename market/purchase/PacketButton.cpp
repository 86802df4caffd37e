/*
 * Builds one packet's button on a skin clip and reports its clicks to the owner. The constructor
 * sets the fixed texts and leaves the gold line hidden; the owner then supplies the price and the
 * rate through showPrice and showGold, again whenever they change.
 */
#include "market/purchase/PacketButton.h"

#include "market/purchase/ServiceText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

PacketButton::PacketButton(CreditPacket packet, bool starterLook, bool conversion,
                           std::function<void(PacketButton&)> click)
    : packet_(std::move(packet)),
      starterLook_(starterLook),
      conversion_(conversion),
      click_(std::move(click)) {
  clip_ = UiSkins::clip(starterLook_ ? kStarterSkin : kSkin);
  clip_->gotoAndStop(conversion_ ? 1 : 2);
  clip_->setName("packet" + std::to_string(packet_.id));
  clip_->setButtonMode(true);
  // Clicks then land on the clip itself rather than on the text fields inside it.
  clip_->setMouseChildren(false);
  if (auto promo = SkinParts::find<TextField>(clip_, "promo"))
    ClipUtil::applyTextLabel(*promo, "purchase_window_buy_credit_pack_promo",
                             ClipTextOptions{.chunks = {packet_.promo.is_null() ? Json("") : packet_.promo}});
  if (auto heading = SkinParts::find<TextField>(clip_, "heading"))
    ClipUtil::applyTextLabel(*heading, "purchase_window_packet",
                             ClipTextOptions{.bold = true, .pos = packet_.code});
  showGold(0);
  // The handler keeps a bare this, so the button must stay at one address while subscribed; the
  // window holds its buttons through unique_ptr for that.
  pressed_ = clip_->on(MouseEvent::kClick, [this](MouseEvent&) {
    UiContext::current().playClickSound();
    press();
  });
}

PacketButton::~PacketButton() = default;

void PacketButton::showPrice(const std::string& before, const std::string& amount, const std::string& after) {
  if (auto label = SkinParts::find<TextField>(clip_, "label"))
    ClipUtil::applyTextLabel(
        *label, "purchase_window_buy_credit_pack_label",
        ClipTextOptions{.bold = true,
                        .chunks = {ServiceText::plainNumber(packet_.credits), before, amount, after}});
}

void PacketButton::showGold(double ratio) {
  auto gold = SkinParts::find<TextField>(clip_, "gold");
  if (!gold) return;
  // Testing the ratio first also keeps the division below from dividing by zero. At 25 credits per
  // gold, a packet of 500 credits shows 20.
  const bool shown = conversion_ && ratio > 0;
  gold->setVisible(shown);
  if (shown)
    ClipUtil::applyTextLabel(*gold, "purchase_window_buy_credit_pack_gold",
                             ClipTextOptions{.chunks = {ServiceText::plainNumber(packet_.credits / ratio)}});
}

std::string PacketButton::text(const std::string& part) const {
  auto field = SkinParts::find<TextField>(clip_, part);
  return field ? field->text() : std::string();
}

void PacketButton::press() {
  if (spent_) return;
  if (packet_.oneTime) {
    // Marked spent before the owner is told, so a press made from within click_ is already
    // ignored. The spent_ test also covers direct calls of press, which the disabled mouse does
    // not stop. The state lasts as long as the button.
    spent_ = true;
    clip_->setMouseEnabled(false);
    clip_->setAlpha(kSpentAlpha);
  }
  if (click_) click_(*this);
}

}  // namespace qv
