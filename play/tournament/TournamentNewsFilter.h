#pragma once

#include "core/store/StoreFilter.h"

namespace qv {

// The tournament page's news: a reply with rows passes as it is; an empty one (or one that is no
// list) becomes the single row of the "no news" texts.
class TournamentNewsFilter : public StoreFilter {
 public:
  void apply(Json data, Done done) override;
};

}  // namespace qv
