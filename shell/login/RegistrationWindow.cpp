/*
 * Runs one form in two modes, with fields_ as the shared list that decides which inputs are built,
 * checked, cleared and sent. configure() fills that list and must run before built(), which
 * creates the inputs from it. submit() goes through problems(), then setBusy(), then one of two
 * save paths. The guest path gets its answer in guestSaved(), while the new-account path has no
 * answer handler here and leaves the busy state through the UnansweredWait listener. Callbacks
 * hold weak pointers and test destroyed(), so a late answer does not touch a window that is gone.
 */
#include "shell/login/RegistrationWindow.h"

#include <algorithm>
#include <cctype>

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/net/Rpc.h"
#include "core/records/DataMapper.h"
#include "core/router/AppHost.h"
#include "core/router/Auth.h"
#include "core/section/SectionManager.h"
#include "core/util/ValidationUtil.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "shell/login/LoginPage.h"
#include "shell/login/TermsDocument.h"
#include "shell/login/UnansweredWait.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/TypeField.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// Used when the language has no terms text. The "event:" links end up in openDocument(), which
// strips that prefix, so a translated text needs links of the same form.
constexpr const char* kDefaultTerms =
    "I agree to the <b><a href=\"event:privacy\">Privacy policy</a></b> and <b><a href=\"event:terms\">Terms "
    "of Use</a></b>.";

// Passes the key as its own fallback, so a text missing from the language shows up as its key. The
// selector picks one message among several under the same key, and the chunks are the values put
// into it.
std::string text(const std::string& key, const Json& selector = 0, const std::vector<Json>& chunks = {}) {
  return ClipUtil::languageTextOr(key, key, selector, chunks);
}

// Lower-cases the haystack but not the needle, so the needle must be given in lower case:
// "confirmPass" becomes "confirmpass" and contains "pass".
bool containsIgnoringCase(std::string haystack, const std::string& needle) {
  std::transform(haystack.begin(), haystack.end(), haystack.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return haystack.find(needle) != std::string::npos;
}

// Names may hold letters a to z, digits, "-", "_", ",", ";", "." and white space.
bool plainName(const std::string& value) {
  // The test against 0x80 keeps isalnum() to ASCII whatever the locale, so a UTF-8 accented
  // letter, made of bytes from 0x80 up, is refused. Taking each character as unsigned char matters
  // too, since the cctype functions are undefined for negative values.
  return std::all_of(value.begin(), value.end(), [](unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || std::isspace(c) || c == '-' || c == '_' || c == ',' || c == ';' ||
           c == '.';
  });
}

std::string joined(const std::vector<std::string>& parts, const char* separator) {
  std::string all;
  // The separator goes in front of a part once there is text before it, so "a" and "b" with ", "
  // give "a, b" and an empty list gives an empty string.
  for (const auto& part : parts) all += (all.empty() ? "" : separator) + part;
  return all;
}
}  // namespace

std::shared_ptr<RegistrationWindow> RegistrationWindow::create(const Config& config) {
  return make<RegistrationWindow>(onSkin(config, kSkin));
}

// Renders the window itself, which create() does not do. The record taken from AppManager is the
// one guestSaved() later updates with the server's data.
std::shared_ptr<RegistrationWindow> RegistrationWindow::openReminder() {
  Config config;
  config.user = AppManager::instance().userRecord();
  config.fast = true;
  auto window = create(config);
  window->render();
  return window;
}

RegistrationWindow::~RegistrationWindow() = default;

void RegistrationWindow::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  user_ = config.user;
  fast_ = config.fast;
  // The order of the chosen list is also the order in which problems() names the faulty fields in
  // its warning.
  if (fast_)
    fields_.assign(std::begin(kFastFields), std::end(kFastFields));
  else
    fields_.assign(std::begin(kFullFields), std::end(kFullFields));
}

