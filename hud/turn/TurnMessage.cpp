#include "hud/turn/TurnMessage.h"

#include "core/callbacks/CallLater.h"
#include "core/util/StringUtil.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

const std::shared_ptr<TurnMessage>& TurnMessage::instance() {
  static std::shared_ptr<TurnMessage> banner = make<TurnMessage>();
  return banner;
}

void TurnMessage::configure(const Config& given) {
  auto holder = Sprite::create();
  holder->setName("turnMessage");
  headerField_ = TextField::create();
  textField_ = TextField::create();
  moodField_ = TextField::create();
  textField_->setY(24);
  moodField_->setY(44);
  for (const auto& field : {headerField_, textField_, moodField_}) {
    field->setWidth(320);
    field->setHeight(22);
    holder->addChild(field);
  }
  clicks_ = holder->on(MouseEvent::kClick, [](MouseEvent&) { TurnMessage::instance()->hide(); });
  Config config = given;
  config.visual = holder;
  config.zOrder = ZOrder::WINDOW;
  Window::configure(config);
}

void TurnMessage::setMessage(const std::string& header, const std::string& text, int rage, int calmness) {
  header_ = header;
  text_ = text;
  look_ = calmness > 0 ? 3 : rage > 0 ? 2 : 1;
  headerField_->setText(header);
  textField_->setText(text);
  std::string mood;
  if (rage > 0) mood = StringUtil::format(ClipUtil::languageText("game_table_turn_msg_text_rage"), rage);
  if (calmness > 0)
    mood = StringUtil::format(ClipUtil::languageText("game_table_turn_msg_text_calmness"), calmness);
  moodField_->setText(mood);
}

void TurnMessage::render() {
  Window::render();
  show();
  if (hideLater_) hideLater_->destroy();
  hideLater_ = CallLater::delay(kShownSeconds, Callback([] { TurnMessage::instance()->hide(); }));
}

void TurnMessage::hide() {
  if (hideLater_) hideLater_->destroy();
  hideLater_.reset();
  Window::hide();
}

}  // namespace qv
