#pragma once

#include <memory>
#include <string>

#include "threeD/layout/ListLayout3D.h"

namespace qv {

// One row of cards on the table, known by its kind's code (`ZoneId::code`). A change of its slot count rises
// from it as a flying number with the zone's slot label.
class CardZone3D : public ListLayout3D {
 public:
  struct Config : ListLayout3D::Config {
    std::string code;
  };
  static constexpr std::uint32_t kSlotChangeColour = 0xFFDBB4;
  static constexpr const char* kSlotChangeFont = "Georgia";
  static constexpr const char* kSlotLabelKey = "hero_slots";

  static std::shared_ptr<CardZone3D> create(const Config& config);
  ~CardZone3D() override;

  const std::string& code() const { return code_; }
  Items applyMaxLength(int count) override;
  // The label shown after a slot change ("hero_slots" for this zone's code).
  std::string slotLabel() const;

 private:
  CardZone3D() = default;
  std::string code_;
};

}  // namespace qv
