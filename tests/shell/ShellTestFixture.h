#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/AppManager.h"
#include "core/lang/TextSource.h"
#include "core/section/NamedRegistry.h"
#include "core/section/PageNames.h"
#include "core/section/RegisterPage.h"
#include "core/section/SectionManager.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/service/Play.h"
#include "game/starter/StarterHooks.h"
#include "game/starter/TutorialGameStarter.h"
#include "game/tutorial/TutorialManager.h"
#include "shell/ShellRegistration.h"
#include "shell/chat/ChatManager.h"
#include "shell/common/ShellHost.h"
#include "shell/common/ShellImages.h"
#include "shell/sections/SectionMusic.h"
#include "ui/UiTestFixture.h"

namespace qv::test {

// Language texts from a JSON table; a list entry is addressed by position.
class TableTexts : public TextSource {
 public:
  explicit TableTexts(Json table) : table_(std::move(table)) {}
  std::string text(const std::string& key, const Json& selector) const override {
    if (!table_.contains(key)) return {};
    const Json& entry = table_[key];
    if (entry.is_string()) return entry.get<std::string>();
    if (entry.is_array() && selector.is_number_integer()) {
      auto index = selector.get<std::size_t>();
      if (index < entry.size() && entry[index].is_string()) return entry[index].get<std::string>();
    }
    return {};
  }

 private:
  Json table_;
};

// A menu page that a layer above the shell builds: in the shell's tests only a name to go to and
// back from.
class MenuTestPage : public BasePage {
 public:
  using BasePage::BasePage;
};

// The shell on the toolkit fixture: its sections and pages registered (and the menu's pages of the
// layers above as bare pages), the phone build's
// switches, the managers the sections use, and recorders for the music, the chat commands and
// the exit.
class ShellTest : public UiTest {
 protected:
  ShellTest() {
    SectionManager::resetForTesting();
    AppManager::resetForTesting();
    ShellHost::resetForTesting();
    resetSession();
    ShellRegistration::install();
    for (const char* page :
         {PageNames::kSettingsPage, PageNames::kCatalogPage, PageNames::kMarketPage, PageNames::kRankingPage})
      registerPage<MenuTestPage>(page);
    // No image library and a recording music player.
    ShellImages::install(nullptr);
    SectionMusic::install([this](const std::string& playlist) { music.push_back("play " + playlist); },
                          [this] { music.push_back("stop"); });
    auto& switches = AppManager::switches();
    switches.fullScreenAvailable = false;
    switches.allowChangeServer = true;
    switches.exitProcedure = [this] { ++exits; };
    context().mutableDevice().setDesktop(false);
    auto& managers = AppManager::managers();
    managers.set<TutorialManager>(anyTips());
    chat = std::make_shared<ChatManager>([this](const Json& body) { said.push_back(body); });
    managers.set<ChatManager>(chat);
    managers.set<GameManager>(GameManager::create());
    managers.set<GameLoader>(std::make_shared<GameLoader>(managers.get<GameManager>()));
  }
  ~ShellTest() override {
    Play::setCaller(nullptr);
    SectionManager::resetForTesting();
    NamedRegistry<BaseSection, BaseSection::Config>::resetForTesting();
    NamedRegistry<BasePage, BasePage::Config>::resetForTesting();
    SectionMusic::resetForTesting();
    ShellHost::resetForTesting();
    AppManager::resetForTesting();
    resetSession();
  }

  // What one test's sign-in leaves behind: a tutorial started (single play tints its Campaigns
  // button after one) and the starters' hooks a test installed with the game layer's registration.
  static void resetSession() {
    TutorialGameStarter::tutorialStarted = false;
    StarterHooks::hooks() = StarterHooks{};
  }

  // Enough virtual time for a change's later frames and for every slide and fade to end.
  void settle() { advanceMs(2500); }
  void open(const std::string& section, const Params& params = {}) {
    SectionManager::moveToSection(section, params);
    settle();
  }
  // The server's side of a starting battle: it runs, and the loader's calls get small answers.
  static void serveBattle() {
    Play::setCaller([](const std::string& procedure, const Json&, Play::Reply ok, Play::Failure) {
      const Json card = {{"code", "spark"}, {"name", "Spark"}};
      if (procedure == "play.loadSpecialCards")
        ok({{"hero", card}, {"opponent", card}});
      else if (procedure == "play.loadRandomDeck" || procedure == "play.loadCollectorDeck")
        ok(Json::array({card}));
      else
        ok(Json::array());
    });
    AppManager::managers().get<GameManager>()->startGame();
  }
  std::shared_ptr<BaseSection> section() { return SectionManager::section(); }
  template <class S>
  std::shared_ptr<S> sectionAs() {
    return std::dynamic_pointer_cast<S>(SectionManager::section());
  }
  std::string pageName() {
    auto current = section();
    return current && current->page() ? current->page()->name() : "";
  }
  // A tip queue that takes every code, as if the language had an entry for each.
  static std::shared_ptr<TutorialManager> anyTips() {
    return std::make_shared<TutorialManager>(
        TutorialManager::Config{.hasEntry = [](const std::string&) { return true; }});
  }
  std::vector<std::string> queuedTips() {
    std::vector<std::string> codes;
    for (const auto& tip : AppManager::managers().get<TutorialManager>()->queue()) codes.push_back(tip.code);
    return codes;
  }
  std::vector<std::string> chatCommands() {
    std::vector<std::string> commands;
    for (const auto& body : said)
      commands.push_back(body["command"].get<std::string>() + " " + body["data"]["name"].get<std::string>());
    return commands;
  }
  void useTexts(Json table) { context().setTextSource(std::make_shared<TableTexts>(std::move(table))); }

  std::vector<std::string> music;
  std::vector<Json> said;
  std::shared_ptr<ChatManager> chat;
  int exits = 0;
};

}  // namespace qv::test
