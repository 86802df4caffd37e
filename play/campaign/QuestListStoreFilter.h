#pragma once

#include "core/store/StoreFilter.h"
#include "platform/value/Json.h"

namespace qv {

// Frames the run's quest list with its texts: the epilogue first (a completed campaign only),
// the server's quests as they came, the prologue last. A reply that is no list counts as none.
class QuestListStoreFilter : public StoreFilter {
 public:
  // Rows of text: name, description and textPanel set; an empty epilogue is left out.
  QuestListStoreFilter(Json prelude, Json epilogue)
      : prelude_(std::move(prelude)), epilogue_(std::move(epilogue)) {}

  static Json textRow(const std::string& heading, const std::string& text);

  void apply(Json data, Done done) override;

 private:
  Json prelude_;
  Json epilogue_;
};

}  // namespace qv
