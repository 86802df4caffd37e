#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/visual/Visual.h"

namespace qv {

class ComboFieldOption;
class ComboListOwner;
class ListLayout;
class ScrollableLayout;
class Sprite;

// The drop-down list of a combo field, in the highest stacking band of the UI layer: opens below
// the field's box, as wide as the box or its widest label, scrolls when taller than the room below
// it, never leaves the stage on the right, and closes when a row is picked or the stage is pressed
// anywhere outside it.
class ComboFieldList : public Visual {
 public:
  struct Config : Visual::Config {
    std::weak_ptr<ComboListOwner> combo;
    int listSideMargin = 0;
  };

  using Options = std::vector<std::shared_ptr<ComboFieldOption>>;
  // The theme's charcoal and bronze.
  static constexpr std::uint32_t kFillColour = 0x17130F;
  static constexpr std::uint32_t kFrameColour = 0x8A5A2C;

  static std::shared_ptr<ComboFieldList> create(const Config& config);
  ~ComboFieldList() override;

  void setOptions(const Json& records);
  void addOptions(const Json& records);
  std::shared_ptr<ComboFieldOption> addOption(const Json& record);
  // The row filed under the value, taken out of the list (the caller owns it), or null.
  std::shared_ptr<ComboFieldOption> removeOption(const std::string& value);
  bool hasOption(const std::string& value) const { return lookup_.count(value) != 0; }
  std::shared_ptr<ComboFieldOption> getOption(const std::string& value) const;
  std::shared_ptr<ComboFieldOption> getOptionByIndex(int index) const;
  std::shared_ptr<ComboFieldOption> getOptionByLabel(const std::string& label) const;
  Options options() const;
  int length() const;
  double optionsListHeight() const { return length() * optionHeight_; }
  int maxOptionWidth() const { return maxOptionWidth_; }
  void updateIndex();
  const std::shared_ptr<ScrollableLayout>& scroller() const { return scroller_; }

  void doSize() override;
  void render() override;
  void clean() override;
  void show() override;
  void hide() override;

 protected:
  ComboFieldList() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void pick(ComboFieldOption& option);
  void drawBackground();
  void listenToStage();

  std::weak_ptr<ComboListOwner> combo_;
  std::shared_ptr<Sprite> container_;
  std::shared_ptr<Sprite> background_;
  std::shared_ptr<ListLayout> list_;
  std::shared_ptr<ScrollableLayout> scroller_;
  std::map<std::string, std::shared_ptr<ComboFieldOption>> lookup_;
  double optionHeight_ = 22;
  int maxOptionWidth_ = 0;
  Subscription ownPress_;
  Subscription addedToStage_;
  Subscription stagePress_;
};

}  // namespace qv
