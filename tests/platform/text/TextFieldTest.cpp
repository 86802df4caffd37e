/*
 * Drives text fields on a small stage the way a user would and reads back their text, caret, size
 * and links. Most tests make a field with the fixture's helper, change its settings, then send
 * pointer, key or text events to the stage, which passes them on to the focused field or the one
 * under the pointer. Layout checks compare measured widths with each other or allow a tolerance,
 * so they don't rest on exact glyph sizes. Editing tests must give the field the input type and
 * focus before they type.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/FontLibrary.h"
#include "support/VirtualLoopTest.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

class TextFieldTest : public test::VirtualLoopTest {
 protected:
  StagePtr stage = Stage::create({.width = 400, .height = 300});

  // The format goes in before the text so that the text is laid out with it. Fields are added at
  // the stage's origin and overlap if a test makes several.
  TextFieldPtr field(const std::string& text = {}, double size = 16) {
    auto f = TextField::create();
    f->setDefaultTextFormat({.font = "Verdana", .size = size});
    f->setText(text);
    stage->addChild(f);
    return f;
  }
};

TEST_F(TextFieldTest, UsesTheBundledFontsByDesignNameInAnyCase) {
  auto& fonts = FontLibrary::instance();
  EXPECT_TRUE(fonts.bundled()) << FontLibrary::bundledFontDirectory();
  EXPECT_EQ(fonts.familyFor("VERDANA", true), "DejaVu Sans");
  EXPECT_EQ(fonts.familyFor("georgia", false), "DejaVu Serif");
  // The second argument decides whether the design's own faces may be used. With false, a name
  // that isn't a device font falls back to the sans face, while "georgia" above still finds its
  // serif one.
  EXPECT_EQ(fonts.familyFor("Diamond Gothic", true), "League Spartan");
  EXPECT_EQ(fonts.familyFor("Diamond Gothic", false), "DejaVu Sans") << "not a device font";
  EXPECT_EQ(fonts.familyFor("corvale", true), "Junicode Two Beta");
  // A list of names is tried in order, so an unknown first name passes the choice on to the next.
  EXPECT_EQ(fonts.familyFor("Unknown Face, Georgia", true), "DejaVu Serif");
}

TEST_F(TextFieldTest, PlainTextIsNeverMarkup) {
  auto f = field("<b>not bold</b> &amp;");
  EXPECT_EQ(f->text(), "<b>not bold</b> &amp;");
  // A single run shows that the tags were not read as formats, which comparing the text alone
  // would not prove.
  EXPECT_EQ(f->styledText().runs().size(), 1u);
  f->appendText(" <i>more</i>");
  EXPECT_EQ(f->text(), "<b>not bold</b> &amp; <i>more</i>");
  f->setHtmlText("<b>bold</b>");
  EXPECT_EQ(f->text(), "bold");
  // Appending stays literal even after the field was filled from markup, so text typed by users
  // can be appended without escaping it.
  f->appendText("<u>x</u>");
  EXPECT_EQ(f->text(), "bold<u>x</u>") << "appended chat lines stay plain";
}

TEST_F(TextFieldTest, MeasuresAndAutoSizes) {
  auto f = field("Hello");
  double narrow = f->textWidth();
  f->setText("Hello, wide world");
  EXPECT_GT(f->textWidth(), narrow * 2);
  EXPECT_GT(f->textHeight(), 16);
  EXPECT_LT(f->textHeight(), 24);
  EXPECT_DOUBLE_EQ(f->width(), 100) << "no auto-size: the box stays";
  f->setAutoSize(TextField::AutoSize::Left);
  // The box is 4 wider and higher than the text, a margin of 2 on each side. The same margin
  // places aligned text and the first letter in the tests below.
  EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
  EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
  EXPECT_DOUBLE_EQ(f->x(), 0);

  auto centred = field("abc");
  centred->setX(100);
  centred->setAutoSize(TextField::AutoSize::Center);
  double centre = centred->x() + centred->width() / 2;
  // Growing a centred field moves its left edge: x shifts by half the added width so that the
  // middle stays put.
  centred->setText("a much longer text");
  EXPECT_NEAR(centred->x() + centred->width() / 2, centre, 1e-9) << "sized about its centre";
}

TEST_F(TextFieldTest, AlignmentAndLetterSpacingMoveTheInk) {
  enum Edge { kLeft, kCentre, kRight };
  struct Case {
    TextAlign align;
    Edge edge;
    double expected;  // where that edge of the ink lies
  };
  // With a box 200 wide and a margin of 2, the ink should start at 2, be centred on 100, or end at
  // 200 - 2 = 198.
  for (const auto& c : std::vector<Case>{
           {TextAlign::Left, kLeft, 2}, {TextAlign::Center, kCentre, 100}, {TextAlign::Right, kRight, 198}}) {
    auto f = field("Ink");
    f->setWidth(200);
    f->setHeight(30);
    f->setDefaultTextFormat({.color = 0x000000, .align = c.align});
    // The text is set again so that it takes the alignment given just before.
    f->setText("Ink");
    auto bitmap = test::renderToBitmap(*f, {.width = 200, .height = 30});
    Rect ink = bitmap->nonTransparentBounds();
    double at = c.edge == kLeft ? ink.x : c.edge == kCentre ? ink.x + ink.width / 2 : ink.right();
    // The tolerance covers the small empty space a glyph may have beside its ink.
    EXPECT_NEAR(at, c.expected, 2) << int(c.align);
  }
  auto tight = field("spacing");
  auto loose = field();
  loose->setDefaultTextFormat({.letterSpacing = 3});
  // Naming just the letter spacing keeps the font and size the helper set. Otherwise the two
  // widths below could not be compared.
  loose->setText("spacing");
  // Seven letters with 3 extra each give 21. The tolerance of 3.5 also accepts spacing between the
  // letters alone, 6 * 3 = 18.
  EXPECT_NEAR(loose->textWidth() - tight->textWidth(), 3 * 7, 3.5);
}

TEST_F(TextFieldTest, WrapsWithinItsWidth) {
  auto f = field("one two three four five six seven eight nine ten");
  f->setMultiline(true);
  f->setWordWrap(true);
  f->setWidth(80);
  // With word wrap on, auto-size adjusts the height and leaves the width to the caller.
  f->setAutoSize(TextField::AutoSize::Left);
  EXPECT_GT(f->numLines(), 3);
  EXPECT_DOUBLE_EQ(f->width(), 80) << "wrapping fields keep their width";
  EXPECT_GT(f->height(), 3 * 16);
  f->setWidth(200);  // setting the width sets the box, not the scale
  EXPECT_DOUBLE_EQ(f->scaleX(), 1);
}

TEST_F(TextFieldTest, EventLinksReportTheirTextWhenClicked) {
  auto f = field();
  f->setAutoSize(TextField::AutoSize::Left);
  f->setHtmlText("<a href=\"event:help\">Help</a> and <a href=\"http://example.com\">web</a>");
  std::vector<std::string> links;
  // The listener sits on the stage, not on the field, so the link event has to travel up to it.
  auto s = stage->on(TextEvent::kLink, [&](TextEvent& e) { links.push_back(e.text()); });
  auto clickAt = [&](double x) {
    stage->pointerDown(x, 10);
    stage->pointerUp(x, 10);
  };
  clickAt(10);                     // on "Help"
  // Stepping 8 back from the right edge passes the margin of 2 and lands in the last word.
  clickAt(f->width() - 8);         // on "web": not an event link
  clickAt(f->textWidth() * 0.55);  // on " and "
  // The event carries what follows "event:", so the href "event:help" arrives as "help". The
  // ordinary web link and the plain text between the links add nothing.
  EXPECT_EQ(links, std::vector<std::string>{"help"});
}

// A link's point lands on that link, on any line of a wrapped text, for a scripted tap.
TEST_F(TextFieldTest, ALinksPointIsOnTheLink) {
  auto f = field();
  f->setWidth(90);
  f->setMultiline(true);
  f->setWordWrap(true);
  f->setHtmlText(
      "I agree to the <a href=\"event:privacy\">Privacy</a> and the <a href=\"event:terms\">Terms</a>.");
  for (const char* href : {"event:privacy", "event:terms"}) {
    auto at = f->linkPoint(href);
    ASSERT_TRUE(at) << href;
    // Asking for the link at the point must return the whole href, prefix included, unlike the
    // text a click reports.
    EXPECT_EQ(f->linkAt(*at), href);
  }
  // An href that isn't in the text gives an empty result, so callers must test it before
  // dereferencing.
  EXPECT_FALSE(f->linkPoint("event:rules"));
  const Point terms = *f->linkPoint("event:terms");
  EXPECT_GT(terms.y, f->linkPoint("event:privacy")->y) << "wrapped onto a later line";
}

TEST_F(TextFieldTest, InputEditing) {
  auto f = field();
  f->setType(TextField::Type::Input);
  // Typed text and keys sent to the stage reach the field because it has the focus.
  stage->setFocus(f);
  int changes = 0;
  auto s = f->on(DisplayEvents::kChange, [&](Event&) { ++changes; });
  stage->textInput("helo");
  // One step left puts the caret at 3, between "hel" and "o". The inserted "l" makes "hello" and
  // moves the caret to 4.
  stage->keyDown(KeyCode::kLeft);
  stage->textInput("l");
  EXPECT_EQ(f->text(), "hello");
  EXPECT_EQ(f->caretIndex(), 4u);
  stage->keyDown(KeyCode::kHome);
  stage->keyDown(KeyCode::kDelete);
  stage->keyDown(KeyCode::kEnd);
  stage->keyDown(KeyCode::kBackspace);
  // Delete at the start removed the "h" and Backspace at the end removed the "o".
  EXPECT_EQ(f->text(), "ell");
  // Two steps with Shift select "ll" from the right, so the next input takes their place.
  stage->keyDown(KeyCode::kLeft, 0, {.shift = true});
  stage->keyDown(KeyCode::kLeft, 0, {.shift = true});
  stage->textInput("ü");  // replaces the selection
  EXPECT_EQ(f->text(), "eü");
  stage->keyDown(KeyCode::kBackspace);
  EXPECT_EQ(f->text(), "e") << "a two-byte character goes whole";
  // Each text input counts once however many characters it brings: "helo", "l", Delete, Backspace,
  // the replacement of the selection, and the last Backspace make six.
  EXPECT_EQ(changes, 6);
  stage->keyDown(KeyCode::kLeft);
  EXPECT_EQ(changes, 6) << "moving the caret is no change";
}

TEST_F(TextFieldTest, EnterOnOneLineIsForListenersAndMultiLineInsertsABreak) {
  auto line = field();
  line->setType(TextField::Type::Input);
  stage->setFocus(line);
  int enters = 0;
  auto s = line->on(KeyboardEvent::kKeyDown, [&](KeyboardEvent& e) {
    if (e.keyCode() == KeyCode::kEnter || e.keyCode() == KeyCode::kLineFeed) ++enters;
  });
  // Both enter keys still reach the listener as key events, although a single-line field puts no
  // break in its text.
  stage->textInput("a");
  stage->keyDown(KeyCode::kEnter);
  stage->keyDown(KeyCode::kLineFeed);
  // A break inside typed or pasted text is dropped while the characters around it stay, so "a"
  // becomes "abc".
  stage->textInput("b\nc");
  EXPECT_EQ(line->text(), "abc");
  EXPECT_EQ(enters, 2);
  auto area = field();
  area->setType(TextField::Type::Input);
  area->setMultiline(true);
  stage->setFocus(area);
  stage->textInput("a");
  stage->keyDown(KeyCode::kEnter);
  stage->textInput("b");
  EXPECT_EQ(area->text(), "a\nb");
}

TEST_F(TextFieldTest, PasswordsMaxCharsAndComposition) {
  auto f = field();
  f->setType(TextField::Type::Input);
  f->setMaxChars(5);
  stage->setFocus(f);
  stage->textInput("secret words");
  // Input over the limit is cut, not refused: the first five characters go in.
  EXPECT_EQ(f->text(), "secre");
  double plainWidth = f->textWidth();
  f->setDisplayAsPassword(true);
  auto stars = field("*****");
  // The field is measured by what it shows, here five asterisks in the same font and size.
  EXPECT_DOUBLE_EQ(f->textWidth(), stars->textWidth());
  EXPECT_NE(f->textWidth(), plainWidth);
  f->setDisplayAsPassword(false);
  // Zero lifts the limit. With 5 still in force, the full field would have no room for the
  // character committed below.
  f->setMaxChars(0);
  stage->textComposition("nih", 3);
  EXPECT_EQ(f->text(), "secre") << "composed text is not text yet";
  // Text being composed takes up room in the layout before it belongs to the field's text.
  EXPECT_GT(f->textWidth(), plainWidth);
  // Committing the input replaces the composition, so "nih" leaves no trace.
  stage->textInput("日");
  EXPECT_EQ(f->text(), "secre日");
  EXPECT_FALSE(stage->textInputArea().isEmpty());
}

TEST_F(TextFieldTest, CopyCutAndPasteThroughTheStagesClipboard) {
  std::string clipboard;
  // The stage gets one function to read the clipboard and one to write it, both bound to the local
  // string, which lets the test see and change the contents.
  stage->setClipboard({[&] { return clipboard; }, [&](const std::string& text) { clipboard = text; }});
  auto f = field();
  f->setType(TextField::Type::Input);
  stage->setFocus(f);
  stage->textInput("hello world");
  // The end of a selection is exclusive: 6 to 11 covers "world".
  f->setSelection(6, 11);
  // Letter keys have consecutive codes, so the distance from 'a' gives the key for x.
  stage->keyDown(KeyCode::kA + ('x' - 'a'), 0, {.ctrl = true});
  EXPECT_EQ(clipboard, "world");
  EXPECT_EQ(f->text(), "hello ");
  stage->keyDown(KeyCode::kA + ('v' - 'a'), 0, {.ctrl = true});
  // Each paste leaves the caret behind the inserted text, so the second one follows the first
  // instead of going before it.
  stage->keyDown(KeyCode::kA + ('v' - 'a'), 0, {.ctrl = true});
  EXPECT_EQ(f->text(), "hello worldworld");
  f->setDisplayAsPassword(true);
  // "world" is still on the clipboard from the cut. Clearing it makes any write by the copy below
  // show up.
  clipboard.clear();
  stage->keyDown(KeyCode::kA, 0, {.ctrl = true});
  stage->keyDown(KeyCode::kA + ('c' - 'a'), 0, {.ctrl = true});
  EXPECT_EQ(clipboard, "") << "a password is never copied";
}

TEST_F(TextFieldTest, PressingPlacesTheCaret) {
  auto f = field("abcdef");
  f->setType(TextField::Type::Input);
  // The margin of 2 plus half the text's width falls near the gap between "c" and "d", which gives
  // caret index 3.
  stage->pointerDown(2 + f->textWidth() / 2, 10);
  stage->pointerUp(2 + f->textWidth() / 2, 10);
  EXPECT_TRUE(f->focused());
  EXPECT_EQ(f->caretIndex(), 3u);
  EXPECT_EQ(stage->pointerCursor(), Cursor::Text);
}

}  // namespace
}  // namespace qv
