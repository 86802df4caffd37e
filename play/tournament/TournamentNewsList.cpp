#include "play/tournament/TournamentNewsList.h"

#include "core/store/RpcStore.h"
#include "ui/content/TextPanel.h"
#include "ui/data/ListPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

std::shared_ptr<Component> TournamentNewsList::create(std::shared_ptr<StoreFilter> filter) {
  RpcStore::Config store;
  store.action = "play.tournament:getNews";
  store.params = Json::object();
  store.filter = std::move(filter);
  ListPanel::Config list;
  list.store = std::make_shared<RpcStore>(store);
  list.marginInside = 10;
  list.items.itemConstructor = [](const Params& config) -> std::shared_ptr<Component> {
    TextPanel::Config text;
    text.data = config.toJson();
    text.propertyMap = TextPanel::PropertyMap{.header = "header", .content = "description"};
    return TextPanel::create(text);
  };
  ScrollableLayout::Config scroll;
  scroll.item = ListPanel::create(list);
  return ScrollableLayout::create(scroll);
}

}  // namespace qv
