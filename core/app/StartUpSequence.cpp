/*
 * Takes the client from connecting to a server to the lobby or the login section, as a chain of
 * callbacks. start() ties the connection's events to handlers; the first content version creates
 * the language manager, whose "setLang" callback checks device and version and then calls login().
 * An opened session loads the reference data once and polls until setUser() has filled user_
 * before the home page opens. A session closed without a session id resets the state and returns
 * to the login section. Callbacks handed to the screens, the loop and the data loader go through
 * lifetime_, so they do nothing once the sequence is gone.
 */
#include "core/app/StartUpSequence.h"

#include <cctype>

#include "core/app/AppManager.h"
#include "core/app/ConnectionWaitExit.h"
#include "core/build/ContentVersion.h"
#include "core/callbacks/CallLater.h"
#include "core/data/DataRepository.h"
#include "core/events/GameEvent.h"
#include "core/lang/LangManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "core/storage/StorageManager.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/loop/Timer.h"

namespace qv {

namespace {

// For "2.7.13" and index 1 the scan starts after the first dot and strtoul stops at the second,
// giving 7. A part that is not there, such as index 2 of "2.7", counts as 0.
unsigned versionNumber(const std::string& version, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = version.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  return static_cast<unsigned>(std::strtoul(version.c_str() + start, nullptr, 10));
}

// "play" followed by a digit: a production server, where guests may not play.
bool isProductionHost(const std::string& host) {
  // The size test comes first so that host[4] exists: "play2" passes, "play" and "player" do not.
  // The cast matters because isdigit is undefined for negative char values.
  return host.size() > 4 && host.compare(0, 4, "play") == 0 &&
         std::isdigit(static_cast<unsigned char>(host[4]));
}

// A missing value and one that is not a string both read as empty, so callers need a single test.
std::string storedText(StorageManager& storage, const char* key) {
  auto value = storage.getVar(key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

template <class F>
void callIf(const F& hook, auto&&... args) {
  // Calling an empty std::function throws, and the hooks may be left empty.
  if (hook) hook(std::forward<decltype(args)>(args)...);
}

}  // namespace

StartUpSequence::StartUpSequence(StorageManager& storage, StartUpScreens& screens, Config config)
    : storage_(storage), screens_(screens), config_(std::move(config)) {}

StartUpSequence::~StartUpSequence() {
  // Ended first, so that guarded callbacks are already dead while the members below are torn down.
  // The connection is null if start() never ran.
  lifetime_.end();
  waitExit_.reset();
  if (connection_) connection_->destroy();
}

void StartUpSequence::start(const std::string& initialHost) {
  Connection::Config connectionConfig;
  // The host stays empty here; connectToServer() sets it once it is known.
  connectionConfig.host.clear();
  connectionConfig.referrer = config_.referrer;
  connectionConfig.keepalive = 35;
  if (config_.device) connectionConfig.device = *config_.device;
  if (!config_.ports.empty()) connectionConfig.ports = config_.ports;
  connectionConfig.router = std::make_shared<Router>(PushServices::registry());
  connection_ = Connection::create(std::move(connectionConfig));
  ServerLink::setConnection(connection_);

  auto on = [this](EventType<ConnectionEvent> type, auto handler) {
    listeners_.push_back(
        connection_->on(type, [this, handler](ConnectionEvent& event) { handler(*this, event); }));
  };
  on(ConnectionEvent::ON_CONTENT_VERSION,
     [](StartUpSequence& self, ConnectionEvent&) { self.contentVersionAnnounced(); });
  on(ConnectionEvent::ON_SESSION_OPENED,
     [](StartUpSequence& self, ConnectionEvent& e) { self.sessionOpened(e.params); });
  on(ConnectionEvent::ON_SESSION_CLOSED,
     [](StartUpSequence& self, ConnectionEvent&) { self.sessionClosed(); });
  on(ConnectionEvent::ON_SESSION_DENIED,
     [](StartUpSequence& self, ConnectionEvent& e) { self.denied(e.params); });
  on(ConnectionEvent::ON_SERVER_UNREACHABLE, [](StartUpSequence& self, ConnectionEvent&) {
    // The box outlives the sequence when the client shuts down while it is open.
    callIf(self.screens_.serverUnreachable, kUnreachableMessage,
           self.lifetime_.guard([&self] { self.connectToServer(); }),
           self.lifetime_.guard([&self] { self.chooseServer(); }));
  });
  waitExit_ = std::make_unique<ConnectionWaitExit>(connection_, screens_,
                                                   lifetime_.guard([this] { chooseServer(); }));
  // The connection's waiting box is the first window and draws with every skin: begun after the
  // caller has returned, it runs while the launcher holds its logo instead of before the hold.
  Loop::main().defer(lifetime_.guard([this, initialHost] {
    // By now the connection exists and ServerLink has it, which initGame needs; it runs before the
    // first attempt to connect.
    callIf(screens_.initGame);
    connectToServer(initialHost);
  }));
}

// The host comes from the argument, else from storage, else from the picker, which calls back in
// here with the choice.
void StartUpSequence::connectToServer(std::string host) {
  if (host.empty()) host = storedText(storage_, "host");
  if (host.empty()) {
    // OK with no server chosen finds no stored host again, so a fresh picker opens.
    callIf(screens_.pickServer, [this, alive = lifetime_.watch()](const std::string& chosen) {
      if (alive) connectToServer(chosen);
    });
    return;
  }
  if (isProductionHost(host)) AppManager::switches().allowGuests = false;
  storage_.setVar("host", host);
  // This must compare before setHost() overwrites the old value. A live link is dropped only when
  // the host changes; a retry of the same host goes straight on to connect().
  if (connection_->host() != host && connection_->connected()) connection_->disconnect();
  connection_->setHost(host);
  connection_->connect();
  if (waitExit_) waitExit_->watchAttempt();
}

void StartUpSequence::chooseServer() {
  connection_->disconnect();
  // If the stored host stayed, connectToServer() would find it and reconnect there instead of
  // opening the picker.
  storage_.removeVar("host");
  connectToServer();
}

// The warnings of the check need texts, so the first announcement creates the language manager and
// leaves the check to its callback. Later announcements, as after a reconnect, only repeat the
// check.
void StartUpSequence::contentVersionAnnounced() {
  if (!firstConnect_) {
    checkDeviceAndVersion();
    return;
  }
  // Cleared before the manager is created, so an announcement that arrives while the texts load
  // does not create a second one.
  firstConnect_ = false;
  auto& registry = AppManager::managers();
  auto storage = registry.get<StorageManager>();
  registry.set<LangManager>(
      LangManager::create({.defaultLang = AppManager::switches().defaultLanguage,
                           .callbacks = {{"setLang", {Callback([this, alive = lifetime_.watch()] {
                                            if (alive) firstLanguageLoaded();
                                          })}}},
                           .storage = storage}));
  TextSource::setCurrent(registry.get<LangManager>());
}

void StartUpSequence::firstLanguageLoaded() {
  // A failed check ends the start here, with no sounds and no login; an optional update lets it go
  // on.
  if (!checkDeviceAndVersion()) return;
  callIf(screens_.loadInterfaceSounds);
  login();
}

// Empty until the language manager exists; denied() takes an empty text as the sign to use the
// server's own message.
std::string StartUpSequence::text(const std::string& key) const {
  auto lang = AppManager::managers().get<LangManager>();
  return lang ? lang->text(key) : std::string();
}

// Returns false when the client may not go on; the first failing test shows its message and the
// rest are skipped. An empty gpuSupported hook counts as supported.
bool StartUpSequence::checkDeviceAndVersion() {
  if (screens_.gpuSupported && !screens_.gpuSupported()) {
    callIf(screens_.warn, text("device_gpu_not_supported"));
    return false;
  }
  if (AppManager::device().stageHeight() < DeviceProfile::kAbsoluteMinStageHeight) {
    callIf(screens_.warn, text("device_screen_not_supported"));
    return false;
  }
  const std::string client = ContentVersion::VERSION;
  unsigned major = versionNumber(client, 0), minor = versionNumber(client, 1),
           revision = versionNumber(client, 2);
  unsigned serverMajor = connection_->contentMajorVersion();
  unsigned serverMinor = connection_->contentMinorVersion();
  unsigned serverRevision = connection_->contentMinorRevison();
  // A client at 2.5.1 facing a server at 3.0.0 must update and is stopped. Facing 2.5.3 it is
  // offered the update and still gets true; facing 2.4.9 it sees no window.
  if (major < serverMajor) {
    callIf(screens_.updateWindow, text("content_version_required_update"), true);
    return false;
  }
  if (major == serverMajor && (minor < serverMinor || (minor == serverMinor && revision < serverRevision)))
    callIf(screens_.updateWindow, text("content_version_optional_update"), false);
  return true;
}

// With a name, stores the pair and returns it. With an empty name it writes nothing and returns
// the stored pair, which lets login() sign in with what an earlier run saved.
std::pair<std::string, std::string> StartUpSequence::saveUserAndPass(const std::string& user,
                                                                     const std::string& pass) {
  if (!user.empty()) {
    storage_.setVar("user", user);
    storage_.setVar("pass", pass);
    return {user, pass};
  }
  return {storedText(storage_, "user"), storedText(storage_, "pass")};
}

void StartUpSequence::saveUserName(const std::string& user) {
  storage_.setVar("user", user);
}

bool StartUpSequence::hasSavedUser() {
  return !storedText(storage_, "user").empty();
}

void StartUpSequence::login(const std::string& user, const std::string& pass, bool save) {
  std::string name = user, password = pass;
  if (save) std::tie(name, password) = saveUserAndPass(user, pass);
  const std::string& token = AppManager::instance().accessToken();
  // A name or an access token alone is enough; with neither, the player is sent to the login
  // section.
  if (!name.empty() || !token.empty()) {
    Auth::login(name, password, token);
    return;
  }
  goToLogin();
}

void StartUpSequence::sessionOpened(const Json& data) {
  // Only the first session loads the reference data. A retry after a timeout calls
  // loadInitialData() directly, so this flag does not block it.
  if (!initialDataLoaded_) {
    initialDataLoaded_ = true;
    loadInitialData();
  }
  signedIn(data);
}

void StartUpSequence::loadInitialData() {
  if (screens_.openImageProgress) closeStartUpProgress_ = screens_.openImageProgress();
  auto repository = AppManager::managers().get<DataRepository>();
  // Without a repository the progress window opened above stays until goToHome() closes it.
  if (!repository) return;
  repository->loadMultiple(DataRepository::referenceSets(),
                           Callback([this, alive = lifetime_.watch(), repository] {
                             if (!alive) return;
                             if (repository->timedOut()) return initialDataTimedOut();
                             std::vector<std::string> paths;
                             // Only non-empty strings become paths, so an attribute without an
                             // image adds nothing to the download.
                             auto add = [&paths](const Json& value) {
                               if (value.is_string() && !value.get<std::string>().empty())
                                 paths.push_back(value.get<std::string>());
                             };
                             for (const Json& attribute : repository->getData("card_attribute"))
                               if (attribute.is_object()) add(attribute.value("image", Json()));
                             for (const Json& frame : repository->getData("card_frames")) add(frame);
                             for (const Json& icon : repository->getData("character_icons")) add(icon);
                             auto close = [this, alive] {
                               if (!alive) return;
                               // The exchange empties the member before the call, so the window is
                               // closed once, whether the pictures or goToHome() get there first.
                               if (auto closer = std::exchange(closeStartUpProgress_, nullptr)) closer();
                             };
                             if (screens_.loadImages)
                               screens_.loadImages(paths, close);
                             else
                               close();
                           }));
}

void StartUpSequence::initialDataTimedOut() {
  // The progress window goes before the box appears; a retry opens a new one through
  // loadInitialData().
  if (auto closer = std::exchange(closeStartUpProgress_, nullptr)) closer();
  callIf(screens_.serverUnreachable, kDataTimedOutMessage, lifetime_.guard([this] { loadInitialData(); }),
         lifetime_.guard([this] { chooseServer(); }));
}

void StartUpSequence::signedIn(const Json& data) {
  countryCode_ = toPlainText(data.value("countryCode", Json()));
  logedIn_ = true;
  logedOut_ = false;
  // A missing or non-numeric id becomes 0, which means that this sign-in is no new registration.
  std::int64_t newUserId = data.value("newRegistrationUserId", Json(0)).is_number()
                               ? data.value("newRegistrationUserId", Json(0)).get<std::int64_t>()
                               : 0;
  if (newUserId > 0) {
    bool guest = data.contains("guestName") && data.contains("guestPass");
    // Saved so that a later login() without a name finds the guest's credentials.
    if (guest) saveUserAndPass(toPlainText(data["guestName"]), toPlainText(data["guestPass"]));
    GameEvent registered(GameEvent::ON_SUCCESSFUL_REGISTRATION,
                         Params{{"userId", static_cast<double>(newUserId)}, {"guest", guest}});
    AppManager::instance().dispatchEvent(registered);
    // goToHome() reads this to open the welcome page instead of the home page.
    AppManager::switches().isNewRegistration = true;
  }
  // The user's record does not come with this event but through setUser(), so a timer looks for
  // it. A repeated sign-in replaces the timer; if user_ is still filled from before, its first
  // tick goes ahead.
  userPoll_ = std::make_unique<Timer>(kUserPollMs);
  userPollTicks_ = userPoll_->on(TimerEvent::TIMER, [this](TimerEvent&) {
    if (user_.is_null()) return;
    // Stopped before moving on, so one sign-in opens the home page once.
    userPoll_->stop();
    if (screens_.battleRunning && screens_.battleRunning()) {
      Log::info("start-up: signed in again during a battle; the table stays");
      return;
    }
    goToHome();
  });
  userPoll_->start();
}

// A null user also clears the record in signedInUser_, and a poll running from signedIn() keeps
// waiting.
void StartUpSequence::setUser(const Json& user) {
  user_ = user;
  signedInUser_.update(user_);
  callIf(screens_.applyUserAudio, user_);
}

void StartUpSequence::goToLogin() {
  // Closes the window that logout() opened; the way here leads through sessionClosed() and
  // doLogout().
  if (auto closer = std::exchange(closeLogoutProgress_, nullptr)) closer();
  showSection(SectionNames::kGameLogin, {});
}

void StartUpSequence::goToHome() {
  // The pictures still loading (or tried again after a failure) fill in on the lobby as they
  // come: the start-up's loading box must not stand over it, nor keep its taps.
  if (auto closer = std::exchange(closeStartUpProgress_, nullptr)) closer();
  const char* page =
      AppManager::switches().isNewRegistration ? PageNames::kWelcomePage : PageNames::kHomePage;
  showSection(SectionNames::kGamePage, Params{{"openPage", page}});
}

void StartUpSequence::showSection(const std::string& name, const Params& params) {
  // A section change still running would drop this one, and a sign-out during the lobby's
  // entrance must still end on the login section: the latest wish waits for the change to end.
  pendingSection_ = {name, params};
  // The frame callback already scheduled reads pendingSection_ when it runs, so overwriting it is
  // enough: of two sections asked for during one change, only the second opens.
  if (waitingForSection_) return;
  if (!SectionManager::sectionTransitioning()) {
    auto [next, nextParams] = std::move(*pendingSection_);
    // Emptied before the move, so that a request made during moveToSection() is not wiped
    // afterwards.
    pendingSection_.reset();
    SectionManager::moveToSection(next, nextParams);
    return;
  }
  waitingForSection_ = CallLater::nextFrame(Callback([this, alive = lifetime_.watch()] {
    if (!alive) return;
    // Must be reset before showSection() runs again, or its early return would leave the pending
    // section unopened.
    waitingForSection_.reset();
    if (pendingSection_) {
      // Moved into locals because showSection() takes references and assigns pendingSection_ anew.
      // The call then moves, or waits one more frame if the change still runs.
      auto [next, nextParams] = std::move(*pendingSection_);
      showSection(next, nextParams);
    }
  }));
}

void StartUpSequence::logout() {
  if (screens_.openProgress) closeLogoutProgress_ = screens_.openProgress();
  // Without this the next login() would find the old name and sign the player in again. The rest
  // of the state is reset in doLogout(), once the session has closed.
  storage_.removeList({"user", "pass"});
  Auth::logout();
}

void StartUpSequence::sessionClosed() {
  // A new session that replaced the old one keeps everything; only a sign-out resets.
  if (connection_->sessionId().empty()) doLogout();
}

void StartUpSequence::doLogout() {
  callIf(screens_.resetGame);
  // Back to null, so the poll of the next sign-in waits for a fresh record instead of accepting
  // the old one.
  user_ = Json();
  signedInUser_.clear();
  logedOut_ = true;
  logedIn_ = false;
  // A poll left running could open the home page over the login section once a user arrives.
  if (userPoll_) userPoll_->stop();
  goToLogin();
}

// The text for the code is preferred; the server's message serves when there is no code or no text
// for it. If both are empty, no box is shown.
void StartUpSequence::denied(const Json& data) {
  std::string code = toPlainText(data.value("code", Json()));
  std::string message = code.empty() ? std::string() : text(code);
  if (message.empty()) message = toPlainText(data.value("message", Json()));
  if (!message.empty()) {
    // These three codes mean mistyped sign-in data and get the plain warning; other denials get
    // the one with support.
    bool plain = code == "server_message_incorrect_data" || code == "server_message_wrong_pass" ||
                 code == "server_message_wrong_user_name";
    callIf(plain ? screens_.warn : screens_.warnWithSupport, message);
  }
  // A denial while the login section is already showing leaves it in place.
  if (SectionManager::sectionName() != SectionNames::kGameLogin) goToLogin();
}

}  // namespace qv
