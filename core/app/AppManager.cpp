/*
 * Holds the application's shared state and brings the program up. The static accessors read one
 * function-local record, so device, switches and settings can be filled in before init, which
 * depends on them. init builds the two display layers, registers and creates the managers, reads
 * the launch parameters and hands over to a StartUpSequence. Connection, login and user calls are
 * then forwarded to that sequence, with neutral results while it does not exist. The remaining
 * code converts between screen and UI coordinates and pans the UI layer for the soft keyboard.
 */
#include "core/app/AppManager.h"

#include <cmath>

#include "core/app/AppManagerHost.h"
#include "core/app/StartUpSequence.h"
#include "core/build/AuthenticationProvider.h"
#include "core/build/ContentVersion.h"
#include "core/build/InvitationProvider.h"
#include "core/build/PromotionProvider.h"
#include "core/build/SocialSharingProvider.h"
#include "core/data/DataRepository.h"
#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/UiHooks.h"
#include "core/storage/StorageManager.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/storage/StorageDamage.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"

namespace qv {

namespace {
struct ClassWide {
  DeviceProfile device;
  PlatformSwitches switches;
  DisplaySettings settings;
  std::unique_ptr<ManagerRegistry> managers = std::make_unique<ManagerRegistry>();
  std::unique_ptr<AppManager> instance;
};
// The record is built on first use, so callers do not depend on the order in which static objects
// are initialised.
ClassWide& classWide() {
  static ClassWide values;
  return values;
}

// What the core owns, and the plain providers for the slots the entry point left empty.
template <class T>
void defineUnlessDefined(ManagerRegistry& registry, ManagerRegistry::Role role,
                         std::function<std::shared_ptr<T>()> factory) {
  // A definition already in the registry wins, so a replacement has to be registered before init.
  // The factory is handed over here, not called.
  if (!registry.defined<T>()) registry.define<T>(role, std::move(factory));
}
void defineCoreManagers(ManagerRegistry& registry) {
  using Role = ManagerRegistry::Role;
  defineUnlessDefined<StorageManager>(registry, Role::Storage, [] {
    return std::make_shared<StorageManager>(StorageManager::Config{.ns = "quarvyn"});
  });
  defineUnlessDefined<DataRepository>(registry, Role::DataRepository,
                                      [] { return DataRepository::create(); });
  defineUnlessDefined<PromotionProvider>(registry, Role::PromotionProvider,
                                         [] { return std::make_shared<PromotionProvider>(); });
  defineUnlessDefined<InvitationProvider>(registry, Role::InvitationProvider,
                                          [] { return std::make_shared<InvitationProvider>(); });
  defineUnlessDefined<SocialSharingProvider>(registry, Role::SocialSharingProvider,
                                             [] { return std::make_shared<SocialSharingProvider>(); });
  defineUnlessDefined<AuthenticationProvider>(registry, Role::AuthenticationProvider,
                                              [] { return std::make_shared<AuthenticationProvider>(); });
}

// Launch flags may come as numbers, text or booleans. 2.9 gives 2, "12abc" gives 12, and text
// without leading digits, such as "true", gives 0, as do null, arrays and objects.
int wholeNumber(const Json& value) {
  if (value.is_number()) return static_cast<int>(value.get<double>());
  if (value.is_string()) return std::atoi(value.get<std::string>().c_str());
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  return 0;
}
}  // namespace

AppManager::AppManager() = default;
AppManager::~AppManager() = default;

AppManager& AppManager::instance() {
  auto& values = classWide();
  if (!values.instance) values.instance.reset(new AppManager());
  return *values.instance;
}

// One assignment resets everything, and the next instance() makes an object whose init can run
// again. References taken earlier from instance() or managers() are dead afterwards; those from
// device(), switches() and settings() remain valid but show the fresh values.
void AppManager::shutdown() {
  classWide() = ClassWide();
}

DeviceProfile& AppManager::device() {
  return classWide().device;
}
PlatformSwitches& AppManager::switches() {
  return classWide().switches;
}
DisplaySettings& AppManager::settings() {
  return classWide().settings;
}
ManagerRegistry& AppManager::managers() {
  return *classWide().managers;
}
const char* AppManager::contentVersion() {
  return ContentVersion::VERSION;
}

// The weak root serves as fallback while there is no root layer. Before init both are empty and
// the result is null, so callers must check it.
std::shared_ptr<Stage> AppManager::stage() {
  auto& self = instance();
  if (self.rootLayer_) return self.rootLayer_->stage();
  auto root = self.root_.lock();
  return root ? root->stage() : nullptr;
}

void AppManager::gc() {
  if (switches().gcProcedure) switches().gcProcedure();
}

// Changes the caller's point and returns that same object. With a scale of 2, (10, 20) becomes
// (20, 40); getUICoordinates undoes it, which needs a scale other than zero.
Point& AppManager::getSystemCoordinates(Point& point) {
  point.x *= device().scaleCoef();
  point.y *= device().scaleCoef();
  return point;
}

Point& AppManager::getUICoordinates(Point& point) {
  point.x /= device().scaleCoef();
  point.y /= device().scaleCoef();
  return point;
}

// Unlike the two conversions above, the result is a new point; target is an optional second place
// to store it.
Point AppManager::getUICoordinatesFromList(double x, double y, Point* target) {
  Point result{x / device().scaleCoef(), y / device().scaleCoef()};
  if (target) *target = result;
  return result;
}

Point AppManager::getUICoordinatesFromEvent(const MouseEvent& event, Point* target) {
  return getUICoordinatesFromList(event.stageX(), event.stageY(), target);
}

// Runs once per instance: the flag is set first, so a repeated or nested call returns at once and
// its arguments are ignored. A null root is accepted, and the layers then stay unattached.
void AppManager::init(const std::shared_ptr<DisplayObjectContainer>& root, const Json& launchParams) {
  if (initialised_) return;
  initialised_ = true;
  root_ = root;
  rootLayer_ = Sprite::create();
  rootLayer_->setName("rootLayer");
  uiLayer_ = Sprite::create();
  uiLayer_->setName("uiLayer");
  if (root) {
    root->addChild(rootLayer_);
    // Added second, the UI layer lies above the root layer.
    root->addChild(uiLayer_);
  }
  // Scaling the layer by the same factor as the coordinate helpers lets its children be placed in
  // UI units.
  uiLayer_->setScaleX(device().scaleCoef());
  uiLayer_->setScaleY(device().scaleCoef());

  auto& registry = managers();
  // Told on a later turn: the damage may be found in the middle of a screen's start-up.
  StorageDamage::onNotice([] { Loop::main().defer([] { UiHooks::warn(StorageDamage::kPlayerMessage); }); });
  // The order matters: storage must be defined before it can be created, and the stored settings
  // are applied before the registry's ordered creation, so managers made there start with them in
  // place.
  defineCoreManagers(registry);
  settings().applyStored(*registry.create<StorageManager>());
  registry.createInStartOrder();

  // Anything but an object is replaced by an empty one, because the value() lookups below throw on
  // other JSON types.
  loadParams_ = launchParams.is_object() ? launchParams : Json::object();
  auto& sw = switches();
  // A language set beforehand takes precedence over the launch parameter, and "en" is the last
  // resort.
  if (sw.defaultLanguage.empty()) {
    std::string given = toPlainText(loadParams_.value("defaultLanguage", Json()));
    sw.defaultLanguage = given.empty() ? "en" : given;
  }
  accessToken_ = toPlainText(loadParams_.value("accessToken", Json()));
  // These parameters can turn a switch on but not off: zero or a missing value leaves it as the
  // entry point set it.
  if (wholeNumber(loadParams_.value("showIntro", Json())) != 0) sw.isNewRegistration = true;
  if (wholeNumber(loadParams_.value("allowFacebookConnect", Json())) != 0) sw.allowFacebookConnect = true;

  frameTiming_ = std::make_unique<FrameTiming>();
  if (device().isDesktop()) listenForDisplayChanges();

  // The host is installed before the start-up sequence is made and started, so it is in place for
  // whatever start() sets off.
  host_ = std::make_shared<AppManagerHost>();
  AppHost::install(host_);
  std::string referrer = toPlainText(loadParams_.value("referUrl", Json()));
  if (referrer.empty()) referrer = toPlainText(loadParams_.value("serverHost", Json()));
  startUp_ =
      std::make_unique<StartUpSequence>(*registry.get<StorageManager>(), screens_,
                                        StartUpSequence::Config{serverPorts_, referrer, deviceReport()});
  startUp_->start(initialHost(loadParams_, sw.allowChangeServer));
}

// System values are the base, and a measured value replaces one when it is present. Screen size
// needs both dimensions above zero; fractions are cut off, so 1280.7 by 720 is reported as
// "1280x720".
DeviceInfo AppManager::deviceReport() {
  DeviceInfo info = DeviceInfo::fromSystem();
  const auto& measured = device().measured();
  if (measured.resolutionX > 0 && measured.resolutionY > 0)
    info.screen = std::to_string(static_cast<int>(measured.resolutionX)) + "x" +
                  std::to_string(static_cast<int>(measured.resolutionY));
  if (measured.dpi > 0) info.dpi = measured.dpi;
  if (!measured.osName.empty()) info.os = measured.osName;
  if (!measured.manufacturer.empty()) info.manufacturer = measured.manufacturer;
  if (!measured.processor.empty()) info.cpu = measured.processor;
  info.platformCode = switches().platformCode;
  return info;
}

// An empty result means no preset host, which is also the answer when the server may be changed or
// the page address is a local one.
std::string AppManager::initialHost(const Json& launchParams, bool allowChangeServer) {
  if (allowChangeServer) return {};
  std::string host = toPlainText(launchParams.value("serverHost", Json()));
  if (host.rfind("file", 0) == 0 || host.rfind("app", 0) == 0) return {};
  for (const char* scheme : {"http://", "https://"}) {
    if (host.rfind(scheme, 0) == 0) {
      host = host.substr(std::string(scheme).size());
      host = host.substr(0, host.find('/'));
    }
  }
  return host;
}

// From here to doLogout the calls go to the start-up sequence, which init creates. Until then
// commands are dropped and queries return null, empty or false.
std::shared_ptr<Connection> AppManager::connection() const {
  return startUp_ ? startUp_->connection() : nullptr;
}
void AppManager::connectToServer(const std::string& host) {
  if (startUp_) startUp_->connectToServer(host);
}
void AppManager::chooseServer() {
  if (startUp_) startUp_->chooseServer();
}
void AppManager::login(const std::string& user, const std::string& pass, bool save) {
  if (startUp_) startUp_->login(user, pass, save);
}
std::pair<std::string, std::string> AppManager::saveUserAndPass(const std::string& user,
                                                                const std::string& pass) {
  return startUp_ ? startUp_->saveUserAndPass(user, pass) : std::pair<std::string, std::string>();
}
void AppManager::saveUserName(const std::string& user) {
  if (startUp_) startUp_->saveUserName(user);
}
bool AppManager::hasSavedUser() {
  return startUp_ && startUp_->hasSavedUser();
}
void AppManager::goToLogin() {
  if (startUp_) startUp_->goToLogin();
}
void AppManager::goToHome() {
  if (startUp_) startUp_->goToHome();
}
void AppManager::setUser(const Json& user) {
  if (startUp_) startUp_->setUser(user);
}
const Json& AppManager::user() const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const Json none;
  return startUp_ ? startUp_->user() : none;
}
std::shared_ptr<DataMapper> AppManager::userRecord() const {
  return startUp_ ? startUp_->userRecord() : nullptr;
}
bool AppManager::logedIn() const {
  return startUp_ && startUp_->logedIn();
}
// Not the opposite of logedIn(): before init both are false.
bool AppManager::logedOut() const {
  return startUp_ && startUp_->logedOut();
}
std::string AppManager::countryCode() const {
  return startUp_ ? startUp_->countryCode() : std::string();
}
void AppManager::logout() {
  if (startUp_) startUp_->logout();
}
void AppManager::doLogout() {
  if (startUp_) startUp_->doLogout();
}

