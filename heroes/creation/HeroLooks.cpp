/*
 * Turns the server's answer about characters and their looks into lookup tables for the editor.
 * The method read fills a list of characters and maps keyed by character, model and option id;
 * picture layers are keyed by model, then by item. Missing or malformed parts leave empty tables,
 * and the lookups answer an unknown id with an empty list or null. The lists and models handed out
 * point into this object and last until the next read.
 */
#include "heroes/creation/HeroLooks.h"

#include "core/records/ServerNumber.h"
#include "game/reference/Character.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// An object keyed by ids, as ids and values; a key that is no whole number is left out.
template <class Fn>
void eachById(const Json& map, Fn fn) {
  if (!map.is_object()) return;
  std::size_t count = 0;
  // The limit counts every key met, also those left out, so the loop ends after kMaxRows entries
  // whatever they are.
  for (auto it = map.begin(); it != map.end() && count < HeroLooks::kMaxRows; ++it, ++count) {
    const auto id = readWholeNumber(Json(it.key()));
    if (id) fn(*id, it.value());
  }
}

// Rows that are no objects do not count here: with a limit of 2, the rows [5, {a}, {b}, {c}] give
// a and b.
template <class Fn>
void eachRow(const Json& rows, std::size_t limit, Fn fn) {
  if (!rows.is_array()) return;
  std::size_t taken = 0;
  for (const auto& row : rows) {
    if (taken >= limit) break;
    if (!row.is_object()) continue;
    fn(row);
    ++taken;
  }
}

// A missing key and a value that is no whole number both read as 0.
int whole(const Json& row, const char* key) {
  return row.contains(key) ? wholeNumberOf(row[key]).value_or(0) : 0;
}

std::string text(const Json& row, const char* key) {
  return row.contains(key) ? toPlainText(row[key]) : std::string();
}

// The code picks the text within the table; the fallback stands when there is none.
std::string translated(const char* table, const std::string& code, const std::string& fallback) {
  return ClipUtil::languageTextOr(table, fallback, Json::array({code, 0}));
}

}  // namespace

// Starting from an empty object keeps nothing of an earlier answer, even if the new one is no
// object.
void HeroLooks::read(const Json& data) {
  *this = {};
  if (!data.is_object()) return;
  eachRow(data.value("characters", Json()), kMaxRows,
          [this](const Json& row) { characters_.push_back(std::make_shared<Character>(row)); });
  eachById(data.value("models", Json()), [this](int characterId, const Json& rows) {
    auto& list = models_[characterId];
    eachRow(rows, kMaxRows, [&list](const Json& row) {
      const std::string code = text(row, "code");
      // Without a translation the server's name, else nothing.
      list.push_back({.id = whole(row, "id"),
                      .width = whole(row, "width"),
                      .height = whole(row, "height"),
                      .code = code,
                      .name = translated("character_models", code, text(row, "name"))});
    });
  });
  eachById(data.value("options", Json()), [this](int modelId, const Json& rows) {
    auto& list = options_[modelId];
    eachRow(rows, kMaxRows, [&list](const Json& row) {
      const std::string code = text(row, "code");
      list.push_back({.id = whole(row, "id"),
                      .code = code,
                      .name = translated("customizations", code, text(row, "name")),
                      .hidden = whole(row, "hidden") != 0});
    });
  });
  eachById(data.value("items", Json()), [this](int optionId, const Json& rows) {
    auto& list = items_[optionId];
    eachRow(rows, kMaxRows, [&list](const Json& row) {
      const std::string code = text(row, "code");
      list.push_back({.id = whole(row, "id"),
                      .code = code,
                      .name = translated("customization_items", code, text(row, "name"))});
    });
  });
  // Two levels of ids, because the same item can have other layers on another model.
  eachById(data.value("images", Json()), [this](int modelId, const Json& byItem) {
    auto& model = images_[modelId];
    eachById(byItem, [&model](int itemId, const Json& rows) {
      auto& layers = model[itemId];
      eachRow(rows, kMaxLayers, [&layers](const Json& row) { layers.push_back(AvatarLayer::fromJson(row)); });
    });
  });
}

std::shared_ptr<Character> HeroLooks::character(int id) const {
  for (const auto& character : characters_)
    if (character->id == id) return character;
  return nullptr;
}

// The empty list is static, because a reference is returned and a local list would be gone by
// then.
const std::vector<HeroLooks::Model>& HeroLooks::models(int characterId) const {
  static const std::vector<Model> none;
  auto found = models_.find(characterId);
  return found != models_.end() ? found->second : none;
}

const HeroLooks::Model* HeroLooks::model(int characterId, int modelId) const {
  for (const auto& model : models(characterId))
    if (model.id == modelId) return &model;
  return nullptr;
}

const std::vector<HeroLooks::Option>& HeroLooks::options(int modelId) const {
  static const std::vector<Option> none;
  auto found = options_.find(modelId);
  return found != options_.end() ? found->second : none;
}

const std::vector<HeroLooks::Item>& HeroLooks::items(int optionId) const {
  static const std::vector<Item> none;
  auto found = items_.find(optionId);
  return found != items_.end() ? found->second : none;
}

// Item 0, which the editor uses for no selection, ends at the empty list unless the server sent
// layers under that id.
const std::vector<AvatarLayer>& HeroLooks::layers(int modelId, int itemId) const {
  static const std::vector<AvatarLayer> none;
  auto model = images_.find(modelId);
  if (model == images_.end()) return none;
  auto item = model->second.find(itemId);
  return item != model->second.end() ? item->second : none;
}

}  // namespace qv
