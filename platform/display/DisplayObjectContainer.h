#pragma once

#include <functional>
#include <string_view>

#include "platform/display/InteractiveObject.h"

namespace qv {

// A display object with an ordered list of children, bottom first. Indexes out of range and
// impossible moves (an object into itself or its own subtree) are refused: nothing changes and the
// call reports it.
class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  // Adds on top (an existing child moves to the top). Returns the child, or null when refused.
  DisplayObjectPtr addChild(const DisplayObjectPtr& child);
  // Inserts at index 0..numChildren; a child already here moves there.
  DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
  // Returns the removed child, or null when it is not a child.
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
  DisplayObjectPtr removeChildAt(int index);
  // Removes the children from begin to end inclusive (end -1: to the last one).
  void removeChildren(int begin = 0, int end = -1);
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;
  // -1 when not a child.
  int getChildIndex(const DisplayObject& child) const;
  // Moves the child to index; the children between shift by one to make room.
  bool setChildIndex(const DisplayObjectPtr& child, int index);
  bool swapChildren(const DisplayObjectPtr& first, const DisplayObjectPtr& second);
  bool swapChildrenAt(int first, int second);
  // The first child with that name, or null.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> getChild(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  // This object or any object below it, at any depth.
  bool contains(const DisplayObject& object) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // Off: no child is ever the pointer's target; the container takes the events of its whole area.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
  // Off: no child takes part in the tab order.
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool enabled) { tabChildren_ = enabled; }

  std::span<const DisplayObjectPtr> displayedChildren() const override { return children_; }
  std::vector<DisplayObjectPtr> ownedChildren() const override { return children_; }

 protected:
  DisplayObjectContainer() = default;
  // Subclasses that change children on their own (clips changing frame) use these, which do what
  // addChildAt and removeChild do.
  void insertChild(const DisplayObjectPtr& child, int index);
  void eraseChild(const DisplayObjectPtr& child);

 private:
  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
  bool tabChildren_ = true;
};

}  // namespace qv
