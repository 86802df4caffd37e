/*
 * Frames a reply with copies of the stored rows, so the same filter can serve repeated replies:
 * quests A, B become epilogue, A, B, prologue.
 */
#include "play/campaign/QuestListStoreFilter.h"

namespace qv {

Json QuestListStoreFilter::textRow(const std::string& heading, const std::string& text) {
  return {{"name", heading}, {"description", text}, {"textPanel", true}};
}

void QuestListStoreFilter::apply(Json data, Done done) {
  Json list = data.is_array() ? std::move(data) : Json::array();
  if (prelude_.is_object()) list.push_back(prelude_);
  if (epilogue_.is_object()) list.insert(list.begin(), epilogue_);
  if (done) done(std::move(list));
}

}  // namespace qv
