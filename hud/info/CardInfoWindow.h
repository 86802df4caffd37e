#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/value/Json.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class Card;
class ComboField;
class PagingPanel;
class RpcStore;
class TabPanel;

// One card explained: a tab of its attributes and a tab of the combos it takes part in, filtered
// by combo size and type. Opening one closes the card info window already open. The combo list
// loads when its tab is first chosen; a filter change made while a load runs is loaded
// once that load has ended, so the list always matches the filters shown. Only its close button
// closes it (the back key does nothing).
class CardInfoWindow : public ModalWindow {
 public:
  static constexpr const char* kSkin = "CardInfoWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading", "cancel", "region"};
  static constexpr const char* kFiltersProcedure = "catalog.getComboFiltersForCard";
  static constexpr const char* kCombosProcedure = "catalog.getCombosForCard";
  static constexpr const char* kParamsTab = "card_params";
  static constexpr const char* kCombosTab = "card_combos";
  static constexpr double kComboGap = 10;

  struct Config : ModalWindow::Config {
    std::shared_ptr<Card> card;
  };

  static std::shared_ptr<CardInfoWindow> open(const std::shared_ptr<Card>& card);
  // The windows rendered and not yet replaced by a newer one, as the window stack holds them.
  static std::vector<std::shared_ptr<CardInfoWindow>> openWindows();

  const std::shared_ptr<Card>& card() const { return card_; }
  const std::shared_ptr<TabPanel>& tabs() const { return tabs_; }
  const std::shared_ptr<ComboField>& comboSize() const { return comboSize_; }
  const std::shared_ptr<ComboField>& comboType() const { return comboType_; }
  const std::shared_ptr<RpcStore>& comboStore() const { return comboStore_; }
  // Loaded when the combos tab is first chosen.
  const std::shared_ptr<PagingPanel>& combosList() const { return combosList_; }
  const std::vector<std::shared_ptr<Component>>& attributeRows() const { return attributeRows_; }
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  // The parameters the next filtered load sends.
  Json filterParams() const;

  void doSize() override;
  void render() override;

 protected:
  CardInfoWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Component> buildParamsTab();
  std::shared_ptr<Component> buildCombosTab();
  std::shared_ptr<PagingPanel> buildCombosList();
  void firstShowOfCombos();
  void requestFilters();
  void filtersLoaded(const Json& data);
  void filterChanged();
  void loadEnded();

  std::shared_ptr<Card> card_;
  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<TabPanel> tabs_;
  std::shared_ptr<ComboField> comboSize_;
  std::shared_ptr<ComboField> comboType_;
  std::shared_ptr<RpcStore> comboStore_;
  std::shared_ptr<PagingPanel> combosList_;
  std::vector<std::shared_ptr<Component>> attributeRows_;
  std::vector<Subscription> bindings_;
  bool combosShown_ = false;
  bool reloadPending_ = false;
};

}  // namespace qv