// Without a stage at this moment no listener is registered. The handler captures this, so the
// subscription must not outlive the object.
void AppManager::listenForDisplayChanges() {
  auto currentStage = stage();
  if (!currentStage) return;
  displayChanges_ = currentStage->on(DisplayEvents::kResize, [this](Event&) {
    auto resized = stage();
    if (!resized) return;
    // The device gets the new size before the event goes out, so listeners that read it see
    // current values.
    device().setStageWidth(resized->stageWidth());
    device().setStageHeight(resized->stageHeight());
    GameEvent changed(GameEvent::ON_DISPLAY_STATE_CHANGE);
    dispatchEvent(changed);
  });
}

std::string AppManager::userAgent() const {
  return toPlainText(loadParams_.value("userAgent", Json()));
}

void AppManager::moveUiLayerTo(double y) {
  if (!uiLayer_) return;
  // The running tween is stopped first, even when the move is immediate; otherwise it would go on
  // writing y over the new position.
  if (panTween_) panTween_->kill();
  panTween_.reset();
  if (!settings().allowUIAnimations) {
    uiLayer_->setY(y);
    return;
  }
  auto property = TweenProperty::accessor(uiLayer_, "y", &DisplayObject::y, &DisplayObject::setY);
  panTween_ = Tween::run({property.to(y)}, {.duration = 0.5});
}

void AppManager::panUiTo(double y) {
  auto& sw = switches();
  // Set before the early returns, so a later removeUiPan() still moves the layer back to 0.
  sw.kbActive = true;
  if (!uiLayer_) return;
  // The target is relative to the layer's present position, and a negative value moves it up. With
  // the layer at 0 and y = 500.4 it is -500.
  double target = std::round(uiLayer_->y() - y);
  if (softKeyboard_) {
    if (auto keyboard = softKeyboard_->rect()) {
      if (keyboard->y == 0) return;  // no keyboard shown
      // Limits the upward shift to the height the keyboard covers. With its top at 420 on a
      // 720-high screen the bound is -300, so a target of -500 becomes -300. Without a keyboard
      // rectangle the target is used as it is.
      target = std::max(target, double(keyboard->y) - device().screenHeight());
    }
  }
  moveUiLayerTo(target);
}

void AppManager::removeUiPan() {
  auto& sw = switches();
  // Without an active pan nothing happens, so repeated calls do not restart the return movement.
  if (!sw.kbActive) return;
  sw.kbActive = false;
  moveUiLayerTo(0);
}

void AppManager::showNotification(const std::string&, double) {}
void AppManager::hideNotification() {}

}  // namespace qv
