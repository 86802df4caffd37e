/*
 * Runs a feedback form from opening to sending. Configuring it fills the category list with a
 * placeholder row, then asks the server for the real rows, which replace the list when they
 * arrive. The description follows the chosen category as long as its text is still an explanation.
 * Sending first builds the message; a warning stops it there, otherwise a wait box stays up until
 * the server's answer closes the form or leaves it open for another try. Remote callbacks hold the
 * form weakly and check that it is not destroyed.
 */
#include "shell/feedback/FeedbackForm.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "core/net/UiHooks.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "shell/common/ShellHost.h"
#include "shell/lobby/HomePage.h"
#include "shell/news/WebLinkButton.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/component/Make.h"
#include "ui/controls/ComboField.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// A missing or null field gives an empty string. Other non-string values are written as JSON text,
// so the number 7 and the string "7" both come out as 7 and ids can be compared as strings.
std::string textOf(const Json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

void suppressHotkeys(bool off) {
  if (auto manager = AppManager::managers().get<GameManager>()) manager->switches.suppressHotkeys = off;
}
}  // namespace

std::shared_ptr<FeedbackForm> FeedbackForm::create(const Config& config) {
  return make<FeedbackForm>(onSkin(config, kSkin));
}

FeedbackForm::~FeedbackForm() = default;

void FeedbackForm::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  defaultCategory_ = config.category;
  SkinParts::label(visual(), "feedbackLabel", "feedback_form_header", "Write to us");
  SkinParts::label(visual(), "categoryLabel", "feedback_form_category", "Category");
  SkinParts::label(visual(), "descriptionLabel", "feedback_form_description", "Your message");
  SkinParts::label(visual(), "mailLabel", "feedback_form_mail", "E-mail");
  SkinParts::labelButton(visual(), "send", "feedback_form_button_send", "Send");
  SkinParts::labelButton(visual(), "cancel", "message_cancel_button", "Cancel");
  std::weak_ptr<FeedbackForm> weak = selfAs<FeedbackForm>();
  if (auto region = part("categoryRegion"); region && region->parent()) {
    ComboField::Config combo;
    combo.mapping = ComboField::Mapping{.value = "id", .label = "name"};
    category_ = ComboField::create(combo);
    // The bounds are taken in the parent's coordinates because the combo is added to that same
    // parent. It takes the region's width and is centred on its height: a region at y 100 with
    // height 30 and a combo 20 high gives y 105.
    const Rect box = region->getBounds(*region->parent());
    category_->setWidth(box.width);
    category_->setX(box.x);
    category_->setY(box.y + (box.height - category_->height()) / 2);
    category_->renderTo(region->parent());
    if (auto shown = category_->wrapper()) shown->setName("feedbackCategory");
    category_->doLayout();
    category_->change([weak](ControlEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->refreshDescription();
    });
  }
  description_ = part<TextField>("description");
  if (description_) {
    description_->setType(TextField::Type::Input);
    description_->setMaxChars(kMaxDescription);
    description_->setText("");
    if (SoftKeyboardPan::applies()) descriptionPan_ = std::make_unique<SoftKeyboardPan>(description_);
    // A press into the explanation clears it, so the player types over it.
    watch_.push_back(description_->on(MouseEvent::kMouseDown, [weak](MouseEvent&) {
      // Only text that still counts as untouched is cleared, so pressing into the field again does
      // not wipe what the player wrote.
      if (auto self = weak.lock(); self && !self->destroyed() && self->untouched())
        self->description_->setText("");
    }));
  }
  // The mail field is left out only when somebody is signed in and the record holds an address.
  // mail_ then stays null, and message() does not ask for an address.
  if (ShellHost::isLogedIn() && !ShellHost::userField("mail").empty()) {
    SkinParts::setPresent(visual(), "mailLabel", false);
    SkinParts::setPresent(visual(), "mail", false);
  } else {
    mail_ = TypeField::inForm(visual(), "mail");
  }
  bindClick("send", &FeedbackForm::send);
  bindClick("cancel", &FeedbackForm::cancel);
  suppressHotkeys(true);
  alignCenter();
  // Filling the list with no server rows first gives the combo its choose row, and categories_ its
  // content, while the request is still running.
  categoriesArrived(Json::array());
  loadCategories();
}

