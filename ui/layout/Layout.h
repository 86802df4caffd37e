#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/component/Component.h"
#include "ui/layout/LayoutFilter.h"

namespace qv {

class Sprite;

// A component holding an ordered list of child components. The items render into the layout's
// own display layer, which always stands at the layout's x and y; the variants place them in the
// two layout passes. While rendered, adding or removing an item lays everything out again at once.
class Layout : public Component {
 public:
  using Items = std::vector<std::shared_ptr<Component>>;

  struct Config : Component::Config {
    Items items;        // each added through add
    int maxLength = 0;  // the most items add accepts; 0: no cap (applies after the configured items)
    std::shared_ptr<LayoutFilter> filter;
  };

  static std::shared_ptr<Layout> create(const Config& config);
  ~Layout() override;

  const Items& items() const { return items_; }
  // Replaces the list as it stands, without any bookkeeping.
  void setItems(Items items) { items_ = std::move(items); }
  int length() const { return static_cast<int>(items_.size()); }
  int maxLength() const { return maxLength_; }
  void setMaxLength(int value) { maxLength_ = value; }
  const std::shared_ptr<Sprite>& layoutLayer() const { return layoutLayer_; }
  // Blink and tint colour the items through their layer.
  std::shared_ptr<DisplayObject> effectDisplayObject() const override;
  const std::shared_ptr<LayoutFilter>& filter() const { return filter_; }
  void setFilter(std::shared_ptr<LayoutFilter> filter) { filter_ = std::move(filter); }
  bool contains(const std::shared_ptr<Component>& component) const;

  void setList(const Items& components);
  // Appends (addFirst: inserts at the front) when the component is not an item yet and the cap
  // allows; a component in another layout leaves it first. A rendered layout lays out again either
  // way.
  void add(const std::shared_ptr<Component>& component);
  void addFirst(const std::shared_ptr<Component>& component);
  // Cleans the item and lets it go (not destroyed).
  void remove(const std::shared_ptr<Component>& component);
  // Detaches every item; nothing is cleaned, destroyed or laid out.
  void removeAll();
  // Cleans every item, sizes, wraps and renders them again and announces the content change.
  void doItemsLayout();
  // Sorts the list in place, then realigns.
  void sortItems(
      const std::function<bool(const std::shared_ptr<Component>&, const std::shared_ptr<Component>&)>& less);
  // Repositions the items without sizing them.
  virtual void realignItems() {}

  Items filteredItems() const;
  Items filteredInItems() const;
  Items filteredOutItems() const;

  void setX(double value) override;
  void setY(double value) override;
  void setRenderDirty(bool dirty) override;
  void clearSize() override;
  void afterResize() override;
  void doSize() override;
  void doWrap() override;
  void render() override;
  void show() override;
  void hide() override;
  void clean() override;
  void cleanAll();
  void disposeAll();
  void destroyAll();

  // Rendered and not cleaned since.
  bool onScreen() const { return rendered() && !cleaned(); }

 protected:
  Layout();
  void configure(const Config& config);
  void teardown() override;

  virtual void doOneItemSize(const std::shared_ptr<Component>& item) { item->doSize(); }
  virtual void doOneItemWrap(const std::shared_ptr<Component>& item) { item->doWrap(); }
  virtual void renderItems();
  virtual void renderItem(const std::shared_ptr<Component>& item);
  void announceContentChange();

 private:
  bool accepts(const std::shared_ptr<Component>& component) const;
  void adopt(const std::shared_ptr<Component>& component);
  void release(const std::shared_ptr<Component>& component);

  Items items_;
  int maxLength_ = 0;
  std::shared_ptr<LayoutFilter> filter_;
  // Made with the layout, so effects find it when the component keys are applied.
  std::shared_ptr<Sprite> layoutLayer_;
  std::unordered_map<const Component*, Subscription> itemListeners_;
};

}  // namespace qv
