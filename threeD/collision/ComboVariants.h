#pragma once

#include "threeD/collision/ComboEffect.h"

namespace qv {

// The four looks a combo may name; they differ only in colour and how a link spans a gap.
template <std::uint32_t Color, bool ScaleLink, const char* Name>
class ComboVariant : public ComboEffect {
 public:
  static constexpr const char* kName = Name;
  static std::shared_ptr<ComboEffect> create(const Config& config) {
    auto effect = std::shared_ptr<ComboVariant>(new ComboVariant(config));
    effect->start();
    return effect;
  }

 private:
  explicit ComboVariant(const Config& config) : ComboEffect(config, Color, ScaleLink) {}
};

inline constexpr char kComboRedName[] = "ComboRed";
inline constexpr char kComboBlueName[] = "ComboBlue";
inline constexpr char kComboVineName[] = "ComboVine";
inline constexpr char kComboWingsName[] = "ComboWings";

using ComboRed = ComboVariant<0xFF3333, true, kComboRedName>;
using ComboBlue = ComboVariant<0x6699CC, true, kComboBlueName>;
using ComboVine = ComboVariant<0x66CC00, true, kComboVineName>;
using ComboWings = ComboVariant<0xFFFFFF, false, kComboWingsName>;

}  // namespace qv
