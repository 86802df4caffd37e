#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "game/board/DeckNames.h"
#include "game/board/ZoneId.h"
#include "game/manager/BattleTable.h"
#include "platform/event/Subscription.h"
#include "threeD/render/BaseScene.h"
#include "threeD/table/furniture/CardGhost3D.h"
#include "threeD/table/objects/Card3D.h"

namespace qv {

class Animation;
class CallLater;
class CardZone3D;
class Deck3D;
class GameManager;
class HandCardLabels;
class OpponentMoves;
class RenderLayer;
class TableInput;
class TablePhases;

// The battle table: one render layer with the background, the board and the fade cover, five
// decks, six zones a side, the hero cards, and the pools every card and placeholder comes from.
// It registers with the battle manager while it exists; input, phases and the opponent's moves
// are its three parts.
class TableScene : public BaseScene, public BattleTable, public std::enable_shared_from_this<TableScene> {
 public:
  // The table of the battle the manager runs.
  static std::shared_ptr<TableScene> create(std::shared_ptr<GameManager> manager);
  ~TableScene() override;

  // The scene's render, then on the next frame the fade-in and the zoom to the board.
  void render() override;
  // The table is shown: the battle manager tells the server that loading is done.
  void ready();
  // The cover fades to black (out) or clear, and every object hears it. Returns the cover's fade
  // for a closing section to wait for; none when it is done at once.
  std::shared_ptr<Animation> fadeTable(bool out);
  void fade(bool out = false) override;
  // Takes the table off the world layer and releases it; later calls do nothing.
  void dispose();
  void destroy() override;
  bool disposed() const { return destroyed(); }

  void syncTable(const Json& snapshot) override;
  void suspendRendering() override {}
  void resumeRendering() override {}

  // The single render layer (cards, move hints and tutorial pointers alike).
  const std::shared_ptr<RenderLayer>& cardLayer() const { return boardLayer_; }
  std::shared_ptr<CardZone3D> zone(ZoneId id) const;
  std::shared_ptr<Deck3D> deck(DeckId id) const;
  // The card objects of a zone in order, placeholders skipped.
  std::vector<std::shared_ptr<Card3D>> cards(ZoneId id) const;
  std::shared_ptr<Card3D> cardIn(ZoneId id, const std::string& uid) const;
  // Whether the zone's last slot holds a card (not a placeholder).
  bool full(ZoneId id) const;
  // The same by the wire's names (drivers and tests); an unknown name finds nothing.
  std::shared_ptr<CardZone3D> zone(std::string_view name) const;
  std::shared_ptr<Deck3D> deck(std::string_view name) const;
  std::vector<std::shared_ptr<Card3D>> cards(std::string_view zoneName) const;
  std::shared_ptr<Card3D> cardIn(std::string_view zoneName, const std::string& uid) const;
  bool full(std::string_view zoneName) const;
  // The card's object leaves its zone and goes back to the pool.
  void releaseCard(const std::shared_ptr<Card3D>& card);
  void releaseGhost(const std::shared_ptr<CardGhost3D>& ghost);
  ObjectPool<Card3D>& cardPool() { return cardPool_; }
  ObjectPool<CardGhost3D>& ghostPool() { return ghostPool_; }
  std::shared_ptr<GameManager> manager() const { return manager_; }
  TableInput& input() { return *input_; }
  TablePhases& phases() { return *phases_; }
  OpponentMoves& opponentMoves() { return *opponentMoves_; }
  HandCardLabels* handLabels() const { return handLabels_.get(); }

 private:
  TableScene();
  void build();
  void buildDecks();
  void buildSide(bool hero);
  void listen();

  std::shared_ptr<GameManager> manager_;
  ObjectPool<Card3D> cardPool_;
  ObjectPool<CardGhost3D> ghostPool_;
  std::shared_ptr<RenderLayer> boardLayer_;
  std::map<ZoneId, std::shared_ptr<CardZone3D>> zones_;
  std::map<DeckId, std::shared_ptr<Deck3D>> decks_;
  std::unique_ptr<TableInput> input_;
  std::unique_ptr<TablePhases> phases_;
  std::unique_ptr<OpponentMoves> opponentMoves_;
  std::vector<Subscription> listeners_;
  std::shared_ptr<CallLater> firstFrame_;
  std::unique_ptr<HandCardLabels> handLabels_;
};

}  // namespace qv
