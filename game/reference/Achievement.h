#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"

namespace qv {

class Bitmap;

// An achievement; game_services_id is its id in the platform's game service.
class Achievement : public DataMapper {
 public:
  explicit Achievement(const Json& data = Json::object());

  int id = 0;
  std::string code, name, description, game_services_id, image;

  // A smoothed bitmap over a copy of the picture; null while the library does not hold it.
  std::shared_ptr<Bitmap> getAchievementImage() const;
};

}  // namespace qv
