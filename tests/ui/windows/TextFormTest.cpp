/*
 * Checks a form that fetches a text document over HTTP and shows it in a scrollable panel's text.
 * The fixture puts a fake HTTP client behind the server link and collects warnings; opening a form
 * lays it out, which sends the request, and a test then answers it by hand. The static helpers for
 * line breaks and paths are tested on their own with tables of cases.
 */
#include "ui/windows/TextForm.h"

#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/content/TextPanel.h"

namespace qv {
namespace {

class TextFormTest : public test::UiTest {
 protected:
  TextFormTest() {
    context().setStage(800, 480);
    ServerLink::setHttp(http);
    ServerLink::setHttpPort(80);
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
  }
  // The warning hook holds a pointer to this fixture and the server link holds its fake client.
  // Both are global, so they must be reset before the members go, or the next test would inherit
  // them.
  ~TextFormTest() override {
    UiHooks::resetForTesting();
    ServerLink::resetForTesting();
  }
  std::shared_ptr<TextForm> open(const std::string& url) {
    TextForm::Config config;
    config.header = "Terms of use";
    config.url = url;
    auto form = TextForm::create(config);
    form->doLayout();
    return form;
  }
  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>(loop());
  std::vector<std::string> warnings;
};

// Two neighbouring break characters become one "\n", taken from left to right without overlap, and
// a single one stays as it is. Three in "a\n\n\nb" are thus one pair and one left over, giving
// two.
TEST_F(TextFormTest, PairsOfLineBreaksFoldIntoOne) {
  struct Case {
    const char* text;
    const char* folded;
  };
  for (const Case& c :
       {Case{"one\r\ntwo", "one\ntwo"}, Case{"one\r\n\r\ntwo", "one\n\ntwo"}, Case{"one\n\ntwo", "one\ntwo"},
        Case{"one\ntwo", "one\ntwo"}, Case{"a\n\n\nb", "a\n\nb"}, Case{"a\n\r\r\nb", "a\n\nb"},
        Case{"\r", "\r"}, Case{"", ""}})
    EXPECT_EQ(TextForm::foldLineBreaks(c.text), c.folded) << c.text;
}

TEST_F(TextFormTest, OnlyPlainCodesMakeADocumentPath) {
  EXPECT_EQ(TextForm::documentPath("terms", "en"), "/terms/en?txt=1");
  EXPECT_EQ(TextForm::documentPath("privacy", "pt-BR"), "/privacy/pt-BR?txt=1");
  EXPECT_EQ(TextForm::documentPath("privacy", "zh_Hant"), "/privacy/zh_Hant?txt=1");
  // Separators, dots, blanks, control characters and non-ASCII letters make the result empty, as
  // does an empty code; letters with a hyphen or underscore pass above.
  for (const char* code : {"", "../admin", "en/../../x", "en?x=1", "en#", "e n", "en@evil", "de\n", "ü"})
    EXPECT_FALSE(TextForm::documentPath("terms", code)) << code;
  EXPECT_FALSE(TextForm::documentPath("../terms", "en"));
}

TEST_F(TextFormTest, OnlyPathsThatStayOnTheServerAreRequested) {
  for (const char* url : {"/terms/en?txt=1", "/privacy/de?txt=1"})
    EXPECT_TRUE(TextForm::isPlainPath(url)) << url;
  for (const char* url :
       {"", "terms", "//evil.example/x", "@evil.example/x", "/a b", "/a\\b", "/a#b", "/x\r\n"})
    EXPECT_FALSE(TextForm::isPlainPath(url)) << url;
  auto form = open("@evil.example/terms");
  EXPECT_FALSE(form->request());
  // Neither the layout in open() nor the direct call may have sent anything.
  EXPECT_TRUE(http->requested().empty());
  form->close();
}

TEST_F(TextFormTest, TheDocumentArrivesWithItsLineBreaksFolded) {
  auto form = open("/terms/en?txt=1");
  ASSERT_EQ(http->requested().size(), 1u);
  EXPECT_EQ(http->requested()[0], "http://" + ServerLink::httpHost() + "/terms/en?txt=1");
  EXPECT_EQ(form->skin()->getChild<TextField>("header")->text(), "Terms of use");
  EXPECT_TRUE(http->answer(http->requested()[0], "First.\r\n\r\nSecond.\r\nThird."));
  // The answer reaches the form through the loop, so time has to move before the text is there.
  advanceMs(50);
  EXPECT_EQ(form->textPanel()->text(), "First.\n\nSecond.\nThird.");
  EXPECT_FALSE(form->closed());
  advanceMs(500);
  EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "ui/golden", "text-form",
                                    {.width = 800, .height = 480, .background = 0xFF2A1F16}));
}

TEST_F(TextFormTest, AFailureLeavesTheFormOpenAndEmpty) {
  auto form = open("/terms/en?txt=1");
  // The body of a 404 is not shown as the document; the failure appears only as one warning.
  EXPECT_TRUE(http->answer(http->requested()[0], "missing", 404));
  advanceMs(50);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(form->textPanel()->text(), "");
  EXPECT_FALSE(form->closed());
}

TEST_F(TextFormTest, TheCloseButtonClosesAndALateAnswerIsIgnored) {
  auto form = open("/terms/en?txt=1");
  auto url = http->requested()[0];
  MouseEvent click(MouseEvent::kClick, true);
  form->skin()->getChild<SimpleButton>("close")->dispatchEvent(click);
  EXPECT_TRUE(form->closed());
  advanceMs(500);
  EXPECT_TRUE(form->destroyed());
  // A false result means that no request was waiting for this URL any more.
  EXPECT_FALSE(http->answer(url, "late"));  // the request went with the form
  advanceMs(50);
  EXPECT_EQ(context().clickSounds(), 1);
}

}  // namespace
}  // namespace qv
