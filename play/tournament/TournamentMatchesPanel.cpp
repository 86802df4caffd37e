/*
 * Lists the matches of a level category in a grid whose rows come from a store that repeats its
 * request. configure() makes the store and the columns and hands both to the grid. The column
 * callbacks then turn each row into names, hero icons, a result and a state icon. Both heroes of a
 * match share one row, told apart by a 1 or 2 in the keys.
 */
#include "play/tournament/TournamentMatchesPanel.h"

#include "core/records/ServerNumber.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/store/RpcStore.h"
#include "platform/display/Sprite.h"
#include "play/common/UserCaharactersIconSet.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
// Gives a field as text whatever its type: the number 3 becomes "3", and a string is taken
// directly because dump() would put quotes round it. A missing key, a null or a row that is no
// object gives an empty text.
std::string text(const Json& row, const std::string& key) {
  auto it = row.is_object() ? row.find(key) : row.end();
  if (it == row.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// The link passes the id as text; one that is no whole number opens the profile with id 0.
void openHero(const std::string& id) {
  LobbyPages::open(PageNames::kHeroProfile, Params{{"heroId", wholeNumberOf(Json(id)).value_or(0)}});
}

// Side 2 reads hero2_name and user2_name, but links by hero_id2, where the digit stands at the
// end.
Column::Config heroName(int side) {
  const std::string n = std::to_string(side);
  // The names share what the fixed columns leave: "hero (player)" is the longest text of a row.
  return {.dataIndex = "hero" + n + "_name",
          .header = ClipUtil::languageText("grid_column_hero_name"),
          .link = ColumnLink{"hero_id" + n, openHero},
          .onPutValue =
              [n](const Json& row, const Column&) {
                const std::string name = text(row, "hero" + n + "_name");
                // Hero "Bolt" of player "kim" shows as "Bolt (kim)". Without a hero name the cell
                // stays blank instead of showing empty brackets.
                return name.empty() ? std::string() : name + " (" + text(row, "user" + n + "_name") + ")";
              },
          .size = UiConfig::GENERAL_TEXT_SIZE() - 1.0};
}

Column::Config heroIcon(int side) {
  const std::string n = std::to_string(side);
  return {
      .width = Size(TournamentMatchesPanel::kHeroIconWidth),
      .header = ClipUtil::languageText("tournament_grid_column_hero"),
      .icon = ColumnIcon{.symbol = [n](const Json& row,
                                       const Column& column) -> std::shared_ptr<DisplayObject> {
        const std::string code = text(row, "hero" + n + "_code");
        // A side without a hero code has no icon.
        if (code.empty()) return nullptr;
        TextFormat format{.font = column.textFormat().font};
        // The column's text size is taken over only if it is set; otherwise the format keeps its
        // default.
        if (column.textFormat().size > 0) format.size = column.textFormat().size;
        return UserCaharactersIconSet::render(
            {.heroes = Json::array({{{"code", code}, {"level", row.value("hero" + n + "_level", Json())}}}),
             .textFormat = format,
             .crossed = row.value("hero" + n + "_disqualify", Json(0))});
      }}};
}

std::shared_ptr<DisplayObject> stateIcon(const Json& row, const Column&) {
  // Finished is tested first and wins if both flags are set. A match with neither is still waiting
  // and gets the spinner.
  const char* skin = isTruthy(row.value("finished", Json(0)))  ? "GreenTickIcon"
                     : isTruthy(row.value("playing", Json(0))) ? "TournamentPlayingIcon"
                                                               : "SmallCircularPreloader";
  auto icon = UiSkins::instantiate(skin);
  if (!icon) return nullptr;
  // Scaled to the icon size with its top-left at the holder's origin: the grid places the holder,
  // and the spinner is drawn about its own centre.
  const Rect box = icon->getBounds(*icon);
  const double size = TournamentMatchesPanel::kStateIconSize;
  // Empty bounds would mean dividing by zero, so such an icon stays unscaled.
  if (box.width > 0 && box.height > 0) {
    icon->setScaleX(size / box.width);
    icon->setScaleY(size / box.height);
    // Bounds running from -10 to 10 give a shift of half the icon size, which brings the left edge
    // to 0. Each axis has its own scale, so an oblong icon is stretched to a square.
    icon->setX(-box.x * size / box.width);
    icon->setY(-box.y * size / box.height);
  }
  auto holder = Sprite::create();
  // The offset belongs to the icon, so the grid can position the holder without overwriting it.
  holder->addChild(icon);
  return holder;
}
}  // namespace

std::shared_ptr<TournamentMatchesPanel> TournamentMatchesPanel::create(const Config& config) {
  return make<TournamentMatchesPanel>(config);
}

// The order here is the order on screen. The result joins the two win counts, so 2 and 1 show as
// "2:1".
std::vector<Column::Config> TournamentMatchesPanel::matchColumns() {
  return {
      {.width = Size(kStageWidth),
       .dataIndex = "stage",
       .header = ClipUtil::languageText("tournament_grid_column_stage")},
      heroName(1),
      heroIcon(1),
      heroName(2),
      heroIcon(2),
      {.width = Size(kResultWidth),
       .dataIndex = "hero1_wins",
       .header = ClipUtil::languageText("grid_column_result"),
       .onPutValue = [](const Json& row,
                        const Column&) { return text(row, "hero1_wins") + ":" + text(row, "hero2_wins"); },
       .align = "center"},
      {.width = Size(kStateWidth), .icon = ColumnIcon{.symbol = stateIcon}}};
}

void TournamentMatchesPanel::configure(const Config& config) {
  RpcStore::Config store;
  store.action = kCall;
  store.params = {{"levelCategoryId", config.levelCategoryId}};
  store.interval = config.interval;
  store_ = std::make_shared<RpcStore>(store);
  // The store and columns replace whatever the caller's config held for them, and must be in the
  // copy before the grid is configured with it.
  Config own = config;
  own.store = store_;
  own.gridColumns = matchColumns();
  GridPanel::configure(own);
}

void TournamentMatchesPanel::teardown() {
  store_.reset();
  GridPanel::teardown();
}

}  // namespace qv
