/*
 * Turns a hero choice or a finished gamble into a cool-down event for its listeners.
 */
#include "market/gamble/GambleManager.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "market/gamble/GambleEvent.h"

namespace qv {

void GambleManager::selectHero() {
  auto manager = AppManager::managers().get<GameManager>();
  // Without a chosen hero nothing is sent, and listeners hear nothing.
  if (!manager || !manager->hero()) return;
  std::weak_ptr<GambleManager> weak = weak_from_this();
  Rpc::execute({.procedure = "gamble.syncTime",
                .params = {{"heroId", manager->hero()->id}},
                .success = [weak](RpcEvent& event) {
                  auto self = weak.lock();
                  if (!self) return;
                  // A reply without the value passes null on, which the event reads as 0 seconds,
                  // so a sync is still announced.
                  const Json remain =
                      event.data.is_object() ? event.data.value("remainSeconds", Json()) : Json();
                  GambleEvent sync(GambleEvent::ON_GAMBLE_TIME_SYNC.name(), {{"remainSeconds", remain}});
                  self->dispatchEvent(sync);
                }});
}

void GambleManager::gamblePlayed() {
  // Announces 21600 seconds from the local constant, without asking the server.
  GambleEvent played(GambleEvent::ON_GAMBLE_PLAY.name(), {{"remainSeconds", kCoolDownSeconds}});
  dispatchEvent(played);
}

}  // namespace qv