void FeedbackForm::loadCategories() {
  std::weak_ptr<FeedbackForm> weak = selfAs<FeedbackForm>();
  Rpc::execute({.procedure = "feedback.getCategories", .complete = [weak](RpcEvent& event) {
                  auto self = weak.lock();
                  // A closed form is skipped as well, so the information window does not appear
                  // after the player has left.
                  if (!self || self->destroyed() || self->closed()) return;
                  // A failed call is treated as an empty list, which leaves just the choose row.
                  // The information window opens in either case.
                  self->categoriesArrived(event.success ? event.data : Json::array());
                  // Where the forum answers many questions already.
                  ResizeableAlertWindow::Config info;
                  info.header = ClipUtil::languageTextOr("feedback_form_header", "Write to us");
                  info.message = ClipUtil::languageTextOr("feedback_information_prompt",
                                                          "Many questions are answered on the forum.");
                  info.buttonLabels = {.ok = ClipUtil::languageTextOr("message_ok_button", "OK"),
                                       .cancel = ClipUtil::languageTextOr("home_page_forum_button", "Forum")};
                  info.options.noClose2 = true;
                  // The window's cancel button carries the forum label, so its callback opens the
                  // forum page.
                  info.callbacks["cancel"] = {Callback([] { openForum(); })};
                  ResizeableAlertWindow::create(info)->doLayout();
                }});
}

void FeedbackForm::openForum() {
  WebLinkButton::open(HomePage::addresses().forum);
}

void FeedbackForm::categoriesArrived(const Json& rows) {
  // The list is rebuilt from scratch on each call, so a later answer replaces the earlier rows
  // instead of adding to them.
  categories_ = Json::array({{{"id", kNoCategory},
                              {"code", kNoCategory},
                              {"name", ClipUtil::languageTextOr("combo_item_choose", "Choose...")}}});
  if (rows.is_array())
    for (const Json& row : rows) {
      // The choose row is counted in size(): with kMaxCategories at 50, rows are added until the
      // list holds 51, the choose row and 50 from the server. Rows that are not objects are
      // skipped and use up no place.
      if (!row.is_object() || categories_.size() > kMaxCategories) continue;
      std::string code = textOf(row, "code");
      // A language text for the code wins over the name the server sent, which serves only when
      // that text is empty.
      std::string name = ClipUtil::languageText("feedback_form_category_items", code);
      categories_.push_back(
          {{"id", textOf(row, "id")}, {"code", code}, {"name", name.empty() ? textOf(row, "name") : name}});
    }
  if (!category_) return;
  category_->setOptions(categories_);
  // Scripts and players find the rows by their ids.
  for (const auto& option : category_->options())
    if (option && option->graphic()) option->graphic()->setName("feedbackCategory" + option->value());
  // The default is looked up on each call, so it can take effect once the server's rows are in. If
  // several rows share the code, the last one stays chosen; a row with the id "0" is not
  // preselected.
  for (const Json& row : categories_)
    if (!defaultCategory_.empty() && row["code"] == defaultCategory_ && row["id"] != "0")
      category_->setValue(row["id"].get<std::string>());
  refreshDescription();
}

std::string FeedbackForm::categoryValue() const {
  return category_ ? category_->value() : std::string();
}

void FeedbackForm::chooseCategory(const std::string& id) {
  if (!category_) return;
  category_->setValue(id);
  refreshDescription();
}

std::string FeedbackForm::description() const {
  return description_ ? description_->text() : std::string();
}

void FeedbackForm::setDescription(const std::string& text) {
  if (description_) description_->setText(text);
}

std::string FeedbackForm::explanation(const std::string& code) const {
  return ClipUtil::languageText("feedback_explanation_text", code);
}

// The text is compared with the explanations of all rows, not just the chosen one: when the combo
// reports a change, the field still shows the explanation of the previous category and must count
// as untouched.
bool FeedbackForm::untouched() const {
  const std::string text = description();
  if (text.empty()) return true;
  for (const Json& row : categories_) {
    std::string shown = explanation(row["code"].get<std::string>());
    if (!shown.empty() && shown == text) return true;
  }
  return false;
}

