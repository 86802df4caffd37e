/*
 * Passes play and stop requests to the pair of functions installed last, and drops a request whose
 * function is empty.
 */
#include "shell/sections/SectionMusic.h"

namespace qv {

namespace {
struct Calls {
  SectionMusic::Play play;
  SectionMusic::Stop stop;
};
Calls& calls() {
  static Calls installed;
  return installed;
}
}  // namespace

void SectionMusic::install(Play play, Stop stop) {
  calls() = {std::move(play), std::move(stop)};
}

void SectionMusic::play(const std::string& playlist) {
  if (calls().play) calls().play(playlist);
}

void SectionMusic::stop() {
  if (calls().stop) calls().stop();
}

}  // namespace qv
