#include "shell/feedback/FeedbackForm.h"

#include "core/net/Rpc.h"
#include "core/net/UiHooks.h"
#include "platform/text/TextField.h"
#include "shell/common/ShellHost.h"
#include "ui/component/Make.h"
#include "ui/controls/SoftKeyboardPan.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<FeedbackForm> FeedbackForm::create(const Config& config) {
  return make<FeedbackForm>(onSkin(config, kSkin));
}

void FeedbackForm::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  category_ = config.category;
  SkinParts::label(visual(), "feedbackLabel", "feedback_form_header", "Write to us");
  SkinParts::label(visual(), "descriptionLabel", "feedback_form_description", "Your message");
  SkinParts::label(visual(), "mailLabel", "feedback_form_mail", "E-mail");
  SkinParts::labelButton(visual(), "send", "feedback_form_button_send", "Send");
  SkinParts::labelButton(visual(), "cancel", "message_cancel_button", "Cancel");
  description_ = part<TextField>("description");
  if (description_) {
    description_->setType(TextField::Type::Input);
    description_->setMaxChars(kMaxDescription);
    description_->setText("");
    if (SoftKeyboardPan::applies()) descriptionPan_ = std::make_unique<SoftKeyboardPan>(description_);
  }
  if (ShellHost::isLogedIn() && !ShellHost::userField("mail").empty()) {
    SkinParts::setPresent(visual(), "mailLabel", false);
    SkinParts::setPresent(visual(), "mail", false);
  } else {
    mail_ = TypeField::inForm(visual(), "mail");
  }
  bindClick("send", &FeedbackForm::send);
  bindClick("cancel", &FeedbackForm::cancel);
  alignCenter();
}

std::optional<Json> FeedbackForm::message() const {
  std::string text = description_ ? description_->text() : std::string();
  if (text.empty()) return std::nullopt;
  Json params = {{"subject", kSubject}, {"description", text}};
  if (!category_.empty()) params["category"] = category_;
  if (mail_ && !mail_->value().empty()) params["mail"] = mail_->value();
  return params;
}

void FeedbackForm::send() {
  auto params = message();
  if (!params) {
    std::string text = ClipUtil::languageText("feedback_form_errors_fields", "description");
    UiHooks::warn(text.empty() ? "Please describe the matter." : text);
    return;
  }
  Rpc::execute({.procedure = "feedback.send", .params = *params});
  close();
}

void FeedbackForm::teardown() {
  if (auto mail = std::exchange(mail_, nullptr)) mail->destroy();
  descriptionPan_.reset();
  description_.reset();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
