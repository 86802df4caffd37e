/*
 * Holds one factory for the whole process; make asks it for each badge and returns null while none
 * is set.
 */
#include "threeD/table/objects/NumberBadge.h"

namespace qv {

namespace {
NumberBadge::Factory& factory() {
  static NumberBadge::Factory shared;
  return shared;
}
}  // namespace

void NumberBadge::setFactory(Factory make) {
  factory() = std::move(make);
}

std::shared_ptr<NumberBadge> NumberBadge::make(const Config& config) {
  return factory() ? factory()(config) : nullptr;
}

}  // namespace qv
