/*
 * Checks that a store reports data as ready only once its filter has answered, and that a late
 * answer does no damage. HoldingFilter parks the data and the callback, so a test chooses when the
 * answer comes. Recorder subscribes to three store events and keeps their order and last data. A
 * test therefore builds the Recorder before it calls load or setData.
 */
#include "core/store/Store.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// Holds each data set until release() is called, like a filter that loads images first.
class HoldingFilter : public StoreFilter {
 public:
  void apply(Json data, Done done) override {
    held = std::move(data);
    pending = std::move(done);
  }
  // The callback leaves pending before it runs, so an apply started from inside it can park a new
  // one. Two held items are answered as ["filtered", 2].
  void release() {
    auto done = std::move(pending);
    if (done) done(Json::array({"filtered", held.size()}));
  }
  Json held;
  Done pending;
};

struct Recorder {
  std::vector<std::string> types;
  Json lastData;
  Subscription a, b, c;
  explicit Recorder(Store& store) {
    // The handlers capture this, so a Recorder must not be copied or moved while they are
    // registered.
    auto record = [this](StoreEvent& e) {
      types.push_back(e.type());
      lastData = e.data;
    };
    a = store.on(StoreEvent::ON_LOAD, record);
    b = store.on(StoreEvent::ON_DATA_RECEIVE, record);
    c = store.on(StoreEvent::ON_DATA_ERROR, record);
  }
};

TEST(Store, DataGivenAtConstructionIsReady) {
  Store list({.data = Json::array({1, 2, 3})});
  EXPECT_TRUE(list.dataReady());
  EXPECT_EQ(list.length(), 3);
  Store object({.data = {{"a", 1}}});
  EXPECT_EQ(object.length(), -1);
  Store empty;
  EXPECT_FALSE(empty.dataReady());
  Store emptyList({.data = Json::array()});
  EXPECT_TRUE(emptyList.dataReady()) << "an empty list counts as ready";
}

TEST(Store, SetDataPassesTheFilterBeforeItIsAnnounced) {
  auto filter = std::make_shared<HoldingFilter>();
  Store store({.filter = filter});
  Recorder recorder(store);
  store.load();
  store.setData(Json::array({"x", "y"}));
  EXPECT_EQ(recorder.types, std::vector<std::string>{"onLoad"});
  EXPECT_FALSE(store.dataReady());
  filter->release();
  EXPECT_EQ(recorder.types.back(), "onDataReceive");
  EXPECT_EQ(store.getData(), Json::array({"filtered", 2}));
  EXPECT_EQ(recorder.lastData, store.getData());
}

TEST(Store, FilterAnsweringAfterTheStoreIsGoneIsHarmless) {
  auto filter = std::make_shared<HoldingFilter>();
  {
    // The block ends the store's life while the filter still holds its callback; release then
    // calls it with no store left.
    Store store({.filter = filter});
    store.setData(Json::array());
  }
  filter->release();
  auto other = std::make_shared<HoldingFilter>();
  Store destroyed({.filter = other});
  destroyed.setData(Json::array({1}));
  destroyed.destroy();
  other->release();
  EXPECT_FALSE(destroyed.dataReady());
}

TEST(Store, EventTextFormNamesItsClass) {
  StoreEvent event(StoreEvent::ON_DATA_ERROR, {{"errors", Json::array({"e"})}});
  EXPECT_NE(event.toString().find("StoreEvent"), std::string::npos);
  // The second constructor argument fills params and leaves data null.
  EXPECT_TRUE(event.data.is_null());
  auto copy = event.clone();
  EXPECT_EQ(static_cast<StoreEvent&>(*copy).params, event.params);
}

}  // namespace
}  // namespace qv
