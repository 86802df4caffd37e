#pragma once

#include <memory>
#include <vector>

#include "game/records/Avatar.h"
#include "ui/content/ImagePanel.h"

namespace qv {

class Bitmap;
class SmallPreloader;
class Tween;

// The hero editor's preview: a layered picture composed from image layers (sorted by depth,
// optionally mirrored) filling its parent's box. Each new composition cross-fades over the one
// shown; while layer pictures load, a small indicator turns in the middle and the running load's
// end composes the picture. Layers given before the first render wait for it.
class AvatarButton : public ImagePanel {
 public:
  struct Config : ImagePanel::Config {
    bool preloading = false;  // show the loading indicator from the first render
  };
  static constexpr double kFadeSeconds = 1;

  static std::shared_ptr<AvatarButton> create(const Config& config);
  ~AvatarButton() override;

  // The composition's canvas size.
  void setSize(int width, int height);
  // Nothing for no layers; held back before the first render, else the same as applyImages.
  void addImages(const std::vector<AvatarLayer>& layers);
  // Takes the old layers out, then adds the new ones and loads their pictures before composing.
  void applyImages(const std::vector<AvatarLayer>& layers, const std::vector<AvatarLayer>& old = {});
  void applyFilp(bool flip);
  void removeAllImages();

  const Avatar& avatar() const { return *avatar_; }
  bool loading() const { return pendingLoads_ > 0; }
  bool indicatorShown() const;
  // The composed picture on show, null before the first composition or without layers.
  const std::shared_ptr<Bitmap>& picture() const { return picture_; }
  int compositions() const { return compositions_; }

  void render() override;
  void doSize() override;

 protected:
  AvatarButton() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void recompose();
  void placePicture();
  void showIndicator();
  void hideIndicator();
  void fadeOut(std::shared_ptr<Bitmap> picture);

  std::shared_ptr<Avatar> avatar_ = std::make_shared<Avatar>();
  std::vector<AvatarLayer> heldBack_;
  std::shared_ptr<Bitmap> picture_;
  std::vector<std::shared_ptr<Tween>> fades_;
  std::shared_ptr<SmallPreloader> indicator_;
  int pendingLoads_ = 0;
  int compositions_ = 0;
  bool preloading_ = false;
  bool firstRendered_ = false;
};

}  // namespace qv
