#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <optional>
#include "core/app/SignedInUser.h"
#include "core/app/StartUpScreens.h"
#include "core/net/DeviceInfo.h"
#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/value/Json.h"
#include "platform/value/Params.h"

namespace qv {

class Connection;
class ConnectionEvent;
class ConnectionWaitExit;
class Timer;
class StorageManager;
class CallLater;

// From a started program to the lobby and back: connecting to the stored server or the picked
// one, the content-version check, the language, the automatic log-in or the login section, the
// reference data after the first sign-in, the wait for the user record, log-out and sign-out.
class StartUpSequence {
 public:
  struct Config {
    std::vector<int> ports;  // empty: the connection's own
    std::string referrer;
    std::optional<DeviceInfo> device;  // none: the system's, without a screen
  };
  static constexpr const char* kUnreachableMessage =
      "Connection to server failed! Please, check your wi-fi/mobile data settings. Please, switch to mobile "
      "data "
      "if you still see this message while your wi-fi connection is up, as a content filtering system might "
      "be "
      "present.";
  // The game data the start-up loads did not arrive in time: the same box, to retry or pick a server.
  static constexpr const char* kDataTimedOutMessage =
      "The game data did not arrive from the server in time. Please, try again or pick another server.";
  static constexpr const char* kPickServerHeading = "Connect to server";
  // The server-unreachable box's own heading, in fixed English like its message.
  static constexpr const char* kUnreachableHeading = "Connection failed";
  static constexpr double kUserPollMs = 250;

  StartUpSequence(StorageManager& storage, StartUpScreens& screens, Config config);
  ~StartUpSequence();

  // Creates the connection and listens to it; connects to the initial host on the loop's next turn.
  void start(const std::string& initialHost);
  const std::shared_ptr<Connection>& connection() const { return connection_; }

  void connectToServer(std::string host = {});
  void chooseServer();
  void login(const std::string& user = {}, const std::string& pass = {}, bool save = true);
  std::pair<std::string, std::string> saveUserAndPass(const std::string& user, const std::string& pass = {});
  void saveUserName(const std::string& user);
  bool hasSavedUser();
  void goToLogin();
  void goToHome();
  void setUser(const Json& user);
  void logout();
  void doLogout();

  // The device and version check: false stops the start.
  bool checkDeviceAndVersion();
  const Json& user() const { return user_; }
  const std::shared_ptr<DataMapper>& userRecord() const { return signedInUser_.record(); }
  bool logedIn() const { return logedIn_; }
  bool logedOut() const { return logedOut_; }
  const std::string& countryCode() const { return countryCode_; }

 private:
  void contentVersionAnnounced();
  void firstLanguageLoaded();
  void sessionOpened(const Json& data);
  void loadInitialData();
  void initialDataTimedOut();
  void signedIn(const Json& data);
  void sessionClosed();
  void denied(const Json& data);
  std::string text(const std::string& key) const;
  void showSection(const std::string& name, const Params& params);

  StorageManager& storage_;
  StartUpScreens& screens_;
  Config config_;
  std::shared_ptr<Connection> connection_;
  std::unique_ptr<ConnectionWaitExit> waitExit_;
  std::vector<Subscription> listeners_;
  std::unique_ptr<Timer> userPoll_;
  Subscription userPollTicks_;
  StartUpScreens::Closer closeStartUpProgress_;
  StartUpScreens::Closer closeLogoutProgress_;
  Json user_;
  SignedInUser signedInUser_;
  std::optional<std::pair<std::string, Params>> pendingSection_;
  std::shared_ptr<CallLater> waitingForSection_;
  std::string countryCode_;
  bool firstConnect_ = true;
  bool initialDataLoaded_ = false;
  bool logedIn_ = false;
  bool logedOut_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
