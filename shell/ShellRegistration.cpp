/*
 * Wires the shell into the application at start-up by filling in hooks that lower layers call: the
 * start-up screens, the picture, music and splash feeds, the chat service and the feedback form.
 * Sections and pages are registered by name, so they can be built without the caller knowing their
 * types. Most hooks look up their manager when they run rather than when they are installed, so a
 * manager may appear later. Windows and managers that may go away first are held weakly in the
 * callbacks.
 */
#include "shell/ShellRegistration.h"

#include <functional>

#include "assets/images/ImageLibrary.h"
#include "assets/images/ImageLibraryEvent.h"
#include "assets/loader/LoaderPoolEvent.h"
#include "assets/sound/Player.h"
#include "core/app/AppManager.h"
#include "core/app/ConnectionWaitExit.h"
#include "core/app/StartUpSequence.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/router/PushServices.h"
#include "core/section/NamedRegistry.h"
#include "core/section/RegisterPage.h"
#include "shell/bars/StartUpBackdrop.h"
#include "shell/chat/Chat.h"
#include "shell/chat/ChatHooks.h"
#include "shell/chat/ChatManager.h"
#include "shell/common/ShellHost.h"
#include "shell/common/ShellImages.h"
#include "shell/feedback/FeedbackForm.h"
#include "shell/help/HelpPage.h"
#include "shell/lobby/HomePage.h"
#include "shell/lobby/WelcomePage.h"
#include "shell/login/LoginPage.h"
#include "shell/login/RegistrationPage.h"
#include "shell/login/ServerSelectWindow.h"
#include "shell/sections/BattleTutorialViews.h"
#include "shell/sections/GameLogin.h"
#include "shell/sections/GamePage.h"
#include "shell/sections/GameSplash.h"
#include "shell/sections/GameTable.h"
#include "shell/sections/SectionMusic.h"
#include "shell/splash/SplashWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/messages/MsgManager.h"