void RegistrationWindow::built() {
  SkinnedWindow<ModalWindow>::built();
  SkinParts::labelButton(visual(), "ok", "registration_ok_button", "Register");
  SkinParts::labelButton(visual(), "cancel", "registration_cancel_button", "Back");
  if (auto spinner = part<MovieClip>("preloader")) {
    spinner->setVisible(false);
    spinner->stop();
  }
  std::weak_ptr<RegistrationWindow> weak = selfAs<RegistrationWindow>();
  // A registration the server refused, failed on or will never answer leaves the busy state.
  for (auto& subscription : UnansweredWait::listen([weak] {
         if (auto self = weak.lock(); self && !self->destroyed()) self->setBusy(false);
       }))
    keep(std::move(subscription));
  if (auto heading = part<TextField>("heading"))
    ClipUtil::applyText(*heading, text("registration_heading"), {.bold = true});
  SkinParts::label(visual(), "note", "registration_note", "");
  // The fields must exist before clearFields() below looks them up. Tab numbers 8 and 9 for the
  // buttons continue after the inputs (1 to 6) and the agreement box (7).
  buildFields();
  if (auto button = part<SimpleButton>("ok")) button->setTabIndex(8);
  if (auto button = part<SimpleButton>("cancel")) button->setTabIndex(9);
  bindClick("ok", &RegistrationWindow::submit);
  bindClick("cancel", &RegistrationWindow::cancel);
  clearFields();
  alignCenter();
}

std::shared_ptr<TypeField> RegistrationWindow::makeField(const std::string& name, const char* label,
                                                         int tabIndex, bool pass) {
  // A field outside the current mode is not created and its member stays null. In the fast form
  // that leaves mail_ and userName_ as the two that are set.
  if (std::find(fields_.begin(), fields_.end(), name) == fields_.end()) return nullptr;
  TypeField::Config config;
  config.name = name;
  config.tabIndex = tabIndex;
  config.pass = pass;
  config.maxChars = 256;
  config.renderLabel = true;
  config.labelColor = UiConfig::CONTROL_LABEL_LIGHT;
  config.label = text(label);
  auto field = TypeField::create(config);
  // The name players' scripts find the input by.
  field->wrapper()->setName(name);
  return field;
}

void RegistrationWindow::buildFields() {
  firstName_ = makeField("firstName", "registration_first_name", 1, false);
  lastName_ = makeField("lastName", "registration_last_name", 2, false);
  userName_ = makeField("userName", "registration_user_name", 3, false);
  mail_ = makeField("mail", "registration_mail", 4, false);
  pass_ = makeField("pass", "registration_pass", 5, true);
  confirmPass_ = makeField("confirmPass", "registration_confirm_pass", 6, true);

  std::weak_ptr<RegistrationWindow> weak = selfAs<RegistrationWindow>();
  CheckField::Config agree;
  agree.name = "agreeCheck";
  agree.tabIndex = 7;
  std::string terms = ClipUtil::languageText("registration_tos");
  agree.htmlLabel = terms.empty() ? kDefaultTerms : terms;
  // The link text is read from the second argument, hence the size check. The window owns the
  // check field that holds this callback, so a strong pointer here would keep the window alive
  // through its own child.
  agree.events["htmlLink"] = {Callback([weak](const Args& args) {
    auto self = weak.lock();
    if (self && !self->destroyed() && args.size() > 1) self->openDocument(args[1].text());
  })};
  agreeCheck_ = CheckField::create(agree);
  // The box itself takes the tap; the label keeps its links.
  if (const auto& sensor = agreeCheck_->sensor()) sensor->setName("agreeCheck");

  const double gap = AppManager::device().isDesktop() ? 10 : -3;
  using Column = std::vector<std::shared_ptr<Component>>;
  // Each column fills one region from top to bottom. In the full form the tab numbers cross
  // between the first two: firstName 1, lastName 2, userName 3, mail 4, pass 5, confirmPass 6, so
  // the focus moves row by row. The fast form puts one field in each.
  const Column columns[] = {fast_ ? Column{mail_} : Column{firstName_, userName_, pass_},
                            fast_ ? Column{userName_} : Column{lastName_, mail_, confirmPass_},
                            Column{agreeCheck_}};
  const char* regions[] = {"region1", "region2", "region3"};
  for (int i = 0; i < 3; ++i) {
    ListLayout::Config list;
    list.region = part(regions[i]);
    list.marginInside = gap;
    list.middle = true;
    list.center = true;
    auto layout = ListLayout::create(list);
    for (const auto& item : columns[i])
      if (item) layout->add(item);
    layout->doLayoutTo(std::dynamic_pointer_cast<DisplayObjectContainer>(visual()));
    // Kept so that teardown() can destroy the layouts.
    lists_.push_back(layout);
  }
}

