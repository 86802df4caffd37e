/*
 * Drives the feedback form without a server: the fixture feeds it a fixed category list and
 * gathers the warnings it raises. The tests fill in the form and look at the message it would
 * build, which holds the parameters together with a warning that stays non-empty while something
 * is missing. Whether a mail address is asked for depends on the signed-in state and the user that
 * ShellHost reports.
 */
#include <gtest/gtest.h>

#include "core/net/UiHooks.h"
#include "shell/ShellTestFixture.h"
#include "shell/feedback/FeedbackForm.h"

namespace qv {
namespace {

const Json kCategories = Json::array(
    {{{"id", 1}, {"code", "bug"}, {"name", "Bug"}}, {{"id", 2}, {"code", "thought"}, {"name", "Thought"}}});

class FeedbackFormTest : public test::ShellTest {
 protected:
  FeedbackFormTest() {
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
  }
  // The form goes before the hooks are reset, so anything it reports while being destroyed still
  // finds the fixture's warn hook.
  ~FeedbackFormTest() override {
    if (form) form->destroy();
    UiHooks::resetForTesting();
  }
  // Hands over the categories at once, as their arrival would, so the choice can be checked
  // straight after opening.
  std::shared_ptr<FeedbackForm> open(const FeedbackForm::Config& config = {}) {
    form = FeedbackForm::create(config);
    form->categoriesArrived(kCategories);
    return form;
  }
  std::shared_ptr<FeedbackForm> form;
  std::vector<std::string> warnings;
};

TEST_F(FeedbackFormTest, TheChooseRowComesFirstAndAPreselectedCodeIsChosen) {
  open({.category = "thought"});
  // Two categories plus the choose row make three. That row's id is the text "null", not a JSON
  // null, and chosen ids are text too: id 2 reads as "2".
  ASSERT_EQ(form->categories().size(), 3u);
  EXPECT_EQ(form->categories()[0]["id"], "null");
  EXPECT_EQ(form->categoryValue(), "2");
  open();
  EXPECT_EQ(form->categoryValue(), "null");
}

TEST_F(FeedbackFormTest, NothingIsSentWhileTheCategoryOrTheDescriptionIsMissing) {
  open();
  auto built = form->message();
  EXPECT_FALSE(built.warning.empty());
  EXPECT_FALSE(built.params.contains("category"));
  form->send();
  EXPECT_EQ(warnings.size(), 1u);
  form->chooseCategory("1");
  form->setDescription("The market shows no prices.");
  built = form->message();
  EXPECT_TRUE(form->hasMailField()) << "nobody is signed in";
  // Category and description are filled in by now, so the warning that remains can only be about
  // the mail.
  EXPECT_NE(built.warning, "") << "the mail is asked for";
  EXPECT_EQ(built.params["category"], "1");
  EXPECT_EQ(built.params["description"], "The market shows no prices.");
  EXPECT_EQ(built.params["subject"], FeedbackForm::kSubject);
}

TEST_F(FeedbackFormTest, ASignedInPlayerWithAnAddressGetsNoMailField) {
  ShellHost::current().logedIn = [] { return true; };
  ShellHost::current().user = [] { return Json{{"mail", "a@b.example"}}; };
  open();
  EXPECT_FALSE(form->hasMailField());
  form->chooseCategory("2");
  form->setDescription("More orcs.");
  auto built = form->message();
  EXPECT_EQ(built.warning, "");
  EXPECT_FALSE(built.params.contains("mail"));
  // Being signed in is not enough: an empty address brings the mail field back.
  ShellHost::current().user = [] { return Json{{"mail", ""}}; };
  open();
  EXPECT_TRUE(form->hasMailField());
}

}  // namespace
}  // namespace qv
