/*
 * Drives a LangManager against a fake HTTP client, a virtual clock and a storage of its own, and
 * checks which language it picks, when it announces it and how it retries a file that fails or
 * cannot be read. The fixture's hooks count wait boxes and keep warnings, and make() builds a
 * manager from a platform language and a list of offered ones. The list is handed over at once, so
 * the choice can be checked when make() returns; a file needs an answer and a turn of the loop.
 */
#include "core/lang/LangManager.h"

#include <gtest/gtest.h>

#include "core/lang/LangFile.h"
#include "core/net/UiHooks.h"
#include "core/storage/StorageManager.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "support/VirtualLoopTest.h"
#include "support/net/FakeHttpClient.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// The first element is the code the table is filed under, whatever address the text came from.
// kEnglish also opens with a comment line, so loading it passes through comment stripping.
const char* kEnglish = "// English\n[\"en\", {\"hello\": \"Hello %s\", \"box\": [\"Title\", \"Body\"]}]\n";
const char* kGerman = "[\"de\", {\"hello\": \"Hallo %s\"}]";

class LangManagerTest : public test::VirtualLoopTest {
 protected:
  LangManagerTest() {
    // Set before the StorageManager exists, so that a path it takes from here lies in the test's
    // temporary directory.
    DataDirectory::set(dir.path());
    storage = std::make_shared<StorageManager>(StorageManager::Config{.ns = "quarvyn"});
    UiHooks::install({.openWaitBox =
                          [this](const std::string& heading) {
                            ++boxesOpened;
                            headings.push_back(heading);
                            return std::function<void()>([this] { ++boxesClosed; });
                          },
                      .warn = [this](const std::string& message) { warnings.push_back(message); }});
  }
  ~LangManagerTest() override {
    // The hooks capture this, so they are removed while the counters and lists they write to still
    // exist.
    UiHooks::resetForTesting();
    DataDirectory::set({});
  }

  // Uses http and storage as they are at the time of the call: a test that wants another client
  // replaces the member first. The counter behind ready is written from a callback and has to
  // outlive the manager.
  std::shared_ptr<LangManager> make(const std::string& platformLanguage, Json languages,
                                    int* ready = nullptr) {
    LangManager::Config config{.defaultLang = platformLanguage,
                               .storage = storage,
                               .http = http,
                               .host = "game.test",
                               .fetchLanguageList = [languages](auto done) { done(languages); }};
    config.retry.random = [] { return 0.0; };  // the pauses without their random shortening
    if (ready) config.callbacks["setLang"] = {Callback([ready] { ++*ready; })};
    return LangManager::create(config);
  }
  static std::string url(const std::string& code) { return "http://game.test/data/lang/" + code + ".txt"; }

  test::TempDir dir;
  std::shared_ptr<StorageManager> storage;
  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>(loop());
  int boxesOpened = 0, boxesClosed = 0;
  std::vector<std::string> headings, warnings;
};

// "en" is reached through en_gb or its alternative en_us, "de" only through de_de. A platform
// language such as en-US is brought to the form en_us to be compared.
const Json kOffered = Json::parse(R"([
  {"code":"en","name":"English","locale":"en_gb","altLocale":["en_us"],"embeded":true},
  {"code":"de","name":"Deutsch","locale":"de_de","embeded":false}])");

TEST_F(LangManagerTest, PlatformLanguageMapsThroughLocalesAndLoadsItsFile) {
  http->respond(url("en"), kEnglish);
  int ready = 0;
  auto lang = make("en-US", kOffered, &ready);
  EXPECT_EQ(lang->curLang(), "en");
  EXPECT_EQ(lang->defaultLang(), "en_us");
  loop().advance(10ms);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(headings, std::vector<std::string>{"Loading language ..."});
  EXPECT_EQ(boxesClosed, 1);
  EXPECT_EQ(lang->text("hello", 0, {"Ann"}), "Hello Ann");
  EXPECT_EQ(lang->text("box", 1), "Body");
  EXPECT_TRUE(lang->embeded());
  EXPECT_EQ(lang->curLocale(), "en_gb");
  EXPECT_EQ(storage->getVar("language"), Json("en"));
}