// The list is tested before the members, so a name the current mode does not use gives null even
// though it is a known field.
std::shared_ptr<TypeField> RegistrationWindow::field(const std::string& name) const {
  if (std::find(fields_.begin(), fields_.end(), name) == fields_.end()) return nullptr;
  if (name == "firstName") return firstName_;
  if (name == "lastName") return lastName_;
  if (name == "mail") return mail_;
  if (name == "userName") return userName_;
  if (name == "pass") return pass_;
  if (name == "confirmPass") return confirmPass_;
  return nullptr;
}

// A field that is not in use reads as an empty string, so callers need no null test of their own.
std::string RegistrationWindow::value(const std::string& name) const {
  auto found = field(name);
  return found ? found->value() : std::string();
}

void RegistrationWindow::clearFields() {
  for (const auto& name : fields_)
    if (auto found = field(name)) found->setValue("");
}

// Gathers all the messages into one string, and submit() treats an empty result as permission to
// send. The selectors of "registration_errors" used here are 0 for missing fields, 1 for differing
// passwords, 2 for the mail address, 3 for the agreement and 4 for characters not allowed.
std::string RegistrationWindow::problems() const {
  std::vector<std::string> missing, badCharacters;
  for (const auto& name : fields_) {
    std::string entry = value(name);
    if (entry.empty())
      missing.push_back(text("registration_errors_fields", name));
    else if (!containsIgnoringCase(name, "pass") && !containsIgnoringCase(name, "mail") && !plainName(entry))
      badCharacters.push_back(text("registration_errors_fields", name));
  }
  std::vector<std::string> messages;
  if (!missing.empty()) messages.push_back(text("registration_errors", 0, {joined(missing, ", ")}));
  if (!fast_ && value("pass") != value("confirmPass")) messages.push_back(text("registration_errors", 1));
  if (!ValidationUtil::email(value("mail"))) messages.push_back(text("registration_errors", 2));
  // The agreement is asked for once the checks above are satisfied, but the bad characters are
  // added after it. A firstName of "Ann!" with all else valid and the box unticked therefore gives
  // message 3 followed by message 4.
  if (messages.empty() && !agreeCheck_->checked()) messages.push_back(text("registration_errors", 3));
  if (!badCharacters.empty())
    messages.push_back(text("registration_errors", 4, {joined(badCharacters, ", ")}));
  return joined(messages, " ");
}

void RegistrationWindow::submit() {
  UiContext::current().playClickSound();
  // submit() is public, so disabling the button alone would not stop a second sending.
  if (busy_) return;
  if (std::string found = problems(); !found.empty()) {
    MsgManager::warn(found);
    return;
  }
  // Must come before the save, because an answer that arrives during the call would clear the busy
  // state and then have it set again.
  setBusy(true);
  fast_ ? saveGuest() : saveNewAccount();
}

void RegistrationWindow::saveNewAccount() {
  Json values = Json::object();
  // Sends every field of the list under its own name, confirmPass included.
  for (const auto& name : fields_) values[name] = value(name);
  Auth::registerUser(values);
  // A phone keeps the new credentials at once, for the next start's automatic log-in.
  if (!AppManager::device().isDesktop())
    AppManager::instance().saveUserAndPass(value("userName"), value("pass"));
}

