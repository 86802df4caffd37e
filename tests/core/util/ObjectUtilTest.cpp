/*
 * Checks the helpers that merge, group, index and translate JSON lists, mostly with rows that lack
 * a field or repeat an id, since those decide what the result looks like.
 */
#include "core/util/ObjectUtil.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ObjectUtil, ExtendCopiesObjectsAndListsAndSkipsOthers) {
  Json target = {{"a", 1}};
  Json first = {{"a", 2}, {"b", 3}};
  Json list = Json::array({"x"});
  Json text = "ignored";
  // Sources apply in order and later values win, so a ends as 2. The null pointer and the text add
  // nothing, and the list's item goes in under its index as the key "0".
  ObjectUtil::extend(target, {&first, nullptr, &text, &list});
  EXPECT_EQ(target, (Json{{"a", 2}, {"b", 3}, {"0", "x"}}));
}

TEST(ObjectUtil, GroupKeepsOrderWithinGroups) {
  Json list = Json::parse(R"([{"id":1,"n":"a"},{"id":2,"n":"b"},{"id":1,"n":"c"}])");
  Json groups = ObjectUtil::group(list);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0][0]["n"], "a");
  EXPECT_EQ(groups[0][1]["n"], "c");
  EXPECT_EQ(groups[1][0]["n"], "b");
}

TEST(ObjectUtil, MapProperty) {
  EXPECT_EQ(ObjectUtil::mapProperty(nullptr, "uid"), Json::array());
  // The number 5 comes back as the text "5", and a row without the property leaves a null, so
  // positions still match the input.
  EXPECT_EQ(ObjectUtil::mapProperty(Json::parse(R"([{"uid":5},{}])"), "uid"), Json::parse(R"(["5",null])"));
}

TEST(ObjectUtil, MakeObject) {
  Json list = Json::parse(R"([{"id":1,"n":"a"},{"id":1,"n":"b"},{"n":"c"},{"id":null,"n":"d"}])");
  // Both first rows have id 1 and the later one wins. skipNulls drops the rows whose id is missing
  // or null.
  EXPECT_EQ(ObjectUtil::makeObject(list, "id", "n", {.skipNulls = true}), (Json{{"1", "b"}}));
  EXPECT_EQ(ObjectUtil::makeObject(list, "id", "", {.skipNulls = true})["1"], list[1]);
  auto upper = [](const Json& item) { return Json(item["n"].get<std::string>() + "!"); };
  EXPECT_EQ(ObjectUtil::makeObject(list, "id", ObjectUtil::ValueChoice(upper), {.skipNulls = true})["1"],
            "b!");
}

TEST(ObjectUtil, TranslateListUsesTheIdAndPosition) {
  Json list = Json::parse(R"([{"code":"fire","name":"Fire","desc":"Burns"},{"code":"ice"}])");
  // The path is the row's code followed by the field's position in the field list, so 1 means
  // desc. An empty answer keeps the row's own text, as with Fire; a field the row lacks becomes
  // empty text.
  auto lookup = [](const std::string& repo, const Json& path) -> std::string {
    if (repo == "cards" && path == Json::array({"fire", 1})) return "Brûle";
    return "";
  };
  ObjectUtil::translateList(list, "cards", "code", {"name", "desc"}, lookup);
  EXPECT_EQ(list[0]["name"], "Fire");
  EXPECT_EQ(list[0]["desc"], "Brûle");
  EXPECT_EQ(list[1]["name"], "");
  EXPECT_EQ(list[1]["desc"], "");
  Json none = nullptr;
  EXPECT_EQ(ObjectUtil::translateList(none, "cards", "code", {"name"}, lookup), Json::array());
}

TEST(ObjectUtil, MakeArray) {
  EXPECT_EQ(ObjectUtil::makeArray(Json{{"a", 1}, {"b", 2}}).size(), 2u);
}

}  // namespace
}  // namespace qv
