/*
 * Runs the login form from skin to teardown. built() picks the skin frame, creates the fields,
 * subscribes to failures and places the form. login() and playAsGuest() mark it busy and hand the
 * work to the shell host or the authentication provider; the outcome comes back through the
 * subscriptions made in listen(), where failed() and sessionDenied() release the form. Callbacks
 * that could outlive the form hold it weakly and check it before use.
 */
#include "shell/login/LoginForm.h"

#include <algorithm>
#include <cmath>

#include "core/app/AppManager.h"
#include "core/build/AuthenticationProvider.h"
#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"
#include "core/router/AppHost.h"
#include "core/router/Auth.h"
#include "core/section/SectionManager.h"
#include "core/storage/StorageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "shell/common/ShellHost.h"
#include "shell/login/ForgottenPasswordButton.h"
#include "shell/login/RegistrationPage.h"
#include "shell/login/UnansweredWait.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/component/Make.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// A missing manager and a missing value both read as an empty string, so callers can fill a field
// or test for emptiness without further checks.
std::string stored(const char* key) {
  auto storage = AppManager::managers().get<StorageManager>();
  auto value = storage ? storage->getVar(key) : std::nullopt;
  return value ? toPlainText(*value) : std::string();
}

bool desktop() {
  return AppManager::device().isDesktop();
}

// The language's text, else the English fallback (a world without the key still reads).
std::string text(const std::string& key, const std::string& fallback, const Json& selector = 0,
                 const std::vector<Json>& chunks = {}) {
  return ClipUtil::languageTextOr(key, fallback, selector, chunks);
}

// The buttons setBusy() blocks. On the plain frame "play_as_guest" does not exist, and the null
// test there skips it.
constexpr const char* kButtons[] = {"login", "register", "play_as_guest"};
}  // namespace

std::shared_ptr<LoginForm> LoginForm::create() {
  return make<LoginForm>(onSkin(kSkin, ZOrder::WINDOW));
}

LoginForm::~LoginForm() = default;

// This and pass() dereference without a check, so they are valid only between built() and
// teardown(), which resets both pointers.
TypeField& LoginForm::user() const {
  return *user_;
}

TypeFieldWithButton& LoginForm::pass() const {
  return *pass_;
}

void LoginForm::built() {
  SkinnedWindow<Window>::built();
  auto skin = std::dynamic_pointer_cast<MovieClip>(visual());
  // The frame is chosen before any part is looked up, because the guest button exists on the
  // second frame alone.
  if (skin) skin->gotoAndStop(AppManager::switches().allowGuests ? kGuestFrame : kPlainFrame);
  if (auto spinner = part<MovieClip>("preloader")) {
    spinner->setVisible(false);
    spinner->stop();
  }
  SkinParts::label(visual(), "gameTitle", "login_game_title", "QUARVYN");
  SkinParts::label(visual(), "heading", "login_heading", "Enter the realm");
  SkinParts::labelButton(visual(), "login", "login_play_button", "Log in");
  SkinParts::labelButton(visual(), "register", "login_register_button", "Register");
  if (part("play_as_guest"))
    SkinParts::labelButton(visual(), "play_as_guest", AuthenticationProvider::alternativeLoginButtonCode,
                           "Play as guest");
  buildFields();
  if (auto button = part<SimpleButton>("login")) button->setTabIndex(3);
  if (auto button = part<SimpleButton>("register")) button->setTabIndex(4);
  bindClick("login", &LoginForm::login);
  bindClick("register", &LoginForm::openRegistration);
  bindClick("play_as_guest", &LoginForm::playAsGuest);
  const bool social = desktop() && AppManager::switches().allowFacebookConnect;
  if (auto connect = part("facebook_connect")) connect->setVisible(social);
  listen();
  stretchWindow();
}

