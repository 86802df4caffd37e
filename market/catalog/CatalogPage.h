#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Component;
class ComboField;
class PagingPanel;
class ProgressWindow;
class RpcPool;
class RpcStore;
class TabbedWindow;

// Everything the game holds, owned or not, in three tabs of one window: the cards narrowed by
// card class, race and character class; the combos by size and type; the achievements. The
// filter choices are asked for when the page opens (under a progress window); each list is
// loaded whole with the filters' values and paged on the device, and a tab's list is first asked
// for when the tab is first shown. A filter changed while its list loads is sent once that load
// ends, and the reply for the older values is dropped, so the list always matches the fields.
class CatalogPage : public WindowPage {
 public:
  static constexpr const char* kName = "CatalogPage";
  static constexpr const char* kCardFilters = "catalog.getCardFilters";
  static constexpr const char* kComboFilters = "catalog.getComboFilters";
  static constexpr const char* kCardsList = "catalog.getCardsList";
  static constexpr const char* kCombosList = "catalog.getCombosList";
  static constexpr const char* kAchievementsList = "catalog.getAchievementsList";
  static constexpr const char* kCardsTab = "cards";
  static constexpr const char* kCombosTab = "combos";
  static constexpr const char* kAchievementsTab = "achievements";
  static constexpr double kFilterGap = 10;
  static constexpr double kFilterWidth = 230;
  static constexpr double kWindowChrome = 200;  // the tab strip, the frame and the margins

  explicit CatalogPage(const Config& config);
  ~CatalogPage() override;

  // The filter batch first; the window once both calls have ended.
  void displayPage() override;
  void destroy() override;

  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  // By field: "cardClass", "race", "characterClass", "comboSize", "comboType".
  std::shared_ptr<ComboField> filter(const std::string& field) const;
  // By tab id.
  std::shared_ptr<RpcStore> store(const std::string& tab) const;
  std::shared_ptr<PagingPanel> list(const std::string& tab) const;
  // What the next load of the cards (or combos) list sends.
  Json cardParams() const;
  Json comboParams() const;

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  struct Tab;
  void filtersLoaded(const std::string& procedure, const Json& data);
  void filtersEnded();
  std::shared_ptr<ComboField> makeFilter(const std::string& field, const std::string& valueKey);
  std::shared_ptr<RpcStore> makeStore(const char* procedure, const Json& params);
  std::shared_ptr<Component> buildTab(Tab& tab);
  void closeProgress();

  std::shared_ptr<RpcPool> filterBatch_;
  std::shared_ptr<ProgressWindow> progress_;
  std::shared_ptr<TabbedWindow> tabs_;
  std::vector<std::shared_ptr<Tab>> tabList_;
  std::map<std::string, std::shared_ptr<ComboField>> fields_;
};

}  // namespace qv
