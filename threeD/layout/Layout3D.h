#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "threeD/objects/AbstractObject.h"

namespace qv {

// A table object holding an ordered list of others (cards and placeholders alike), with an
// optional most-items limit and a pending ghost slot: overrideIndex is where the next item added
// replaces the placeholder standing there. Its container node stays at the scene origin; its pose
// is only the origin of its items.
class Layout3D : public AbstractObject {
 public:
  using Items = std::vector<std::shared_ptr<AbstractObject>>;
  struct Config : AbstractObject::Config {
    Items items;                   // held at once on a layer, else when the layout gets one
    std::optional<int> maxLength;  // -1: no limit; 0: forced adds only
  };

  static std::shared_ptr<Layout3D> create(const Config& config);
  static std::shared_ptr<Layout3D> create() { return create(Config{}); }
  ~Layout3D() override;

  const std::shared_ptr<SceneNode>& object3d() const { return node_; }
  const Items& items() const { return items_; }
  int length() const { return static_cast<int>(items_.size()); }
  int maxLength() const { return maxLength_; }
  int overrideIndex() const { return overrideIndex_; }
  void setOverrideIndex(int index) { overrideIndex_ = index; }
  bool alignHeld() const { return holdAlign_; }

  void addList(Items items);
  void setLayer(const std::shared_ptr<RenderLayer>& layer) override;
  // False, changing nothing, for an item already held or one beyond the limit without a ghost
  // slot or force.
  virtual bool add(const std::shared_ptr<AbstractObject>& item, bool force = false);
  virtual void remove(const std::shared_ptr<AbstractObject>& item, bool keepIndex = false);
  std::shared_ptr<AbstractObject> removeByIndex(int index);
  std::shared_ptr<AbstractObject> getByIndex(int index) const;
  std::shared_ptr<AbstractObject> getByName(const std::string& name) const;
  void removeByName(const std::string& name);
  // Removes and destroys every item.
  void removeAll();
  // Removes every item, destroying none.
  void clear();
  // Adds and removes leave the items where they are until the next align().
  void holdAlign() { holdAlign_ = true; }
  void align() override;
  // The limit becomes n; the items at n and beyond are returned and stay (the caller moves them).
  virtual Items applyMaxLength(int n);
  void onViewUpdate() override;
  void onViewFade(bool covered) override;
  void destroy() override;

 protected:
  Layout3D();
  void applyConfig(const Config& config);
  void realignUnlessHeld();

 private:
  Items items_;
  int maxLength_ = -1;
  int overrideIndex_ = -1;
  bool holdAlign_ = false;
  std::optional<Items> addedList_;
};

}  // namespace qv
