/*
 * Configures a ParticleCardEffect whose dots rise from the target's bottom edge in a colour read
 * from the effect's options. Canvas, dot size and speeds follow the card's scale, so the motion
 * looks alike on small and large cards. The constructor fixes everything but the start line, which
 * placeOnTarget() adds at render time.
 */
#include "threeD/effects/CardFume.h"

#include <charconv>

#include "platform/particles/ParticleImage.h"

namespace qv {

namespace {
// Text must be a number to its last character and fit 32 bits, else the result is 0: "0x" alone
// and "12px" both fail. A JSON number is cut to its low 32 bits instead, so -1 gives 0xFFFFFFFF.
std::uint32_t parseColor(const Json& option) {
  if (option.is_number_unsigned() || option.is_number_integer())
    return static_cast<std::uint32_t>(option.get<std::int64_t>());
  if (!option.is_string()) return 0;
  const std::string& text = option.get_ref<const std::string&>();
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (error != std::errc() || end != last || value > 0xFFFFFFFFu) return 0;
  return static_cast<std::uint32_t>(value);
}
}  // namespace

CardFume::CardFume(std::string className, Config config)
    : ParticleCardEffect(std::move(className), std::move(config)) {
  const double s = scale();
  build(kBaseCount, effectRect(), ParticleImage::radialDot(4 * s), ParticleBlend::Alpha);
  Emitter& fumes = *emitter();
  fumes.addInitializer(std::make_shared<InitialColor>(color()));
  fumes.addInitializer(std::make_shared<Lifetime>(2, 3));
  fumes.addInitializer(std::make_shared<Velocity>(std::make_shared<PointZone>(Point{0, -300 * s})));
  fumes.setAgeing(Ease::sineIn);
  fumes.addAction(std::make_shared<SizeOverLife>(0.5, 1, SizeOverLife::Applies::Particle));
  // This works against the upward start speed. At scale 1 and drift aside, 300 up loses 100 a
  // second and reaches 0 at 3 s, the longest lifetime, so fumes slow down but do not fall back.
  fumes.addAction(std::make_shared<Accelerate>(0, 100 * s));
  fumes.addAction(std::make_shared<RandomDrift>(100, 100));
  fumes.addAction(std::make_shared<Move>());
}

std::uint32_t CardFume::color() const {
  const Json& options = config().options;
  if (!options.is_object() || !options.contains("color")) return 0xFFFFFFFF;
  return parseColor(options["color"]);
}

void CardFume::placeOnTarget(Emitter& emitter) {
  emitter.addInitializer(std::make_shared<Position>(bottomEdge()));
}

}  // namespace qv
