/*
 * Drives section and page navigation on a virtual clock: a test requests moves, lets the loop run
 * with frames(), then compares the current page name and the history entries. Pages and sections
 * are built by name from registries that the fixture fills in its constructor and clears in its
 * destructor, because the registries and the manager are static and would carry state from one
 * test to the next. A request takes effect on a later loop turn, so two requests with no frames()
 * between them exercise a transition that is still pending.
 */
#include "core/section/SectionManager.h"

#include <gtest/gtest.h>

#include "core/section/NamedRegistry.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using PageRegistry = NamedRegistry<BasePage, BasePage::Config>;
using SectionRegistry = NamedRegistry<BaseSection, BaseSection::Config>;

class TestPage : public BasePage {
 public:
  // The flag is read through the pointer at each exit check, so a test can change the answer after
  // the page is built. The bool must outlive the page; null installs no check here.
  TestPage(const Config& config, bool removeFromHistory, bool* leaveAllowed) : BasePage(config) {
    setRemoveFromHistory(removeFromHistory);
    if (leaveAllowed) beforeExitPageCallback = [leaveAllowed] { return *leaveAllowed; };
  }
};

class HomeSection : public BaseSection {
 public:
  explicit HomeSection(const Config& config) : BaseSection(config) { setDefaultPage("X"); }
  // Reports itself displayed as soon as the base has handled the call, so no test has to complete
  // a display step by hand.
  void displaySection(Callback callback, Args params) override {
    BaseSection::displaySection(std::move(callback), std::move(params));
    sectionDisplayed();
  }
};

class SectionTest : public test::VirtualLoopTest {
 protected:
  SectionTest() {
    SectionManager::resetForTesting();
    for (const char* name : {"X", "A", "B", "Y"})
      PageRegistry::add(std::string(BasePage::kClassPrefix) + name, [](const BasePage::Config& c) {
        return std::make_shared<TestPage>(c, false, nullptr);
      });
    PageRegistry::add(std::string(BasePage::kClassPrefix) + "R",
                      [](const BasePage::Config& c) { return std::make_shared<TestPage>(c, true, nullptr); });
    // Captures the fixture because the flag lives there. The destructor body empties the registry
    // before the members are destroyed, so the factory does not outlive the flag it points to.
    PageRegistry::add(std::string(BasePage::kClassPrefix) + "Refuse", [this](const BasePage::Config& c) {
      return std::make_shared<TestPage>(c, false, &leaveAllowed);
    });
    for (const char* name : {"GamePage", "GameTable"})
      SectionRegistry::add(std::string(BaseSection::kClassPrefix) + name,
                           [](const BaseSection::Config& c) { return std::make_shared<HomeSection>(c); });
  }
  ~SectionTest() override {
    PageRegistry::resetForTesting();
    SectionRegistry::resetForTesting();
    SectionManager::resetForTesting();
  }
  void frames() { loop().advance(100ms); }
  std::shared_ptr<BaseSection> section() { return SectionManager::section(); }
  std::vector<std::string> history() {
    std::vector<std::string> names;
    for (const auto& entry : section()->pagesHistory()) names.push_back(entry.name);
    return names;
  }
  // An empty string means the section shows no page yet. A section must exist, since section() is
  // dereferenced without a check.
  std::string current() { return section()->page() ? section()->page()->name() : ""; }
  void open() {
    SectionManager::moveToSection("GamePage");
    frames();
  }
  bool leaveAllowed = true;
};

TEST_F(SectionTest, FirstPageMakesAOneEntryHistory) {
  open();
  EXPECT_EQ(current(), "X");
  EXPECT_EQ(history(), std::vector<std::string>{"X"});
  EXPECT_FALSE(section()->hasHistory());
  // With X as the sole entry there is nowhere to go back to: the page stays and no transition may
  // be left open.
  section()->goBack();
  frames();
  EXPECT_EQ(current(), "X");
  EXPECT_FALSE(SectionManager::sectionTransitioning());
}

TEST_F(SectionTest, BackReturnsToThePreviousPageWithItsParameters) {
  open();
  SectionManager::moveToPage("A", Params{{"tab", 3}});
  frames();
  SectionManager::moveToPage("B");
  frames();
  // Going back drops B and rebuilds A from its history entry, so the tab value 3 given on the
  // first visit must come back with it.
  section()->goBack();
  frames();
  EXPECT_EQ(current(), "A");
  EXPECT_EQ(section()->page()->params().getInt("tab"), 3);
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "A"}));
}

