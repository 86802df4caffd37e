#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"

namespace qv {

class Bitmap;

// A race, with its picture and further pictures (objects with an "image" path).
class Race : public DataMapper {
 public:
  explicit Race(const Json& data = Json::object()) : Race(data, "races") {}

  int id = 0;
  std::string code, name, description, image;
  Json images = Json::array();

  // image, then each entry's image.
  virtual std::vector<std::string> getImageUrls() const;
  // A smoothed bitmap over a copy of each of those pictures that the image library holds.
  virtual std::vector<std::shared_ptr<Bitmap>> getBitmaps() const;

 protected:
  // A subclass names its own translation repository.
  Race(const Json& data, const std::string& repository);
};

}  // namespace qv
