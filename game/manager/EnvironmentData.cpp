/*
 * Keeps a list of picture entries whole and copies the images of three known types into named
 * fields, passing over entries without a text image.
 */
#include "game/manager/EnvironmentData.h"

namespace qv {

EnvironmentData::EnvironmentData(const Json& config) {
  if (config.is_object() && config.contains("images")) setImages(config["images"]);
}

void EnvironmentData::setImages(const Json& images) {
  // Anything but an array is kept as an empty list, so the loop below visits nothing and the
  // fields stay as they were.
  images_ = images.is_array() ? images : Json::array();
  for (const auto& entry : images_) {
    if (!entry.is_object() || !entry.contains("image") || !entry["image"].is_string()) continue;
    // A type that is not a text names no field (the entry is still preloaded).
    const Json& kind = entry.contains("type") ? entry["type"] : Json();
    const std::string type = kind.is_string() ? kind.get<std::string>() : std::string();
    const std::string image = entry["image"].get<std::string>();
    if (type == "background")
      background = image;
    else if (type == "table_texture")
      table_texture = image;
    else if (type == "table_texture_side")
      table_texture_side = image;
  }
}

}  // namespace qv
