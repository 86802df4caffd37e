/*
 * Fills a campaign from its data row and finds its picture by image name. The constructor first
 * binds members and the hook to row keys, then names the texts to translate, and hands the row
 * over last.
 */
#include "game/campaign/Campaign.h"

#include "core/lang/TextSource.h"
#include "game/records/RecordPicture.h"
#include "platform/display/Bitmap.h"

namespace qv {

Campaign::Campaign(const Json& data) {
  field("id", id);
  field("campaign_map_id", campaign_map_id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("complete_description", complete_description);
  field("image", image);
  field("completed", completed);
  field("previous_campaign_completed", previous_campaign_completed);
  field("campaign_instance_id", campaign_instance_id);
  field("valign", valign);
  field("reward_gold", reward_gold);
  // A null code becomes empty text. The previous campaign's name is looked up as the hook runs,
  // and stays empty without a text source or a code.
  hook("previous_campaign_code", [this](const Json& value) {
    previous_campaign_code = value.is_null() ? std::string() : toPlainText(value);
    auto source = TextSource::current();
    previousCampaignName = source && !previous_campaign_code.empty()
                               ? source->text("campaigns", Json::array({previous_campaign_code, 0}))
                               : std::string();
  });
  setMultilang("campaigns", "code", {"name", "description", "complete_description"});
  setData(data, true);
}

std::shared_ptr<Bitmap> Campaign::getBitmap() const {
  return RecordPicture::of(image);
}

}  // namespace qv
