/*
 * Shows one hero's bonus in the tile's text field and explains the terms on a click.
 * calculateForHero() puts up the unknown mark, notes the hero's id and sends the request;
 * answered() accepts a reply only while that id is still the one noted. The id therefore decides
 * both which reply counts and whether the panel is asking. Text goes through showGold(), which
 * does nothing when the skin has no such field.
 */
#include "play/lobby/DailyBonusPanel.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/records/ServerNumber.h"
#include "game/records/Hero.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/popups/InfoPopup.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<DailyBonusPanel> DailyBonusPanel::create(const Config& config) {
  return make<DailyBonusPanel>(config);
}

DailyBonusPanel::~DailyBonusPanel() = default;

void DailyBonusPanel::configure(const Config& config) {
  auto clip = UiSkins::clip(kSkin);
  setGraphic(clip);
  Panel::configure(config);
  // Without a graphic there is nothing to measure, fill or click, and the panel stays empty.
  if (!graphic()) return;
  setWidth(graphic()->width());
  setHeight(graphic()->height());
  receiveGold_ = SkinParts::find<TextField>(graphic(), "receiveGold");
  // Until a hero is chosen there is no bonus to ask for: with several heroes and none current,
  // the selector chooses none, and a bare "?" read as a figure still to come.
  showGold(ClipUtil::languageTextOr(kNoHeroKey, "Pick a hero"));
  if (auto sprite = std::dynamic_pointer_cast<Sprite>(graphic())) sprite->setButtonMode(true);
  click_ = graphic()->on(MouseEvent::kClick, std::weak_ptr<DailyBonusPanel>(selfAs<DailyBonusPanel>()),
                         [](DailyBonusPanel& self, MouseEvent&) { self.explain(); });
}

void DailyBonusPanel::explain() {
  if (!graphic()) return;
  InfoPopup::Config config;
  config.header = ClipUtil::languageText("daily_bonus");
  config.content = ClipUtil::languageText("daily_bonus_terms");
  config.target = PopupTarget(std::static_pointer_cast<DisplayObject>(graphic()));
  config.closeOnClickOutside = true;
  config.closeOnLostTarget = true;
  InfoPopup::create(config)->doLayout();
}

std::string DailyBonusPanel::shown() const {
  return receiveGold_ ? receiveGold_->text() : std::string();
}

// A null hero changes nothing, so the figure on show stays. The id is noted before the request
// goes out, so that a reply can be matched however soon it comes.
void DailyBonusPanel::calculateForHero(const std::shared_ptr<Hero>& hero) {
  if (!hero) return;
  showGold(kUnknown);
  askedHeroId_ = hero->id;
  const int heroId = hero->id;
  std::weak_ptr<DailyBonusPanel> weak = selfAs<DailyBonusPanel>();
  // One handler serves both outcomes, so a failure ends the asking state too.
  auto reply = [weak, heroId](RpcEvent& event) {
    if (auto self = weak.lock(); self && !self->destroyed())
      self->answered(heroId, event.success, event.data);
  };
  request_ = Rpc::execute({.procedure = "gift.getDailyBonusForHero",
                           .params = {{"heroId", heroId}},
                           .success = reply,
                           .fail = reply});
}

void DailyBonusPanel::answered(int heroId, bool success, const Json& data) {
  // If hero 7 is asked about and then hero 9, the reply for 7 is dropped and the one for 9
  // accepted. Accepting sets the id to 0, so a second reply for the same hero is dropped as well.
  if (heroId != askedHeroId_) return;
  askedHeroId_ = 0;
  request_.reset();
  // On failure the mark set by calculateForHero() is simply left standing.
  if (!success || !receiveGold_) return;
  // A goldAmount of 250 shows "250"; a missing one, or one sent as text, shows "0".
  const Json amount = data.is_object() ? data.value("goldAmount", Json()) : Json();
  // A number too large for a whole gold amount shows as none rather than a wrapped one.
  const int gold = amount.is_number() ? wholeNumberOf(amount).value_or(0) : 0;
  showGold(std::to_string(gold));
}

void DailyBonusPanel::showGold(const std::string& text) {
  if (!receiveGold_) return;
  receiveGold_->setText(text);
  ClipUtil::fitToBox(*receiveGold_);
}

// After this the text field is null, which shown(), showGold() and answered() check for.
void DailyBonusPanel::teardown() {
  click_.cancel();
  request_.reset();
  receiveGold_.reset();
  Panel::teardown();
}

}  // namespace qv
