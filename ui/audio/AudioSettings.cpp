/*
 * Builds the window's controls from the present state of the music player and sound manager, and
 * feeds each change straight back to them. Configuring comes first, since it fetches both managers
 * and the skin that the controls and the layout rely on. The first render marks a window as open
 * for the whole program; closing or teardown takes that mark away. OK sends the controls' values
 * to the server and then closes.
 */
#include "ui/audio/AudioSettings.h"

#include <cstdlib>

#include "assets/sound/Player.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/IncrementField.h"
#include "ui/layout/ListLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
// Shared by all instances; a window changes it only together with its own counted_.
bool openedFlag = false;

// Reads leading decimal digits and ignores what follows: "12" gives 12, and empty text gives 0.
int wholeNumber(const std::string& text) {
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
}  // namespace

std::shared_ptr<AudioSettings> AudioSettings::create(const Config& config) {
  return make<AudioSettings>(config);
}

std::shared_ptr<AudioSettings> AudioSettings::open(const Config& config) {
  // Callers must expect null here: it means another window holds the flag.
  if (openedFlag) return nullptr;
  auto window = create(config);
  window->doLayout();
  return window;
}

bool AudioSettings::opened() {
  return openedFlag;
}

void AudioSettings::configure(const Config& config) {
  soundManager_ = config.soundManager ? config.soundManager : AppManager::managers().get<SoundManager>();
  musicPlayer_ = config.musicPlayer ? config.musicPlayer : AppManager::managers().get<Player>();
  skin_ = UiSkins::clip(kSkin);
  // The base class takes the skin as its visual, so the skin is fetched first and put into a copy
  // of the caller's config.
  Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  skin_->gotoAndStop(1);
  if (auto ok = skin_->getChild<SimpleButton>("ok")) {
    ClipUtil::applyButtonLabel(*ok, "message_ok_button", {.text = "OK"});
    // The listener holds the window weakly, and the subscription is kept so that teardown can
    // cancel it.
    okClick_ = ok->on(MouseEvent::kClick, std::weak_ptr<AudioSettings>(selfAs<AudioSettings>()),
                      [](AudioSettings& self, MouseEvent&) { self.save(); });
  }
  if (auto heading = skin_->getChild<TextField>("audioSettingsLabel"))
    ClipUtil::applyTextLabel(*heading, "audio_settings_header", ClipUtil::TextOptions{.bold = true});
  // Needs both managers already set, because the starting values are read from them.
  buildControls();
  alignCenter();
}

void AudioSettings::buildControls() {
  std::weak_ptr<AudioSettings> weak = selfAs<AudioSettings>();
  // Wraps an action as a change listener. The window owns the controls and they own their
  // listeners, so a strong pointer here would form a cycle and keep the window alive. A window
  // that is gone or destroyed ignores the change.
  auto react = [weak](void (*apply)(AudioSettings&)) {
    return [weak, apply](ControlEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) apply(*self);
    };
  };

  CheckField::Config mute;
  mute.label = ClipUtil::languageText("audio_settings_mute_all");
  // Checked only when both are muted: with music muted and effects audible the box starts clear,
  // and checking it then mutes both.
  mute.checked = musicPlayer_ && soundManager_ && musicPlayer_->mute() && soundManager_->mute();
  mute.change = react([](AudioSettings& self) {
    bool on = self.mute_->checked();
    if (self.musicPlayer_) self.musicPlayer_->setMute(on);
    if (self.soundManager_) self.soundManager_->setMute(on);
  });
  mute_ = CheckField::create(mute);

  auto volumeField = [](const char* key, int volume, Control::ChangeListener change) {
    IncrementField::Config config;
    config.min = 0;
    config.max = SoundManager::kMaxVolume;
    config.step = 1;
    config.label = ClipUtil::languageText(key);
    config.value = std::to_string(volume);
    config.change = std::move(change);
    // The skin's own proportions: its plus button stands at the end of its value box.
    config.width = kVolumeFieldWidth;
    return IncrementField::create(config);
  };
  // Without a player the field still appears, showing the default volume, and its changes go
  // nowhere except into the saved settings.
  music_ = volumeField("audio_settings_music", musicPlayer_ ? musicPlayer_->volume() : Player::kDefaultVolume,
                       react([](AudioSettings& self) {
                         if (self.musicPlayer_)
                           self.musicPlayer_->setVolume(wholeNumber(self.music_->value()));
                       }));
  sounds_ = volumeField("audio_settings_sounds",
                        soundManager_ ? soundManager_->volume() : SoundManager::kDefaultVolume,
                        react([](AudioSettings& self) {
                          if (self.soundManager_)
                            self.soundManager_->setVolume(wholeNumber(self.sounds_->value()));
                        }));

  CheckField::Config notifications;
  notifications.label = ClipUtil::languageText("audio_settings_mute_notifications");
  notifications.checked = soundManager_ && soundManager_->muteNotifications();
  notifications.change = react([](AudioSettings& self) {
    if (self.soundManager_) self.soundManager_->setMuteNotifications(self.muteNotfications_->checked());
  });
  muteNotfications_ = CheckField::create(notifications);

  ListLayout::Config list;
  list.marginInside = 10;
  list.middle = true;
  list.items = {mute_, music_, sounds_, muteNotfications_};
  setItem(ListLayout::create(list));
}

void AudioSettings::doSize() {
  if (item() && skin_)
    if (auto region = skin_->getChildByName("region")) {
      item()->stretchOverRegion(region);
      // Moves the left edge in while keeping the right edge: a region at x 20 with width 300 gives
      // x 80 and width 240, both ending at 320.
      item()->stretch(region->x() + kControlsInset, region->y(), region->width() - kControlsInset,
                      region->height());
    }
  ModalWindow::doSize();
}

void AudioSettings::render() {
  if (destroyed()) return;
  // Render can run repeatedly; only the first one claims the flag.
  if (!counted_) {
    counted_ = true;
    openedFlag = true;
  }
  if (item() && skin_) item()->renderTo(skin_);
  ModalWindow::render();
}

void AudioSettings::save() {
  // A second click on OK after closing sends nothing.
  if (closed() || destroyed()) return;
  // Holds the window alive until this method returns, even if closing drops the last other
  // reference.
  auto keep = selfAs<AudioSettings>();
  UiContext::current().playClickSound();
  // The values are read before close(), as teardown releases the controls. Volumes go out as the
  // fields' values, switches as 1 or 0.
  Rpc::execute({.procedure = kSaveProcedure,
                .params = {{"music", music_->value()},
                           {"sounds", sounds_->value()},
                           {"muteNotfications", muteNotfications_->checked() ? 1 : 0},
                           {"mute", mute_->checked() ? 1 : 0}}});
  close();
}

void AudioSettings::close(Callback onClose) {
  // The exchange gives the flag up once, so a later teardown, or a window that never rendered,
  // cannot clear it for another window.
  if (std::exchange(counted_, false)) openedFlag = false;
  ModalWindow::close(std::move(onClose));
}

void AudioSettings::teardown() {
  okClick_.cancel();
  // Covers a window destroyed without having been closed.
  if (std::exchange(counted_, false)) openedFlag = false;
  soundManager_.reset();
  musicPlayer_.reset();
  mute_.reset();
  music_.reset();
  sounds_.reset();
  muteNotfications_.reset();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