void FeedbackForm::refreshDescription() {
  if (!untouched()) return;
  const std::string chosen = categoryValue();
  // A category whose explanation is empty clears the field, so the previous category's text does
  // not stay behind.
  for (const Json& row : categories_)
    if (row["id"] == chosen) setDescription(explanation(row["code"].get<std::string>()));
}

FeedbackForm::Message FeedbackForm::message() const {
  Message out;
  out.params = {{"subject", kSubject}};
  std::vector<std::string> missing;
  // Adds the value to the parameters or the field's label to the missing list. The choose row's id
  // is kNoCategory, so leaving it selected counts as missing.
  auto check = [&](const std::string& field, const std::string& value, bool absent) {
    if (absent || value.empty() || value == kNoCategory)
      missing.push_back(ClipUtil::languageTextOr("feedback_form_errors_fields", field, field));
    else
      out.params[field] = value;
  };
  check("category", categoryValue(), false);
  // An explanation left as it was counts as no description, even though the field is not empty.
  check("description", description(), untouched());
  if (mail_) check("mail", mail_->value(), false);
  std::vector<std::string> messages;
  if (!missing.empty()) {
    std::string joined;
    // Labels are joined with commas: "Category" and "E-mail" become "Category, E-mail".
    for (const auto& name : missing) joined += (joined.empty() ? "" : ", ") + name;
    messages.push_back(
        ClipUtil::languageTextOr("feedback_form_errors", "Please fill in: " + joined, 0, {Json(joined)}));
  }
  // Adds a second text only for an empty value, as when the skin has no category region. The
  // choose row's value is "null", so it is reported by the missing list alone.
  if (categoryValue().empty())
    messages.push_back(ClipUtil::languageTextOr("feedback_form_errors", "Please choose a category.", 1));
  for (const auto& text : messages) out.warning += (out.warning.empty() ? "" : " ") + text;
  return out;
}

void FeedbackForm::send() {
  // Blocks a second send until sent() or refused() clears the flag. A warning returns before the
  // flag is set, so the player can correct the form and send again.
  if (sending_) return;
  Message built = message();
  if (!built.warning.empty()) {
    UiHooks::warn(built.warning);
    return;
  }
  sending_ = true;
  closeProgress_ = UiHooks::openWaitBox(ClipUtil::languageTextOr("progress_window_sending", "Sending..."));
  std::weak_ptr<FeedbackForm> weak = selfAs<FeedbackForm>();
  Rpc::execute({.procedure = "feedback.send",
                .params = built.params,
                .success =
                    [weak](RpcEvent&) {
                      if (auto self = weak.lock(); self && !self->destroyed()) self->sent();
                    },
                .fail =
                    [weak](RpcEvent& event) {
                      if (auto self = weak.lock(); self && !self->destroyed()) self->refused(event.data);
                    }});
}

void FeedbackForm::sent() {
  sending_ = false;
  // closeProgress_ is emptied before it is called, so teardown() finds nothing left to close and
  // the wait box is closed once.
  if (auto close = std::exchange(closeProgress_, nullptr)) close();
  close();
}

// The form keeps what the player wrote; a refused address is named, any other refusal is told
// with the server's reason so the player knows the message did not go.
void FeedbackForm::refused(const Json& data) {
  sending_ = false;
  if (auto close = std::exchange(closeProgress_, nullptr)) close();
  // The lookup is made only on an object; data of another shape, or without wrongMail, gets the
  // general text.
  if (data.is_object() && data.value("wrongMail", false))
    UiHooks::warn(ClipUtil::languageTextOr("server_message_user_validation_invalid_email",
                                           "The e-mail address is not valid."));
  else
    UiHooks::warn(ClipUtil::languageTextOr("feedback_form_send_failed", "Your message could not be sent."));
}

void FeedbackForm::teardown() {
  suppressHotkeys(false);
  // Closes a wait box still open when the form goes away during a send, since the answer's
  // callbacks do nothing on a destroyed form.
  if (auto close = std::exchange(closeProgress_, nullptr)) close();
  watch_.clear();
  if (category_) category_->dispose();
  category_.reset();
  if (auto mail = std::exchange(mail_, nullptr)) mail->destroy();
  descriptionPan_.reset();
  description_.reset();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
