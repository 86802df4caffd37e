#pragma once

#include <functional>
#include <memory>

#include "platform/value/Json.h"

namespace qv {

class DataMapper;

// The signed-in player's record. The core keeps it as a plain record; the game logic registers
// its user record type at start-up, so the core knows no game type. One record lives from the
// first user push to the sign-out and is filled again in place, so every holder sees new values.
class SignedInUser {
 public:
  using Factory = std::function<std::shared_ptr<DataMapper>(const Json& row)>;
  static void registerFactory(Factory factory);

  // A null row signs the user out of this slot.
  void update(const Json& row);
  void clear();
  const std::shared_ptr<DataMapper>& record() const { return record_; }

 private:
  std::shared_ptr<DataMapper> record_;
};

}  // namespace qv