TEST_F(SectionTest, OmittedAndSelfRemovingPagesStayOutOfTheHistory) {
  open();
  SectionManager::moveToPage("A");
  frames();
  // Here the request itself asks to be left out; page R further down does the same through its own
  // setting.
  SectionManager::moveToPage("Y", Params{{"omitFromHistory", true}});
  frames();
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "A"}));
  // Y has no entry, so the history is still X, A. Back drops the last entry, A, and lands on X,
  // not on A.
  section()->goBack();
  frames();
  EXPECT_EQ(current(), "X");
  SectionManager::moveToPage("A");
  frames();
  SectionManager::moveToPage("R");
  frames();
  EXPECT_EQ(current(), "R");
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "A"}));
  SectionManager::moveToPage("B");
  frames();
  // The history is X, A, B by now, as R left no entry, so back from B skips R and shows A.
  section()->goBack();
  frames();
  EXPECT_EQ(current(), "A");
}

TEST_F(SectionTest, RefusedMoveWaitsForIssueMoveToPage) {
  open();
  SectionManager::moveToPage("Refuse");
  frames();
  leaveAllowed = false;
  SectionManager::moveToPage("A");
  frames();
  EXPECT_EQ(current(), "Refuse");
  SectionManager::moveToPage("B");  // replaces the refused request
  // leaveAllowed is still false, so the held request is carried out without a new consent from the
  // page's check.
  section()->issueMoveToPage();
  frames();
  EXPECT_EQ(current(), "B");
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "Refuse", "B"}));
}

TEST_F(SectionTest, TwoMovesInOneFrameCarryOutTheFirst) {
  open();
  SectionManager::moveToPage("A");
  // Arrives while the move to A is pending and is dropped, not queued: B is neither shown nor
  // recorded.
  SectionManager::moveToPage("B");
  frames();
  EXPECT_EQ(current(), "A");
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "A"}));
}

TEST_F(SectionTest, SectionChangesRunOneAtATimeOnALaterFrame) {
  std::vector<std::string> closing;
  // The event names the section being opened, not the one that closes: leaving GamePage for
  // GameTable records "GameTable".
  SectionManager::callbackManager().bind("sectionClosing", Callback([&](const Args& args) {
                                           closing.push_back(args.at(0).json()["name"].get<std::string>());
                                         }));
  SectionManager::moveToSection("GamePage");
  SectionManager::moveToSection("GameTable");
  EXPECT_EQ(SectionManager::sectionName(), "GamePage");
  EXPECT_EQ(section(), nullptr) << "built on a later frame, not inside the request";
  frames();
  ASSERT_NE(section(), nullptr);
  // Holding the pointer keeps the old section alive after the change, so its destroyed state can
  // still be read.
  auto lobby = section();
  SectionManager::moveToPageWithinSection("GameTable", "A");
  frames();
  EXPECT_NE(section(), lobby);
  EXPECT_TRUE(lobby->destroyed());
  EXPECT_EQ(closing, std::vector<std::string>{"GameTable"});
  EXPECT_EQ(current(), "A");
  // A new section starts its own history, and the requested page takes the place of the default X.
  EXPECT_EQ(history(), std::vector<std::string>{"A"});
}

TEST_F(SectionTest, GoingBackAsksTheLeaveCheckAndResumesOnAgreement) {
  open();
  SectionManager::moveToPage("Refuse");
  frames();
  leaveAllowed = false;
  section()->goBack();
  frames();
  EXPECT_EQ(current(), "Refuse") << "unsaved changes are not dropped by the back key";
  // The entry is removed only when the back move goes ahead, so a refusal leaves the history as it
  // was.
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "Refuse"}));
  section()->issueMoveToPage();  // the player agreed to leave
  frames();
  EXPECT_EQ(current(), "X");
  EXPECT_EQ(history(), std::vector<std::string>{"X"});
}

TEST_F(SectionTest, RefusedBackIsReplacedByALaterForwardRequest) {
  open();
  SectionManager::moveToPage("Refuse");
  frames();
  leaveAllowed = false;
  section()->goBack();
  // Replaces the held back request, so the agreement below leads to A and Refuse keeps its entry.
  // Had the back request survived, the result would be X.
  SectionManager::moveToPage("A");
  section()->issueMoveToPage();
  frames();
  EXPECT_EQ(current(), "A");
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "Refuse", "A"}));
}

TEST_F(SectionTest, ForwardMoveSwallowedByABackTransitionLeavesNoEntry) {
  open();
  SectionManager::moveToPage("A");
  frames();
  section()->goBack();
  SectionManager::moveToPage("B");  // the back transition is still waiting for its frame
  frames();
  // Only the back move is carried out. Recording B as well would leave the history naming a page
  // that was not shown.
  EXPECT_EQ(current(), "X");
  EXPECT_EQ(history(), std::vector<std::string>{"X"});
  EXPECT_FALSE(section()->pageMoving());
  SectionManager::moveToPage("B");  // nothing is left stuck: the next move goes ahead
  frames();
  EXPECT_EQ(current(), "B");
  EXPECT_EQ(history(), (std::vector<std::string>{"X", "B"}));
}

}  // namespace
}  // namespace qv