void RegistrationWindow::saveGuest() {
  // The entries are copied here and travel with the callback, so what is sent is what problems()
  // has just checked. The "fast" value marks the request as the guest upgrade.
  Json values = {{"mail", value("mail")}, {"userName", value("userName")}, {"fast", 1}};
  std::weak_ptr<RegistrationWindow> weak = selfAs<RegistrationWindow>();
  ProgressWindow::Config progress;
  progress.heading = text("progress_window_saving");
  // The request goes out when the progress window opens, so the player sees the progress before
  // the call starts.
  progress.onOpen = Callback([weak, values] {
    auto answered = [weak](RpcEvent& event) {
      if (auto self = weak.lock(); self && !self->destroyed())
        self->guestSaved(event.success, event.data, event.errors);
    };
    Rpc::execute({.procedure = "profile.updateUser", .params = values, .complete = answered});
  });
  progress_ = ProgressWindow::create(progress);
  progress_->doLayout();
}

void RegistrationWindow::guestSaved(bool success, const Json& data, const Json& errors) {
  // progress_ is emptied before the close, so teardown() does not close the same window again.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  if (!success) {
    // The first error serves as a language key. With no error list, or with an empty first entry,
    // the general "registration_errors" text is shown, and the form becomes usable again for
    // another try.
    std::string key = errors.is_array() && !errors.empty() ? toPlainText(errors[0]) : std::string();
    MsgManager::warn(text(key.empty() ? "registration_errors" : key));
    setBusy(false);
    return;
  }
  if (user_ && data.is_object()) user_->setData(data);
  // The name is read from the field, so this has to happen before close(), since teardown()
  // releases the fields. The busy state is left on because the window is going away.
  AppManager::instance().saveUserName(value("userName"));
  close();
}

// The new-account form leaves for the login page at once. The guest form asks first and closes on
// the dialog's "cancel" event; no other answer has a handler here, so the form stays open.
void RegistrationWindow::cancel() {
  UiContext::current().playClickSound();
  if (!fast_) {
    SectionManager::moveToPage(LoginPage::kName);
    return;
  }
  std::weak_ptr<RegistrationWindow> weak = selfAs<RegistrationWindow>();
  MsgManager::confirm(text("registration_guest_cancel", 1), text("registration_guest_cancel", 0),
                      {{"cancel", {Callback([weak] {
                          if (auto self = weak.lock(); self && !self->destroyed()) self->close();
                        })}}});
}

void RegistrationWindow::openDocument(const std::string& link) {
  // rfind() from position 0 matches at the very start or not at all. "event:terms" loses its
  // six-character prefix and becomes "terms", while a plain "privacy" passes through unchanged.
  std::string name = link.rfind("event:", 0) == 0 ? link.substr(6) : link;
  TermsDocument::open(name);
}

// Keeps the flag, the spinner and both buttons in step, so change busy_ through here. Skin parts
// that are absent are skipped, and the flag still holds.
void RegistrationWindow::setBusy(bool busy) {
  busy_ = busy;
  if (auto spinner = part<MovieClip>("preloader")) {
    spinner->setVisible(busy);
    busy ? spinner->play() : spinner->stop();
  }
  for (const char* name : {"ok", "cancel"}) {
    if (auto button = part<SimpleButton>(name)) {
      button->setAlpha(busy ? kBusyAlpha : 1);
      button->setEnabled(!busy);
      button->setMouseEnabled(!busy);
    }
  }
}

void RegistrationWindow::teardown() {
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
  for (const auto& list : lists_) list->destroy();
  lists_.clear();
  // From here on field() returns null and value() an empty string, so a late reader finds no stale
  // input.
  firstName_ = lastName_ = mail_ = userName_ = pass_ = confirmPass_ = nullptr;
  agreeCheck_.reset();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