TEST_F(LangManagerTest, UnknownPlatformLanguageFallsBackToEnglishAndStoredChoiceWins) {
  EXPECT_EQ(make("pt-BR", kOffered)->curLang(), "en");
  storage->setVar("language", "de");
  EXPECT_EQ(make("en-US", kOffered)->curLang(), "de");
}

TEST_F(LangManagerTest, StoredLanguageNoLongerOfferedFallsBackToTheDefault) {
  storage->setVar("language", "xx");
  auto lang = make("de-DE", kOffered);
  EXPECT_EQ(lang->curLang(), "de");
}

TEST_F(LangManagerTest, FailedFileIsRetriedAfterGrowingPausesWithOneMessage) {
  http->failWith(url("en"), "Could not connect");
  int ready = 0;
  auto lang = make("en", kOffered, &ready);
  loop().advance(1999ms);
  EXPECT_EQ(http->requested().size(), 1u);
  loop().advance(1ms);
  loop().advance(10ms);
  EXPECT_EQ(http->requested().size(), 2u);  // 2 s, then 4, 8, 16 ...
  // Requests fall at 0, 2, 6 and 14 s, and this brings the clock to 14.01 s. The fifth is due 16 s
  // after the fourth, so the answer prepared below is fetched within the last 16.1 s.
  loop().advance(12s);
  EXPECT_EQ(http->requested().size(), 4u);
  EXPECT_LE(warnings.size(), 1u);
  EXPECT_EQ(boxesOpened, 1) << "one progress window for all the retries";
  http->respond(url("en"), kEnglish);
  loop().advance(16100ms);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(boxesClosed, 1);
}

TEST_F(LangManagerTest, AFileOverTheReadersLimitIsRefusedAndRetriedRarelyWithOneMessage) {
  struct Case {
    const char* name;
    std::string body;
  };
  const Case cases[] = {
      {"over the size the reader takes", std::string(LangFile::kMaxBytes + 1, ' ')},
      {"not a language file", "not a language file"},
  };
  for (const auto& [name, body] : cases) {
    SCOPED_TRACE(name);
    warnings.clear();
    http = std::make_shared<test::FakeHttpClient>(loop());
    http->respond(url("de"), body);
    auto lang = make("de", kOffered);
    // Ten minutes hold the six requests up to 62 s and eight more at 122, 182 and so on to 542 s,
    // 14 in all; the next would fall at 602 s.
    loop().advance(10min);
    // 0, 2, 6, 14, 30, 62 s, then a minute apart: not every 2 s for ever.
    EXPECT_EQ(http->requested().size(), 14u);
    EXPECT_EQ(warnings.size(), 1u);
  }
}

TEST_F(LangManagerTest, StaleFileOfAnEarlierChoiceDoesNotAnnounceTheCurrentLanguage) {
  int ready = 0;
  // No answer is prepared, so the request for "en" is still open when the choice moves to "de".
  // Its late file is kept, but only the file of the current choice may run the setLang callback.
  auto lang = make("en", kOffered, &ready);
  lang->setLang("de");
  http->answer(url("en"), kEnglish);
  loop().advance(10ms);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(lang->loaded("en"));
  http->answer(url("de"), kGerman);
  loop().advance(10ms);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(lang->text("hello", 0, {"Bo"}), "Hallo Bo");
  int again = 0;
  lang->setLang("en", Callback([&] { ++again; }));
  EXPECT_EQ(again, 1) << "a loaded language is ready at once";
}

TEST_F(LangManagerTest, FileNamingAnotherCodeIsFiledUnderThatCode) {
  http->respond(url("en"), kGerman);
  int ready = 0;
  auto lang = make("en", kOffered, &ready);
  loop().advance(10ms);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(lang->loaded("de"));
  // The German table does not stand in for the missing English one: the text is empty although
  // setLang was announced.
  EXPECT_EQ(lang->text("hello"), "");
}

TEST_F(LangManagerTest, CodesThatAreNotPlainNeverReachAPath) {
  auto lang = make("en", Json::array());
  lang->setLang("../../etc/passwd");
  loop().advance(5s);
  for (const auto& requested : http->requested())
    EXPECT_EQ(requested.find(".."), std::string::npos) << requested;
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(LangManager::isPlainCode("en us"));
  EXPECT_TRUE(LangManager::isPlainCode("pt_BR"));
}

}  // namespace
}  // namespace qv
