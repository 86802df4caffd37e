#pragma once

#include <memory>

#include "platform/event/Event.h"

namespace qv {

class Component;
class Layout;

// The notices of the list and matrix panels: an item was added, the list was filled.
class ListPanelEvent : public Event {
 public:
  static constexpr EventType<ListPanelEvent> ON_ITEM_ADD{"onItemAdd"};
  static constexpr EventType<ListPanelEvent> ON_FILL_LIST{"onFillList"};

  ListPanelEvent(std::string type, std::shared_ptr<Component> item = nullptr,
                 std::shared_ptr<Layout> listLayout = nullptr)
      : Event(std::move(type)), item(std::move(item)), listLayout(std::move(listLayout)) {}

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<ListPanelEvent>(type(), item, listLayout);
  }
  std::string toString() const override { return describe("ListPanelEvent", ""); }

  std::shared_ptr<Component> item;
  std::shared_ptr<Layout> listLayout;
};

}  // namespace qv
