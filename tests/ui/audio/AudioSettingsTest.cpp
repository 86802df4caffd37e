/*
 * Drives the audio settings window through its own controls and watches the sound manager and
 * music player behind it. openWith builds both with given settings, opens the window over them and
 * lets 500 ms of virtual time pass. Clicks then have to show in the controls and in the two
 * objects at once, without waiting for OK. Because a second window is refused while one is open, a
 * test must close or destroy its window before it opens the next.
 */
#include "ui/audio/AudioSettings.h"

#include <gtest/gtest.h>

#include "assets/sound/Player.h"
#include "assets/sound/SoundManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/UiTestFixture.h"
#include "ui/audio/AudioTestTexts.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/IncrementField.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// Dispatches the click on the target itself, so neither layout nor hit testing decides who
// receives it.
void click(const std::shared_ptr<DisplayObject>& target) {
  MouseEvent event(MouseEvent::kClick, true);
  target->dispatchEvent(event);
}

class AudioSettingsTest : public test::UiTest {
 protected:
  AudioSettingsTest() {
    context().setStage(800, 480);
    context().setTextSource(std::make_shared<test::AudioTestTexts>());
    SoundManager::resetForTesting();
  }
  // A test may have destroyed its window already or failed before opening one, so both cases are
  // checked first.
  ~AudioSettingsTest() override {
    if (window && !window->destroyed()) window->destroy();
    SoundManager::resetForTesting();
  }
  // Music and effects at the given settings, and the window over them.
  void openWith(int musicVolume, int soundVolume, bool musicMuted = false, bool soundsMuted = false,
                bool notificationsMuted = false) {
    // The fetch is answered at once with an empty object, so these tests need no server.
    sounds =
        SoundManager::create({.fetchPlaylist = [](const std::string&, auto done) { done(Json::object()); }});
    sounds->setup(soundVolume, notificationsMuted, soundsMuted);
    // The lambda holds its own reference to the manager made here. Reading the member instead
    // would make an older player follow whatever manager a later openWith stores.
    music = Player::create({.library = [library = sounds] { return library; }});
    music->setup(musicVolume, musicMuted);
    window = AudioSettings::open({.soundManager = sounds, .musicPlayer = music});
    ASSERT_TRUE(window);
    advanceMs(500);
  }
  static std::string labelOf(const std::shared_ptr<IncrementField>& field) {
    return field->valueText()->text();
  }

  std::shared_ptr<SoundManager> sounds;
  std::shared_ptr<Player> music;
  std::shared_ptr<AudioSettings> window;
};

TEST_F(AudioSettingsTest, OpensWithTheCurrentSettingsInOrder) {
  openWith(5, 3, false, false, true);
  EXPECT_EQ(window->music()->value(), "5");
  EXPECT_EQ(window->sounds()->value(), "3");
  EXPECT_EQ(labelOf(window->music()), "Music: 5");
  EXPECT_EQ(labelOf(window->sounds()), "Sounds: 3");
  EXPECT_TRUE(window->muteNotifications()->checked());
  EXPECT_FALSE(window->muteAll()->checked());
  EXPECT_EQ(window->skin()->getChild<TextField>("audioSettingsLabel")->text(), "Sound and music");
  // From top to bottom the order is mute all, music, sounds, mute notifications.
  EXPECT_LT(window->muteAll()->y(), window->music()->y());
  EXPECT_LT(window->music()->y(), window->sounds()->y());
  EXPECT_LT(window->sounds()->y(), window->muteNotifications()->y());
  EXPECT_EQ(WindowManager::topModalWindow(), window);
  // The stage is 800 wide, so the window's middle belongs at 400, give or take a pixel for
  // rounding.
  EXPECT_NEAR(window->x() + window->width() / 2, 400, 1);
}

TEST_F(AudioSettingsTest, MuteAllIsTickedOnlyWhenBothWereMuted) {
  struct Case {
    bool music, sounds, ticked;
  };
  // With one of the two muted the box stays clear, since a tick would claim that everything is
  // silent.
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    openWith(5, 5, c.music, c.sounds);
    EXPECT_EQ(window->muteAll()->checked(), c.ticked);
    // Without this the next pass would get no window from open and stop at the assertion in
    // openWith.
    window->destroy();
  }
}

TEST_F(AudioSettingsTest, ChangesTakeEffectAtOnceWithinTheRange) {
  // Starts at both ends of the range, 0 and 10, so the first click on each control pushes against
  // its limit and must change nothing. The next click goes the other way and moves by one, to 1
  // and to 9.
  openWith(0, 10);
  click(window->music()->decrementButton());
  EXPECT_EQ(window->music()->value(), "0");
  click(window->music()->incrementButton());
  EXPECT_EQ(music->volume(), 1);
  click(window->sounds()->incrementButton());
  EXPECT_EQ(window->sounds()->value(), "10");
  click(window->sounds()->decrementButton());
  EXPECT_EQ(sounds->volume(), 9);
  click(window->muteNotifications()->sensor());
  EXPECT_TRUE(sounds->muteNotifications());
  click(window->muteAll()->sensor());
  EXPECT_TRUE(music->mute());
  EXPECT_TRUE(sounds->mute());
  // Muting brings the effective volume to 0.
  EXPECT_EQ(music->sysVolume(), 0);
  click(window->muteAll()->sensor());
  EXPECT_FALSE(music->mute());
  EXPECT_FALSE(sounds->mute());
}

TEST_F(AudioSettingsTest, OnlyOneOpensAtATime) {
  openWith(5, 5);
  EXPECT_TRUE(AudioSettings::opened());
  EXPECT_FALSE(AudioSettings::open({.soundManager = sounds, .musicPlayer = music}));
  window->goBack();  // the back key leaves it open
  EXPECT_FALSE(window->closed());
  // Closing has two stages: opened() answers false right after the click, while the window's
  // destruction is checked once 500 ms have passed for the closing to finish.
  click(window->skin()->getChild<SimpleButton>("ok"));
  EXPECT_FALSE(AudioSettings::opened());
  advanceMs(500);
  EXPECT_TRUE(window->destroyed());
  auto again = AudioSettings::open({.soundManager = sounds, .musicPlayer = music});
  EXPECT_TRUE(again);
  again->destroy();
  EXPECT_FALSE(AudioSettings::opened());
}

}  // namespace
}  // namespace qv
