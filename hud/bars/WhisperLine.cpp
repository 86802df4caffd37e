/*
 * Keeps incoming chat lines in one text field and takes it through a cycle: add() shows it and
 * sets the timer, expire() fades it or goes straight to clear(), and clear() leaves it empty,
 * opaque and hidden. fade_ is how add() knows that there is a fade to stop.
 */
#include "hud/bars/WhisperLine.h"

#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"

namespace qv {

WhisperLine::WhisperLine() : field_(TextField::create()) {
  TextFormat format;
  format.font = "verdana";
  format.size = UiConfig::GENERAL_TEXT_SIZE();
  format.color = 0xFFFFFF;
  format.align = TextAlign::Center;
  field_->setDefaultTextFormat(format);
  field_->setSelectable(false);
  field_->setMouseEnabled(false);
  field_->setMultiline(true);
  field_->setVisible(false);
}

WhisperLine::~WhisperLine() {
  if (fade_) fade_->kill();
}

void WhisperLine::add(const std::string& line) {
  if (fade_) {
    fade_->kill();
    fade_.reset();
  }
  field_->setAlpha(1);
  field_->setText(line + field_->text());  // plain text, never markup
  field_->setVisible(true);
  timer_ = Loop::main().after(kShownMs, [this] { expire(); });
}

void WhisperLine::expire() {
  if (!UiContext::current().allowUIAnimations()) return clear();
  auto alpha = TweenProperty::accessor(field_, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  fade_ = Tween::run({alpha.to(0)}, {.duration = kFadeSeconds, .onComplete = [this] {
                                       // Let go before clear(), so the next add() finds no
                                       // finished fade to kill.
                                       fade_.reset();
                                       clear();
                                     }});
}

void WhisperLine::clear() {
  field_->setText("");
  field_->setAlpha(1);
  field_->setVisible(false);
}

}  // namespace qv
