// Battle pushes and resync replies from a broken or hostile server: the decoder must take anything,
// what it lets through must lie within the battle's bounds, and the stats and resync steps of the
// battle manager must apply it without a fault or a count past what the table can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/board/BoardBounds.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/PlayMessage.h"
#include "platform/loop/Loop.h"
#include "platform/value/BoundedJson.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool within(int value, int lowest, int highest) {
  return value >= lowest && value <= highest;
}

void checkSide(const qv::play::StatsSide& side) {
  using namespace qv::bounds;
  check(within(side.scaleHp, -kMaxHitPoints, kMaxHitPoints));
  check(within(side.scaleMaxHp, 0, kMaxHitPoints));
  check(within(side.scaleMaxEp, 0, kMaxEnergy));
  for (int slots : {side.buffSlots, side.handSlots, side.playSlots, side.dismissSlots, side.drawCards})
    check(within(slots, 0, kMaxSlots));
}

qv::GameManager& battle() {
  static std::shared_ptr<qv::GameManager> manager = [] {
    qv::Loop::startVirtual();
    auto made = qv::GameManager::create();
    made->setBattleHero(std::make_shared<qv::Hero>(qv::Json{{"id", 1}, {"name", "Aldric"}, {"epTotal", 6}}));
    made->setOpponent(std::make_shared<qv::Hero>(qv::Json{{"id", 2}, {"name", "Grukk"}, {"epTotal", 5}}));
    return made;
  }();
  return *manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the push, so every decoder is reached.
  const auto& names = qv::play::pushNames();
  const std::string& name = names[data[0] % names.size()];
  auto parsed = qv::parseBoundedJson({reinterpret_cast<const char*>(data + 1), size - 1},
                                     {.maxBytes = 1 << 16, .maxDepth = 32});
  if (!parsed.value) return 0;
  const qv::Json& body = *parsed.value;
  auto message = qv::play::decode(name, body);
  check(message.has_value());
  auto& manager = battle();
  if (const auto* stats = std::get_if<qv::play::UpdateStats>(&*message)) {
    checkSide(stats->hero);
    checkSide(stats->opponent);
    manager.updateStats(*stats);
    for (qv::Side side : {qv::Side::Hero, qv::Side::Opponent})
      check(within(manager.board().slots(side).hand, 0, qv::bounds::kMaxSlots));
  }
  auto sync = qv::play::decodeSync(body);
  if (const auto* snapshot = std::get_if<qv::play::SyncSnapshot>(&sync)) {
    for (const auto& [kind, cards] : snapshot->zones)
      check(cards.size() <= static_cast<std::size_t>(qv::bounds::kMaxZoneCards));
    manager.syncBoard(*snapshot);
    for (qv::ZoneKind kind : qv::play::syncZoneKinds())
      check(manager.board().cards(qv::zones::opponent(kind)).size() <=
            static_cast<std::size_t>(qv::bounds::kMaxZoneCards));
    // The clean form reads back as itself.
    auto again = qv::play::decodeSync(snapshot->toJson());
    const auto* same = std::get_if<qv::play::SyncSnapshot>(&again);
    check(same && same->toJson() == snapshot->toJson());
  }
  return 0;
}
