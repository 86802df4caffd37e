#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// The battle's environment pictures as the server listed them ({type, image} entries), with the
// three the table reads picked out; a later entry of the same type wins. Other types are kept in
// the list (and preloaded) but land in no field: a server string never names a member.
class EnvironmentData {
 public:
  explicit EnvironmentData(const Json& config = Json::object());

  const Json& images() const { return images_; }
  void setImages(const Json& images);

  std::string background;
  std::string table_texture;
  std::string table_texture_side;

 private:
  Json images_ = Json::array();
};

}  // namespace qv
