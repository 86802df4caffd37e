/*
 * Checks how the registry builds and drops managers, using small types that write their name to a
 * log when made and "~" with the name when destroyed. A factory is defined with a role,
 * createInStartOrder runs the factories by role, and get or create reach one instance by its type.
 * The order of the log's entries is what shows the order of the work.
 */
#include "core/app/ManagerRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Stand-ins for the managers of the layers above; the registry only knows them by type.
template <int N>
struct Managed {
  // The log is held by reference and written to in the destructor, so it must be declared before
  // the registry that owns the instances.
  explicit Managed(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  ~Managed() { log.push_back("~" + name); }
  std::vector<std::string>& log;
  std::string name;
};

using Role = ManagerRegistry::Role;

TEST(ManagerRegistry, CreatesByRoleOrderAndDestroysInReverse) {
  // Declared outside the block, so the entries written while the registry is destroyed can still
  // be read after it.
  std::vector<std::string> log;
  {
    ManagerRegistry registry;
    // The template parameter gives each call a type of its own, since the registry tells managers
    // apart by type. It can't be deduced, hence the explicit operator() calls below.
    auto define = [&]<int N>(Role role, const char* name) {
      registry.define<Managed<N>>(role, [&log, name] {
        log.push_back(name);
        return std::make_shared<Managed<N>>(log, name);
      });
    };
    define.operator()<1>(Role::TutorialManager, "tips");
    define.operator()<2>(Role::GameManager, "battle");
    define.operator()<3>(Role::GambleManager, "gamble");
    define.operator()<4>(Role::GameLoader, "loader");
    define.operator()<5>(Role::LangManager, "texts");
    registry.createInStartOrder();
    // The definitions ran tips, battle, gamble, loader, so this order comes from the roles. The
    // texts are missing because their role is left to an explicit create.
    EXPECT_EQ(log, (std::vector<std::string>{"battle", "loader", "tips", "gamble"}));
    EXPECT_FALSE(registry.get<Managed<5>>()) << "the language texts wait for their announcement";
    EXPECT_TRUE(registry.create<Managed<5>>());
    log.clear();
  }
  // The texts were created last, by hand, and so go first: the reverse follows actual creation.
  EXPECT_EQ(log, (std::vector<std::string>{"~texts", "~gamble", "~tips", "~loader", "~battle"}));
}

TEST(ManagerRegistry, KeepsAnInstalledInstanceAndLeavesUndefinedTypesEmpty) {
  std::vector<std::string> log;
  ManagerRegistry registry;
  registry.define<Managed<1>>(Role::SoundManager,
                              [&log] { return std::make_shared<Managed<1>>(log, "plain"); });
  registry.set(std::make_shared<Managed<1>>(log, "installed"));
  registry.createInStartOrder();
  EXPECT_EQ(registry.get<Managed<1>>()->name, "installed");
  EXPECT_FALSE(registry.get<Managed<2>>());
  EXPECT_FALSE(registry.create<Managed<2>>()) << "no factory, no instance";
}

TEST(ManagerRegistry, AFactoryReachesTheInstancesMadeBeforeIt) {
  std::vector<std::string> log;
  ManagerRegistry registry;
  // Defined ahead of the manager it looks up. The lookup happens when the factory runs, not when
  // it is defined, so the role order decides whether it finds "battle" or makes an "orphan".
  registry.define<Managed<2>>(Role::GameLoader, [&] {
    auto battle = registry.get<Managed<1>>();
    return std::make_shared<Managed<2>>(log, battle ? "loader of " + battle->name : "orphan");
  });
  registry.define<Managed<1>>(Role::GameManager,
                              [&log] { return std::make_shared<Managed<1>>(log, "battle"); });
  registry.createInStartOrder();
  EXPECT_EQ(registry.get<Managed<2>>()->name, "loader of battle");
}

}  // namespace
}  // namespace qv