void LoginForm::buildFields() {
  std::weak_ptr<LoginForm> weak = selfAs<LoginForm>();
  TypeField::Config user;
  user.name = "user";
  user.tabIndex = 1;
  user.toolTip = "tip_login_user";
  user.renderLabel = desktop();
  user.labelColor = UiConfig::CONTROL_LABEL_LIGHT;
  if (desktop()) user.label = text("login_user_and_pass", "User name and password");
  user.maxChars = 256;
  // Enter moves from the name to the password, and Enter there logs in, so the form can be
  // completed from the keyboard.
  user.onenter = [weak](KeyboardEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->pass_->setFocus();
  };
  user_ = TypeField::create(user);
  user_->setValue(stored("user"));

  // Created before the password field, whose config takes the finished button and shows it inside
  // the input.
  Button::Config forgotten;
  forgotten.tabIndex = 5;
  forgotten.toolTip = "tip_login_forgotten_password";
  forgotten.click = [weak](const std::shared_ptr<Button>&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->askForNewPassword();
  };
  forgottenPassword_ = ForgottenPasswordButton::create(forgotten);
  // Named for the scripts that press it.
  if (auto skin = forgottenPassword_->skin()) skin->setName("forgottenPassword");
  TypeFieldWithButton::Config pass;
  pass.name = "pass";
  pass.tabIndex = 2;
  pass.toolTip = "tip_login_pass";
  pass.pass = true;
  pass.labelColor = UiConfig::CONTROL_LABEL_LIGHT;
  pass.maxChars = 256;
  pass.button = forgottenPassword_;
  pass.onenter = [weak](KeyboardEvent&) {
    auto self = weak.lock();
    // Besides being destroyed, a form that has been closed must not start a log-in; login() itself
    // tests only for busy and an empty name.
    if (!self || self->destroyed() || self->closed()) return;
    self->pass_->removeFocus();
    self->login();
  };
  pass_ = TypeFieldWithButton::create(pass);
  pass_->setValue(stored(StorageManager::kProtectedKey));

  ListLayout::Config list;
  list.region = part("region");
  list.marginInside = desktop() ? 5 : 10;
  list.middle = !desktop();
  fields_ = ListLayout::create(list);
  fields_->add(user_);
  fields_->add(pass_);
  if (desktop()) {
    CheckField::Config check;
    check.name = "check";
    check.tabIndex = 3;
    check.label = text("login_save_password", "Remember me");
    // A stored user name means the player was remembered before, so the box starts ticked.
    check.checked = !stored("user").empty();
    check_ = CheckField::create(check);
    fields_->add(check_);
  }
  fields_->doLayoutTo(std::dynamic_pointer_cast<DisplayObjectContainer>(visual()));
  // The names the players' scripts and the tool tips find the inputs by.
  user_->wrapper()->setName("user");
  pass_->wrapper()->setName("pass");
}

void LoginForm::listen() {
  std::weak_ptr<LoginForm> weak = selfAs<LoginForm>();
  if (auto provider = AppManager::managers().get<AuthenticationProvider>()) {
    // The callback is kept in a member because teardown() has to pass the same one to remove().
    providerFail_ = Callback([weak] {
      if (auto self = weak.lock(); self && !self->destroyed()) self->failed();
    });
    provider->callbackManager().bind("fail", providerFail_);
  }
  if (auto connection = ServerLink::connection())
    keep(connection->on(ConnectionEvent::ON_SESSION_DENIED, weak,
                        [](LoginForm& self, ConnectionEvent& event) { self.sessionDenied(event); }));
  // A lost link, a refused registration (a guest's too) and the server's error pushes end a log-in
  // unanswered.
  for (auto& subscription : UnansweredWait::listen([weak] {
         if (auto self = weak.lock(); self && !self->destroyed()) self->failed();
       }))
    keep(std::move(subscription));
}

void LoginForm::stretchWindow() {
  centerHorizontaly();
  // Low on a phone's short screen, clear of the bottom bar; centred where the screen is taller.
  setY(std::min(stageHeight() - height() - kBottomGap, std::round((stageHeight() - height()) / 2)));
  Window::stretchWindow();
}

namespace {
// Moves the object to its start position at once, before the tween runs, so it does not flash at
// its resting place. With nothing to show there is no animation.
std::shared_ptr<Animation> slide(const std::shared_ptr<DisplayObject>& shown, double from, double to,
                                 Easing ease) {
  if (!shown) return nullptr;
  shown->setY(from);
  auto y = TweenProperty::accessor(shown, "y", &DisplayObject::y, &DisplayObject::setY);
  return Tween::create({y.to(to)}, {.duration = LoginForm::kSlideSeconds, .ease = ease});
}
}  // namespace

