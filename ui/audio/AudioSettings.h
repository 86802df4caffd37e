#pragma once

#include <memory>

#include "ui/window/ModalWindow.h"

namespace qv {

class CheckField;
class IncrementField;
class ListLayout;
class MovieClip;
class Player;
class SoundManager;

// The small modal window of the music and effect volumes and the two mute switches. Every change
// takes effect at once on the music player and the sound library; OK stores the settings on the
// server ("sound.saveSoundSettings") and closes. At most one is open (see open()).
// Skin: `ok`, `audioSettingsLabel` (the heading) and `region` (where the controls go).
class AudioSettings : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::shared_ptr<SoundManager> soundManager;  // default: the application's
    std::shared_ptr<Player> musicPlayer;         // default: the application's
  };

  static constexpr const char* kSkin = "AudioSettings";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"audioSettingsLabel", "ok", "region"};
  static constexpr const char* kSaveProcedure = "sound.saveSoundSettings";
  static constexpr double kVolumeFieldWidth = 230;
  static constexpr double kControlsInset = 60;  // from the region's left edge

  static std::shared_ptr<AudioSettings> create(const Config& config);
  // Builds and shows one unless one is open already (then none).
  static std::shared_ptr<AudioSettings> open(const Config& config = {});
  // From a window's render until its close.
  static bool opened();

  void render() override;
  void close(Callback onClose = {}) override;
  void doSize() override;

  const std::shared_ptr<CheckField>& muteAll() const { return mute_; }
  const std::shared_ptr<IncrementField>& music() const { return music_; }
  const std::shared_ptr<IncrementField>& sounds() const { return sounds_; }
  const std::shared_ptr<CheckField>& muteNotifications() const { return muteNotfications_; }
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }

 protected:
  AudioSettings() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void buildControls();
  void save();

  std::shared_ptr<SoundManager> soundManager_;
  std::shared_ptr<Player> musicPlayer_;
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<CheckField> mute_;
  std::shared_ptr<IncrementField> music_;
  std::shared_ptr<IncrementField> sounds_;
  std::shared_ptr<CheckField> muteNotfications_;
  bool counted_ = false;  // this window holds `opened`
  Subscription okClick_;
};

}  // namespace qv
