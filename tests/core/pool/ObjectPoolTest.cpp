/*
 * Checks how a pool hands out, takes back and ends its objects. The factory numbers each object it
 * makes and the object logs the calls it gets from the pool, so ids show whether an object was
 * reused and logs show what the pool did to it.
 */
#include "core/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct Slot : QrvPoolable {
  explicit Slot(int id) : id(id) {}
  int id;
  std::vector<std::string> log;
  void createPoolObject(const Params&) override { log.push_back("create"); }
  void setupPoolObject(const Params& config) override { log.push_back("setup:" + config.getString("tag")); }
  void freePoolObject() override { log.push_back("free"); }
  void destroy() override { log.push_back("destroy"); }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  int made = 0;
  ObjectPool<Slot> pool{[this](const Params&) { return std::make_shared<Slot>(++made); }};
};

TEST_F(ObjectPoolTest, ReusesTheOldestFreeObjectBeforeMakingNewOnes) {
  auto a = pool.getItem(), b = pool.getItem(), c = pool.getItem();
  EXPECT_EQ(made, 3);
  EXPECT_EQ(a->objectPool(), &pool);
  // Freed as b, then a, and handed out in the same order. The next request finds no free object
  // and makes number 4.
  pool.freeItem(b);
  pool.freeItem(a);
  EXPECT_EQ(pool.busyLength(), 1u);
  EXPECT_EQ(pool.freeLength(), 2u);
  EXPECT_EQ(pool.getItem({{"tag", "x"}}), b);
  EXPECT_EQ(pool.getItem(), a);
  EXPECT_EQ(pool.getItem()->id, 4);
  // The first getItem logs only create; setup runs when a freed object is handed out again, with
  // the params of that request.
  EXPECT_EQ(b->log, (std::vector<std::string>{"create", "free", "setup:x"}));
}

TEST_F(ObjectPoolTest, FreeingTwiceFreesOnce) {
  auto a = pool.getItem();
  pool.freeItem(a);
  pool.freeItem(a);
  EXPECT_EQ(a->log, (std::vector<std::string>{"create", "free"}));
  EXPECT_EQ(pool.freeLength(), 1u);
}

TEST_F(ObjectPoolTest, RefusesObjectsItDidNotMake) {
  auto foreign = std::make_shared<Slot>(99);
  // Ownership is checked before anything else happens, so the foreign object gets no free call.
  EXPECT_FALSE(pool.freeItem(foreign));
  EXPECT_TRUE(foreign->log.empty());
  EXPECT_EQ(pool.freeLength(), 0u);
  EXPECT_EQ(made, 0);
}

TEST_F(ObjectPoolTest, CallReachesBusyAndFreeObjectsAndDestroyEndsThemAll) {
  auto a = pool.getItem(), b = pool.getItem();
  pool.freeItem(a);
  std::vector<int> reached;
  pool.call([&](Slot& slot) { reached.push_back(slot.id); });
  EXPECT_EQ(reached, (std::vector<int>{1, 2}));
  pool.freeAll();
  EXPECT_EQ(pool.freeLength(), 2u);
  pool.destroy();
  EXPECT_EQ(a->log.back(), "destroy");
  EXPECT_EQ(b->log.back(), "destroy");
  // The link back to the pool is cleared, so an object held past this point doesn't point at a
  // pool that has ended.
  EXPECT_EQ(a->objectPool(), nullptr);
  EXPECT_EQ(pool.freeLength(), 0u);
}

}  // namespace
}  // namespace qv
