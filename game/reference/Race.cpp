/*
 * Loads a race, or a subclass with its own translation repository, from JSON, and collects its
 * picture paths and bitmaps.
 */
#include "game/reference/Race.h"

#include "game/records/RecordPicture.h"
#include "platform/display/Bitmap.h"

namespace qv {

Race::Race(const Json& data, const std::string& repository) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("image", image);
  field("images", images);
  setMultilang(repository, "code", {"name", "description"});
  setData(data, true);
}

std::vector<std::string> Race::getImageUrls() const {
  // The main image comes first even when its path is empty.
  std::vector<std::string> urls{image};
  if (images.is_array())
    for (const auto& entry : images)
      if (entry.is_object() && entry.contains("image")) urls.push_back(toPlainText(entry["image"]));
  return urls;
}

std::vector<std::shared_ptr<Bitmap>> Race::getBitmaps() const {
  std::vector<std::shared_ptr<Bitmap>> bitmaps;
  // Pictures that cannot be had are skipped, so the list may be shorter than getImageUrls() and
  // its indexes need not match.
  for (const auto& url : getImageUrls())
    if (auto picture = RecordPicture::of(url)) bitmaps.push_back(picture);
  return bitmaps;
}

}  // namespace qv
