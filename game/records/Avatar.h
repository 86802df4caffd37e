#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"
#include "platform/lifetime/FreedMemory.h"

namespace qv {

class Bitmap;
class BitmapData;
class ImageLibrary;

// One picture layer of an avatar: its image, the offset of its top-left corner and its depth.
struct AvatarLayer {
  int id = 0;
  std::string image;
  int x = 0, y = 0, z = 0;
  static AvatarLayer fromJson(const Json& row);
};

// The layered picture of a hero or an enemy: layers stacked by depth on an opaque white canvas,
// optionally mirrored, and the face cut out of it as a close-up shown at 105 x 105.
class Avatar : public DataMapper {
 public:
  static constexpr int CLOSE_UP_WIDTH = 105;
  static constexpr int CLOSE_UP_HEIGHT = 105;

  explicit Avatar(const Json& data = Json::object());
  ~Avatar() override;

  int characterId = 0;
  int width = 400, height = 400;
  int closeX = 0, closeY = 0;
  int closeW = CLOSE_UP_WIDTH, closeH = CLOSE_UP_HEIGHT;
  std::string code;    // the character's code, such as "male_orc_warrior"
  std::string valign;  // "center" centres the picture vertically in a tile

  void setData(const Json& data, bool silent = false) override;
  // The character id, and the layers replaced by the object's "images".
  void update(const Json& data);
  void addImages(const std::vector<AvatarLayer>& layers);
  void removeImages(const std::vector<AvatarLayer>& layers);
  void removeAllImages();
  bool flip() const { return flip_; }
  void setFlip(bool flip);

  const std::vector<AvatarLayer>& layers() const { return layers_; }
  bool hasImages() const { return !layers_.empty(); }
  // The layers' image paths in depth order, for preloading.
  std::vector<std::string> getImageUrls() const;

  // The composed picture, owned by the avatar; null without layers. Layers whose image the
  // library does not hold are left out. Kept until freed memory goes back to the system (a screen
  // change): the heroes outlive the screens that show them, and each picture is 400 x 400.
  std::shared_ptr<BitmapData> getBitmapData();
  // A new bitmap over a copy of the picture; null without layers.
  std::shared_ptr<Bitmap> getBitmap();
  // The face rectangle, shown at 105 x 105; null without layers.
  std::shared_ptr<Bitmap> getCloseupBitmap();
  // The left edge of the face rectangle in the picture as composed (it follows the mirroring).
  int closeupLeft() const { return flip_ ? width - closeX - closeW : closeX; }

  // A picture for a tile of the given size: the composed one scaled to fit, or, while the avatar
  // has no layer, a drawn portrait in the colours of the race its code names.
  std::shared_ptr<BitmapData> bitmap(int tileWidth = 160, int tileHeight = 200);

  // Where the layers' pictures come from; the application's image library unless set.
  void setImageLibrary(std::shared_ptr<ImageLibrary> library) { library_ = std::move(library); }
  void destroy() override;

 private:
  std::shared_ptr<ImageLibrary> library() const;
  void sortLayers();
  void markDirty();

  std::vector<AvatarLayer> layers_;
  std::map<int, AvatarLayer> byId_;
  std::shared_ptr<BitmapData> picture_;
  std::shared_ptr<ImageLibrary> library_;
  bool flip_ = false;
  bool dirty_ = true;
  FreedMemory::Releaser pictureReleaser_{[this] { picture_.reset(); }};
};

}  // namespace qv