std::shared_ptr<Animation> LoginForm::createShowTimeline() {
  // The swap comes first so that zOrderVisual() yields the snapshot to be moved. Its y is read as
  // the target while the call's arguments are evaluated, before slide() puts it at the stage's
  // lower edge.
  swapWithBitmapSnapshot();
  auto shown = zOrderVisual();
  return slide(shown, stageHeight(), shown ? shown->y() : y(), nullptr);
}

std::shared_ptr<Animation> LoginForm::createHideTimeline() {
  swapWithBitmapSnapshot();
  auto shown = zOrderVisual();
  return slide(shown, shown ? shown->y() : y(), stageHeight(), Ease::sineIn);
}

void LoginForm::login() {
  UiContext::current().playClickSound();
  // A second press while busy and an empty name are ignored, though the click still sounds. An
  // empty password is passed on.
  if (busy_ || user_->value().empty()) return;
  // Busy is set before the hand-over: a failure reported during the call then clears it, instead
  // of being overwritten afterwards.
  setBusy(true);
  // Without the box, off a desktop, the log-in is always saved.
  const bool save = check_ ? check_->checked() : true;
  if (auto& login = ShellHost::current().login) login(user_->value(), pass_->value(), save);
}

void LoginForm::playAsGuest() {
  if (busy_) return;
  // Shared by the direct path and the confirmation's "ok". The question may be answered after the
  // form is gone, hence the weak pointer.
  auto start = [weak = std::weak_ptr<LoginForm>(selfAs<LoginForm>())] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    UiContext::current().playClickSound();
    self->setBusy(true);
    if (auto provider = AppManager::managers().get<AuthenticationProvider>()) provider->alternativeLogin();
  };
  // An empty name leaves no account to pass over, so the guest log-in starts without asking.
  if (user_->value().empty()) {
    start();
    return;
  }
  MsgManager::confirm(text("login_play_as_guest_prompt", "Play as a guest instead of this account?"), "",
                      {{"ok", {Callback(start)}}});
}

void LoginForm::askForNewPassword() {
  UiContext::current().playClickSound();
  std::weak_ptr<LoginForm> weak = selfAs<LoginForm>();
  PromptWindow::Config extra;
  // The prompt opens with the name already typed in the form. The selectors of
  // "login_forgotten_password" are 0 for the heading, 1 for the question, 2 for the empty-name
  // warning and 3 for the notice.
  extra.value = user_->value();
  MsgManager::prompt(text("login_forgotten_password", "Your user name", 1),
                     text("login_forgotten_password", "Forgotten password", 0),
                     {{"ok", {Callback([weak](const Args& args) {
                         // The prompt window arrives as the callback's first argument; without it
                         // there is no name to read and nothing is sent.
                         auto box = args.empty() ? nullptr : args.front().object<PromptWindow>();
                         auto self = weak.lock();
                         if (box && self && !self->destroyed()) self->sendNewPassword(box->value());
                       })}}},
                     extra);
}

void LoginForm::sendNewPassword(const std::string& user) {
  if (user.empty()) {
    MsgManager::warn(text("login_forgotten_password", "Enter your user name.", 2));
    return;
  }
  MsgManager::info(text("login_forgotten_password", "A new password is on its way to your e-mail.", 3));
  Rpc::execute({.procedure = "auth.emailNewPassword", .params = {{"user", user}}});
}

void LoginForm::openRegistration() {
  UiContext::current().playClickSound();
  SectionManager::moveToPage(RegistrationPage::kName);
}

// Ends a wait that brought no session, whether for a log-in or an account transfer, which is why
// the progress window goes too.
void LoginForm::failed() {
  closeTransferProgress();
  setBusy(false);
}

