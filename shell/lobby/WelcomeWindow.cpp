/*
 * Builds three step clips from one skin, fills each from tables indexed by step, and scales the
 * whole row to the stage. built() attaches the clips and click handlers and requests the pictures;
 * each answer comes back to showPicture() with its step index, while a click passes a number
 * counted from 1 to go(). Handlers hold the window weakly and test destroyed(), so a picture that
 * arrives late neither keeps the window alive nor touches one already taken down.
 */
#include "shell/lobby/WelcomeWindow.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "game/manager/GameManager.h"
#include "game/starter/TutorialGameStarter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/common/LobbyPages.h"
#include "shell/common/ShellImages.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// A language key with the English text shown when the key has no translation. The position in
// kSteps decides which step gets the text.
struct Step {
  const char* key;
  const char* fallback;
};
constexpr Step kSteps[] = {
    {"welcome_page_tutorial_description", "Play the tutorial battle and learn the turns of a fight."},
    {"welcome_page_how_to_play_description", "Learn how cards, heroes and combos work."},
    {"welcome_page_create_character_description", "Create your first hero and choose a race."},
};
}  // namespace

const std::vector<std::string>& WelcomeWindow::imageUrls() {
  static const std::vector<std::string> urls = {"/data/welcome/welcome1.png", "/data/welcome/welcome2.png",
                                                "/data/welcome/welcome3.png"};
  return urls;
}

std::shared_ptr<WelcomeWindow> WelcomeWindow::create() {
  return make<WelcomeWindow>(onSkin(kSkin, ZOrder::WINDOW));
}

void WelcomeWindow::built() {
  SkinnedWindow<Window>::built();
  SkinParts::label(visual(), "heading", "welcome_page_header_text", "Welcome, traveller!");
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  std::weak_ptr<WelcomeWindow> weak = selfAs<WelcomeWindow>();
  // The index ties together kSteps, imageUrls() and the emblem's frames, so another step needs an
  // entry in each, a new bound here and a new count in stretchWindow(). With a width of 230 and a
  // gap of 20 the steps start at x 0, 250 and 500.
  for (int i = 0; i < 3; ++i) {
    auto step = UiSkins::clip(kStepSkin);
    step->setPosition(i * (kStepWidth + kStepGap), kStepsTop);
    step->setName("welcomeStep" + std::to_string(i + 1));
    if (auto digit = SkinParts::find<TextField>(step, "stepNumber.digit"))
      digit->setText(std::to_string(i + 1));
    SkinParts::label(step, "description", kSteps[i].key, kSteps[i].fallback);
    if (auto emblem = SkinParts::find<MovieClip>(step, "emblem")) emblem->gotoAndStop(i + 1);
    SkinParts::label(step, "go_button.heading", "message_go_button", "Go");
    if (container) container->addChild(step);
    // The whole step is one button: a press anywhere on it, its go button included, goes.
    step->setButtonMode(true);
    keep(step->on(MouseEvent::kClick, [weak, number = i + 1](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->go(number);
    }));
    // Stored before the picture is requested, because showPicture() indexes steps_ and an answer
    // given at once would otherwise find no entry.
    steps_.push_back(step);
    ShellImages::load(imageUrls()[i], [weak, i](std::shared_ptr<BitmapData> image) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->showPicture(i, image);
    });
  }
  stretchWindow();
}

void WelcomeWindow::showPicture(int step, const std::shared_ptr<BitmapData>& image) {
  auto frame = SkinParts::findObject(steps_[step], "picture");
  // Without a usable image or frame the emblem stays; the size test also keeps the divisions below
  // away from zero.
  if (!image || !frame || image->width() <= 0 || image->height() <= 0) return;
  auto picture = Bitmap::create(image->clone(), true);
  // The smaller ratio fits the whole image without distortion: a 400x400 image in a 200x100 frame
  // gets min(0.5, 0.25) = 0.25, becomes 100x100 and is moved 50 to the right to sit centred.
  const double scale = std::min(frame->width() / image->width(), frame->height() / image->height());
  picture->setScaleX(scale);
  picture->setScaleY(scale);
  picture->setPosition(frame->x() + (frame->width() - image->width() * scale) / 2,
                       frame->y() + (frame->height() - image->height() * scale) / 2);
  steps_[step]->addChildAt(picture, steps_[step]->getChildIndex(*frame) + 1);
  // The picture replaces the drawn emblem that stood in for it.
  SkinParts::setPresent(steps_[step], "emblem", false);
}

// Step 3 creates a character only once the tutorial battle of this run has been started; before
// that it leads into the tutorial, as step 1 does.
void WelcomeWindow::go(int stepNumber) {
  if (stepNumber == 2) {
    LobbyPages::open(PageNames::kHelpPage);
    return;
  }
  if (stepNumber == 3 && TutorialGameStarter::tutorialStarted) {
    auto manager = AppManager::managers().get<GameManager>();
    // A missing manager counts as having no hero, so the race choice opens.
    if (manager && !manager->heroList().empty())
      LobbyPages::open(PageNames::kPlayerProfile);
    else
      LobbyPages::open(PageNames::kChooseRace, Params{{"redirectOnHeroCreate", PageNames::kPlayPage}});
    return;
  }
  TutorialGameStarter::create()->start();
}

void WelcomeWindow::stretchWindow() {
  const double width = 3 * kStepWidth + 2 * kStepGap;
  const double room = stageHeight() - 60 - 46 - 16, height = kStepsTop + 330;
  // The scale only shrinks. The row is 730 x 382 units, so a 480x320 stage gives min(1, 198 / 382,
  // 440 / 730), about 0.52, while 800x600 keeps 1.
  const double scale = std::min({1.0, room / height, (stageWidth() - 40) / width});
  if (visual()) {
    visual()->setScaleX(scale);
    visual()->setScaleY(scale);
  }
  setX((stageWidth() - width * scale) / 2);
  setY(60 + std::max(8.0, (room - height * scale) / 2));
  Window::stretchWindow();
}

}  // namespace qv
