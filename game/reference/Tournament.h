#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// A tournament: whether the player joined and with which hero, its start and finish (seconds
// since 1970, UTC) and whether it runs; valign "center" centres its picture vertically.
class Tournament : public DataMapper {
 public:
  explicit Tournament(const Json& data = Json::object());

  int id = 0;
  std::string image, name, valign;
  bool joined = false;
  int hero_id = 0;
  std::string finish_date, started_on;
  double startTime = 0, finishTime = 0;
  bool running = false;

  bool started() const { return running || !started_on.empty(); }
};

}  // namespace qv
