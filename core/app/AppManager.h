#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/DeviceProfile.h"
#include "core/app/DisplaySettings.h"
#include "core/app/FrameTiming.h"
#include "core/app/ManagerRegistry.h"
#include "core/app/PlatformSwitches.h"
#include "core/app/StartUpScreens.h"
#include "core/net/DeviceInfo.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObjectContainer;
class Sprite;
class Stage;
class MouseEvent;
class Animation;
class AppManagerHost;
class Connection;
class DataMapper;
class StartUpSequence;
class SoftKeyboard;

// The one application object: the device profile, switches and display settings (class-wide),
// the registry of long-lived managers, the two display layers (the world layer below, the UI
// layer above scaled by scaleCoef), frame timing, coordinate conversion and the soft-keyboard pan.
// Key presses, registration results and display-state changes are raised on it.
class AppManager : public EventDispatcher {
 public:
  static AppManager& instance();
  static AppManager& getInstance() { return instance(); }
  // Releases the instance and every manager while the loop they use still runs.
  static void shutdown();
  static void resetForTesting() { shutdown(); }

  static DeviceProfile& device();
  static PlatformSwitches& switches();
  static DisplaySettings& settings();
  static ManagerRegistry& managers();
  static const char* contentVersion();
  static std::shared_ptr<Stage> stage();
  static void gc();

  // Logical to device coordinates and back, changing the given point.
  static Point& getSystemCoordinates(Point& point);
  static Point& getUICoordinates(Point& point);
  static Point getUICoordinatesFromList(double x, double y, Point* target = nullptr);
  static Point getUICoordinatesFromEvent(const MouseEvent& event, Point* target = nullptr);

  // Builds the layers on root, opens storage, lays the stored display settings over the tier
  // defaults, creates the managers and keeps the launch parameters. Runs once.
  void init(const std::shared_ptr<DisplayObjectContainer>& root, const Json& launchParams = Json::object());
  bool initialised() const { return initialised_; }

  const std::shared_ptr<Sprite>& rootLayer() const { return rootLayer_; }
  const std::shared_ptr<Sprite>& uiLayer() const { return uiLayer_; }
  const Json& loadParams() const { return loadParams_; }
  const std::string& accessToken() const { return accessToken_; }
  std::string userAgent() const;
  static constexpr const char* kHttpPref = "http://";

  int frameTargetTime() const { return frameTiming_ ? frameTiming_->frameTargetTime() : 16; }
  std::int64_t lastFrameTime() const { return frameTiming_ ? frameTiming_->lastFrameTime() : 0; }
  int nextFrameOffset() const { return frameTiming_ ? frameTiming_->nextFrameOffset() : 1; }

  // Pans the UI layer so the focused field at screen y (device pixels) comes into view above the
  // soft keyboard; the platform reports the keyboard's rectangle (none on a desktop).
  void panUiTo(double y);
  void removeUiPan();
  // The platform's on-screen keyboard (none: no pan limit and nothing for fields to listen to).
  void setSoftKeyboard(std::shared_ptr<SoftKeyboard> keyboard) { softKeyboard_ = std::move(keyboard); }
  const std::shared_ptr<SoftKeyboard>& softKeyboard() const { return softKeyboard_; }

  // The start-up, server choice and session (run by init after its own steps).
  StartUpScreens& startUpScreens() { return screens_; }
  void setServerPorts(std::vector<int> ports) { serverPorts_ = std::move(ports); }
  std::shared_ptr<Connection> connection() const;
  void connectToServer(const std::string& host = {});
  void chooseServer();
  void login(const std::string& user = {}, const std::string& pass = {}, bool save = true);
  std::pair<std::string, std::string> saveUserAndPass(const std::string& user, const std::string& pass = {});
  void saveUserName(const std::string& user);
  bool hasSavedUser();
  void goToLogin();
  void goToHome();
  void setUser(const Json& user);
  const Json& user() const;
  // The signed-in user as a record (the game's User once it registers it); null before sign-in.
  std::shared_ptr<DataMapper> userRecord() const;
  bool logedIn() const;
  bool logedOut() const;
  std::string countryCode() const;
  void logout();
  void doLogout();
  // The launch parameter naming a server, as the start-up takes it: none while server choice is
  // allowed, none for local pages, and only the host name of a web address.
  static std::string initialHost(const Json& launchParams, bool allowChangeServer);
  // The device facts sent when a socket connects: the measured screen, density, maker and processor.
  static DeviceInfo deviceReport();

  // Notifications of a hosting web page; there is none in this build, so they do nothing.
  void showNotification(const std::string& text, double seconds = 0);
  void hideNotification();

 private:
  AppManager();
  ~AppManager() override;
  friend struct std::default_delete<AppManager>;
  void moveUiLayerTo(double y);
  void listenForDisplayChanges();

  bool initialised_ = false;
  std::shared_ptr<Sprite> rootLayer_;
  std::shared_ptr<Sprite> uiLayer_;
  std::weak_ptr<DisplayObjectContainer> root_;
  Json loadParams_ = Json::object();
  std::string accessToken_;
  std::unique_ptr<FrameTiming> frameTiming_;
  std::shared_ptr<Animation> panTween_;
  std::shared_ptr<SoftKeyboard> softKeyboard_;
  Subscription displayChanges_;
  StartUpScreens screens_;
  std::vector<int> serverPorts_;
  std::unique_ptr<StartUpSequence> startUp_;
  std::shared_ptr<AppManagerHost> host_;
};

}  // namespace qv
