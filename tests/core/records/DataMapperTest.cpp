/*
 * Checks how records fill typed members from JSON and how vectors build objects from JSON rows. A
 * record first declares which key goes to which member, then setData converts the values, runs the
 * hooks, puts translated texts in place and fires its event. Keys without a member can still be
 * read through params(). The declarations must come before setData, which is why the sample
 * classes call it last in their constructors.
 */
#include "core/records/DataMapper.h"

#include <gtest/gtest.h>

#include "core/records/ObjectVector.h"

namespace qv {
namespace {

// Texts by repository and [code, position] path, for translation tests.
class FakeTexts : public TextSource {
 public:
  Json table = Json::object();
  // A list entry is read by position and a single string serves every position: ["q1", 1] gives
  // "Desc", while ["q2", 1] gives "Same for all". An unknown code or a position past the end gives
  // an empty text, which the record takes as no translation.
  std::string text(const std::string& key, const Json& selector) const override {
    if (!table.contains(key) || !selector.is_array() || selector.size() != 2) return "";
    const Json& entry = table[key].value(toPlainText(selector[0]), Json());
    if (entry.is_string()) return entry.get<std::string>();
    std::size_t position = selector[1].get<std::size_t>();
    return entry.is_array() && position < entry.size() ? entry[position].get<std::string>() : "";
  }
};

class Sample : public DataMapper {
 public:
  explicit Sample(const Json& data = nullptr, const Config& config = {}) : DataMapper(config) {
    field("random", random);
    field("level", level);
    field("ratio", ratio);
    field("name", name);
    field("extra", extra);
    // A value that is not a list sets -1, which keeps it apart from an empty list with 0.
    hook("tags",
         [this](const Json& value) { tagCount = value.is_array() ? static_cast<int>(value.size()) : -1; });
    // Names the members that toJSON() writes; the other declared ones are read but not written.
    setProps({"level", "name"});
    if (!data.is_null()) setData(data);
  }
  bool random = false;
  int level = 0;
  double ratio = 0;
  std::string name;
  Json extra;
  int tagCount = 0;
};

class Quest : public DataMapper {
 public:
  Quest(const Json& data, std::shared_ptr<const TextSource> texts) {
    field("code", code);
    field("name", name);
    field("description", description);
    // The place in this list is the position asked of the text source: name is 0, description 1,
    // complete_description 2. The last one has no member here, so its text goes to params.
    setMultilang("quests", "code", {"name", "description", "complete_description"});
    setTextSource(std::move(texts));
    setData(data);
  }
  std::string code, name, description;
};

TEST(DataMapper, BooleansComeFromWholeNumbers) {
  // A value is cut to a whole number and is true unless that is 0: 0.5 becomes 0 and false, 1.9
  // becomes 1 and true. The text "true" is no number and counts as false.
  const std::pair<Json, bool> cases[] = {{1, true},        {"1", true},  {true, true},   {2, true},
                                         {0, false},       {"0", false}, {false, false}, {"true", false},
                                         {nullptr, false}, {0.5, false}, {"2", true},    {1.9, true}};
  for (const auto& [value, expected] : cases) {
    Sample sample;
    // Starts from the opposite value, so a member that setData left untouched fails the check.
    sample.random = !expected;
    sample.setData({{"random", value}});
    EXPECT_EQ(sample.random, expected) << value.dump();
  }
}

TEST(DataMapper, NumbersAndTextsAreConvertedToTheFieldType) {
  // Text that is no number becomes NaN in a double, but 0 in an int, as the last step of this test
  // shows.
  Sample sample(Json{{"level", "42"}, {"ratio", "abc"}, {"name", 12}});
  EXPECT_EQ(sample.level, 42);
  EXPECT_TRUE(std::isnan(sample.ratio));
  EXPECT_EQ(sample.name, "12");
  sample.setData({{"level", 7.9}, {"ratio", "2.5"}, {"extra", {{"a", 1}}}});
  EXPECT_EQ(sample.level, 7);
  EXPECT_DOUBLE_EQ(sample.ratio, 2.5);
  EXPECT_EQ(sample.extra, (Json{{"a", 1}}));
  sample.setData({{"level", "abc"}});
  EXPECT_EQ(sample.level, 0);
}

TEST(DataMapper, UndeclaredAndInternalKeysStayInParamsOnly) {
  // The base class has a member undestructable, but it was not declared with field(), so data from
  // outside can't switch it on.
  Sample sample(Json{{"bonus", 3}, {"undestructable", 1}, {"callbackManager", 1}, {"tags", {1, 2}}});
  EXPECT_EQ(sample.params()["bonus"], 3);
  EXPECT_FALSE(sample.undestructable);
  EXPECT_EQ(sample.tagCount, 2) << "the hook takes over its key";
}

TEST(DataMapper, SetDataFiresUnlessSilentAndToJsonWritesProps) {
  int fired = 0;
  Sample sample(Json{{"level", 1}},
                {.events = {{"setData", {Callback([&](const Args& args) { fired += args.size() == 1; })}}}});
  EXPECT_EQ(fired, 1) << "fires during construction";
  sample.setData({{"level", 2}}, true);
  EXPECT_EQ(fired, 1);
  // The name was not in the data and is written with its default, so the output has the same keys
  // whatever came in.
  EXPECT_EQ(sample.toJSON(), (Json{{"level", 2}, {"name", ""}}));
  EXPECT_EQ(sample.toJSON().begin().key(), "level");
  class NoProps : public DataMapper {
  } none;
  EXPECT_EQ(none.toJSON(), Json::object());
}

TEST(DataMapper, TranslatesByPositionAndKeepsServerTextWhenMissing) {
  auto texts = std::make_shared<FakeTexts>();
  texts->table = {{"quests", {{"q1", {"New name", "Desc", "Done!"}}, {"q2", "Same for all"}}}};
  Quest translated({{"code", "q1"}, {"name", "Old name"}}, texts);
  EXPECT_EQ(translated.name, "New name");
  EXPECT_EQ(translated.description, "Desc");
  EXPECT_EQ(translated.params()["complete_description"], "Done!") << "fields without a member go to params";
  Quest single({{"code", "q2"}, {"name", "Old"}}, texts);
  EXPECT_EQ(single.description, "Same for all");
  // There is no entry for q9, so the name sent by the server stays.
  Quest missing({{"code", "q9"}, {"name", "Old name"}}, texts);
  EXPECT_EQ(missing.name, "Old name");
}

TEST(DataMapper, DestroyRunsOnceAndStopsUpdates) {
  Sample sample(Json{{"level", 3}});
  sample.destroy();
  sample.destroy();
  // Data that arrives after destroy() is dropped, so level keeps its 3.
  sample.setData({{"level", 9}});
  EXPECT_EQ(sample.level, 3);
  EXPECT_TRUE(sample.destroyed());
}

struct Tile {
  explicit Tile(const Params& config) : config(config) {}
  Params config;
};

TEST(ObjectVector, WrapsRowsAndAppendsItemsAfter) {
  auto ready = std::make_shared<Tile>(Params{});
  // With itemConfigParam set, a row is placed whole under that key, beside the shared itemConfig.
  // Three rows and one ready item make four, with the ready one last.
  auto items = ObjectVector<Tile>::create({.itemConfig = Params{{"onClick", "handler"}},
                                           .itemConfigParam = "hero",
                                           .itemsAfter = {ready},
                                           .vectorData = Json::parse(R"([{"id":1},{"id":2},{"id":3}])")});
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[1]->config.getJson("hero"), (Json{{"id", 2}}));
  EXPECT_EQ(items[1]->config.getString("onClick"), "handler");
  EXPECT_EQ(items[3], ready);
}

TEST(ObjectVector, MergesItemConfigIntoRowsAndBuildsRecords) {
  auto tiles = ObjectVector<Tile>::create(
      {.itemConfig = Params{{"id", 0}, {"kind", "x"}}, .vectorData = Json::parse(R"([{"id":1,"n":"a"}])")});
  EXPECT_EQ(tiles[0]->config.getInt("id"), 0) << "item config overwrites the row's keys";
  EXPECT_EQ(tiles[0]->config.getString("n"), "a");
  ObjectVector<Sample> records;
  records.fill(Json::parse(R"([{"level":4},{"level":5}])"));
  ASSERT_EQ(records.items.size(), 2u);
  EXPECT_EQ(records.items[1]->level, 5);
  // Filling with null empties the vector, so items from the earlier fill don't remain.
  records.fill(nullptr);
  EXPECT_TRUE(records.items.empty());
}

}  // namespace
}  // namespace qv