namespace qv {

namespace {
// Registers a factory under the class prefix followed by the section's own kName, so that joined
// string is the name to look the section up by.
template <class S>
void section() {
  NamedRegistry<BaseSection, BaseSection::Config>::add(
      std::string(BaseSection::kClassPrefix) + S::kName,
      [](const BaseSection::Config& c) { return std::make_shared<S>(c); });
}

// The shell's pictures, the sections' music and the splash's progress, through the application's
// image library and music player (when they exist).
void connectAssets() {
  ShellImages::install([](const std::string& path, ShellImages::Done done) {
    auto library = AppManager::managers().get<ImageLibrary>();
    // With no library done is never run, so a caller must be able to live with the picture it
    // already shows.
    if (!library) return;
    // The library keeps this callback while it loads, and a strong pointer inside it could keep
    // the library alive through itself.
    std::weak_ptr<ImageLibrary> weak = library;
    library->loadImage(path, [weak, path, done] {
      if (auto held = weak.lock()) done(held->getBitmapDataRef(path));
    });
  });
  SectionMusic::install(
      [](const std::string& playlist) {
        if (auto player = AppManager::managers().get<Player>()) player->play(playlist);
      },
      [] {
        if (auto player = AppManager::managers().get<Player>()) player->stop();
      });
  // The subscriptions are returned to the caller, which decides how long the splash listens. The
  // list is empty when there is no image library.
  SplashWindow::setProgressFeed([](const std::shared_ptr<SplashWindow>& window) {
    std::vector<Subscription> feed;
    auto library = AppManager::managers().get<ImageLibrary>();
    if (!library) return feed;
    std::weak_ptr<SplashWindow> weak = window;
    auto follow = [weak](LoaderPoolEvent& event) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->progress(event.progress);
    };
    if (const auto& pool = library->imageLoader()) {
      feed.push_back(pool->on(LoaderPoolEvent::ON_PROGRESS, follow));
      // Success events report progress as well, through the same handler.
      feed.push_back(pool->on(LoaderPoolEvent::ON_SUCCESS, follow));
    }
    feed.push_back(library->on(ImageLibraryEvent::ON_NOTHING_TO_LOAD, [weak](ImageLibraryEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->nothingToLoad();
    }));
    return feed;
  });
}
// A start-up screen of a lower layer, shown over the menu picture.
template <class... Args>
std::function<void(Args...)> overBackdrop(std::function<void(Args...)> hook) {
  // An empty hook stays empty. Wrapping it would give a function that tests as set and then fails
  // when it calls the empty one inside.
  if (!hook) return hook;
  return [hook](Args... args) {
    StartUpBackdrop::show();
    hook(args...);
  };
}

// The start-up's screens: the server picker, the unreachable box, the reference images. Those
// that come before any section stand over the menu picture, which the first section takes over.
void connectStartUp() {
  auto& screens = AppManager::instance().startUpScreens();
  // The existing hook is passed in and replaced by its wrapped form, so it must already be set at
  // this point for the backdrop to appear with it.
  screens.updateWindow = overBackdrop(screens.updateWindow);
  screens.warn = overBackdrop(screens.warn);
  screens.pickServer = [](std::function<void(const std::string&)> onChosen) {
    StartUpBackdrop::show();
    ServerSelectWindow::Config config;
    config.header = StartUpSequence::kPickServerHeading;
    config.onSelect = [onChosen](const std::string& host) {
      if (onChosen) onChosen(host);
    };
    // A status page is asked for where the game server keeps its files.
    config.statusHost = [](const std::string& host) {
      int port = ServerLink::httpPort();
      // Port 80 is the default for HTTP and is left out: host "a" gives "a:8080" for port 8080,
      // but plain "a" for port 80 or when no port is known.
      return port > 0 && port != 80 ? host + ":" + std::to_string(port) : host;
    };
    ServerSelectWindow::select(config);
  };
  screens.serverUnreachable = [](const std::string& message, std::function<void()> retry,
                                 std::function<void()> pick) {
    StartUpBackdrop::show();
    ResizeableAlertWindow::Config config;
    config.header = StartUpSequence::kUnreachableHeading;
    config.message = message;
    // The button labels don't match the slot names: "ok" carries the retry and "cancel" the way to
    // the server picker, so the callbacks below must keep to the same pairing.
    config.buttonLabels = {.ok = "Retry", .cancel = "Pick server"};
    config.options.noClose2 = true;
    config.callbacks["ok"] = {Callback([retry] {
      if (retry) retry();
    })};
    config.callbacks["cancel"] = {Callback([pick] {
      if (pick) pick();
    })};
    ResizeableAlertWindow::create(config)->doLayout();
  };
  screens.offerExitWhileConnecting = [](std::function<void()> exit,
                                        std::function<void()> pick) -> StartUpScreens::Closer {
    ResizeableAlertWindow::Config config;
    config.header = Connection::kConnectingHeading;
    config.message = ConnectionWaitExit::kMessage;
    // Here "ok" picks another server and "cancel" exits, unlike the unreachable box, where picking
    // is on "cancel".
    config.buttonLabels = {.ok = "Pick server", .cancel = "Exit"};
    config.options.noClose2 = true;
    // Without an exit function only the server picker button is offered, and the back key doesn't
    // cancel.
    config.okOnly = !exit;
    config.cancelOnBack = static_cast<bool>(exit);  // the back key leaves the game
    config.callbacks["ok"] = {Callback([pick] {
      if (pick) pick();
    })};
    config.callbacks["cancel"] = {Callback([exit] {
      if (exit) exit();
    })};
    auto box = ResizeableAlertWindow::create(config);
    box->doLayout();
    // The returned closer holds the box weakly and checks its state, so it may be called after the
    // player has already closed the box.
    return [weak = std::weak_ptr<ResizeableAlertWindow>(box)] {
      if (auto shown = weak.lock(); shown && !shown->closed()) shown->close();
    };
  };
  screens.loadImages = [](const std::vector<std::string>& paths, std::function<void()> done) {
    auto library = AppManager::managers().get<ImageLibrary>();
    if (!library) {
      // Completion is reported at once when there is no library, since otherwise the start-up
      // would wait for images that nobody loads.
      if (done) done();
      return;
    }
    library->loadMore(paths, [done] {
      if (done) done();
    });
  };
}

// The chat model of the run and the chat service's pushes; the model forgets everything of an
// account when the start-up's connection signs out.
void connectChat() {
  AppManager::managers().define<ChatManager>(ManagerRegistry::Role::ChatManager,
                                             [] { return std::make_shared<ChatManager>(); });
  PushServices::define(Chat::FULL_NAME, Chat::handlers());
  ChatHooks::install();
  auto& screens = AppManager::instance().startUpScreens();
  // The earlier initGame is captured by value and runs first, so this adds to the hook instead of
  // replacing it.
  screens.initGame = [before = screens.initGame] {
    if (before) before();
    // The connection is fetched when the game is initialised, so the chat watches the one in use
    // then, not whatever existed at registration.
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->watch(ServerLink::connection());
  };
}

// The shell's part of the application: its screens' view of the start-up logic, the feedback
// form the support button of a warning opens, and the guest's registration the server asks for.
void connectApplication() {
  ShellHost::current() = ShellHost::application();
  MsgManager::setFeedbackForm([](const std::string& category) {
    FeedbackForm::Config config;
    config.category = category;
    FeedbackForm::create(config)->render();
  });
}
}  // namespace

// The start-up screens come first, then the names of sections and pages, then the services they
// use. These calls install hooks and factories; no page is opened here.
void ShellRegistration::install() {
  connectStartUp();
  section<GameLogin>();
  section<GamePage>();
  section<GameSplash>();
  section<GameTable>();
  registerPage<LoginPage>();
  registerPage<RegistrationPage>();
  registerPage<HomePage>();
  registerPage<WelcomePage>();
  registerPage<HelpPage>();
  connectChat();
  connectAssets();
  connectApplication();
  BattleTutorialViews::install();
}

}  // namespace qv
