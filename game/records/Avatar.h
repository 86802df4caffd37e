#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"

namespace qv {

class BitmapData;

// The picture of a hero. Until the layered avatar is built from its image layers, the picture is
// a drawn portrait in the colours of the race named by the character code.
class Avatar : public DataMapper {
 public:
  explicit Avatar(const Json& data = Json::object());

  // The server's character code, such as "male_orc_warrior".
  std::string code;
  // "center" centres the picture vertically in a tile; anything else keeps it at the top.
  std::string valign;

  // A new picture of the avatar (width x height in logical units).
  std::shared_ptr<BitmapData> bitmap(int width = 160, int height = 200) const;
};

}  // namespace qv