void LoginForm::sessionDenied(ConnectionEvent& event) {
  closeTransferProgress();
  const Json& params = event.params;
  // Parameters that are not an object, or that lack "user", give a null value here, so a plain
  // denial skips the offer and still releases the form.
  const Json& user = params.is_object() ? params.value("user", Json()) : Json();
  if (user.is_object() && !toPlainText(user.value("server_id", Json())).empty())
    offerTransfer(toPlainText(user.value("server_name", Json())),
                  toPlainText(user.value("server_host", Json())));
  setBusy(false);
  pinTip(params.is_object() ? toPlainText(params.value("code", Json())) : std::string());
}

void LoginForm::offerTransfer(const std::string& serverName, const std::string& serverHost) {
  std::weak_ptr<LoginForm> weak = selfAs<LoginForm>();
  // Both answers drop the handle, so userImportWindow() stops returning a window that has been
  // answered. Only the pointer is touched, so destroyed() need not be tested.
  auto forget = [weak] {
    if (auto self = weak.lock()) self->userImportWindow_.reset();
  };
  userImportWindow_ = MsgManager::confirm(
      text("account_transfer_window_message",
           "Your account is kept on " + serverName + " (" + serverHost + "). Move it to this server?", 0,
           {serverName, serverHost}),
      text("account_transfer_window_heading", "Move the account"),
      {{"ok", {Callback([weak, forget] {
          // The handle goes before the transfer opens its progress window.
          forget();
          if (auto self = weak.lock(); self && !self->destroyed()) self->transfer();
        })}},
       {"cancel", {Callback(forget)}}});
}

void LoginForm::transfer() {
  ProgressWindow::Config progress;
  progress.heading = text("account_transfer_progress", "Moving the account ...");
  transferProgressWindow_ = ProgressWindow::create(progress);
  transferProgressWindow_->doLayout();
  // Sends what the fields hold when the offer is accepted, not what they held when the session was
  // denied.
  Auth::transferAccount(user_->value(), pass_->value());
}

void LoginForm::closeTransferProgress() {
  // The member is emptied before close() runs, so a nested or repeated call finds nothing left to
  // close.
  if (auto progress = std::exchange(transferProgressWindow_, nullptr)) progress->close();
}

void LoginForm::pinTip(const std::string& code) {
  PopupTarget target;
  std::string tip;
  // Wrong data or a wrong password points at the forgotten-password button, a wrong name at the
  // name field. Other codes leave the tip empty and nothing is shown.
  if (code == "server_message_incorrect_data" || code == "server_message_wrong_pass") {
    tip = "tutorial_forgotten_password";
    target = PopupTarget(forgottenPassword_->skin());
  } else if (code == "server_message_wrong_user_name") {
    tip = "tutorial_forgotten_user_name";
    target = PopupTarget(user_->wrapper());
  }
  auto tips = AppManager::managers().get<TutorialManager>();
  if (tip.empty() || !tips) return;
  TipConfig config;
  config.closable = false;
  tips->tip(tip, target, config);
}

void LoginForm::setBusy(bool busy) {
  busy_ = busy;
  for (const char* name : kButtons) {
    if (auto button = part<SimpleButton>(name)) {
      // Dimming is only the visible half; the two calls below are what block the presses.
      button->setAlpha(busy ? kBusyAlpha : 1);
      button->setEnabled(!busy);
      button->setMouseEnabled(!busy);
    }
  }
  if (auto spinner = part<MovieClip>("preloader")) {
    spinner->setVisible(busy);
    if (busy) {
      spinner->play();
      // The fields are laid out into this same container after the skin is built, so the spinner
      // is raised to the last index to be drawn over them.
      if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()))
        skin->setChildIndex(spinner, skin->numChildren() - 1);
    } else {
      spinner->stop();
    }
  }
}

void LoginForm::teardown() {
  // The provider's callback list is not covered by keep(), so the entry is removed by hand; the
  // test skips a form that never bound one.
  if (auto provider = AppManager::managers().get<AuthenticationProvider>(); provider && providerFail_)
    provider->callbackManager().remove("fail", providerFail_);
  closeTransferProgress();
  // The layout is destroyed while the form still holds its fields; the form's own references go
  // afterwards, and the base teardown comes last.
  if (auto fields = std::exchange(fields_, nullptr)) fields->destroy();
  user_.reset();
  pass_.reset();
  check_.reset();
  forgottenPassword_.reset();
  userImportWindow_.reset();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
