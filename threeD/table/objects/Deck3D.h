#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/pool/ObjectPool.h"
#include "threeD/objects/BaseObject.h"
#include "threeD/table/objects/Card3D.h"

namespace qv {

class DeckSource;
class Material;
class MultiMaterialCube;
class NumberBadge;
class SmallPreloader;
class TweenGroup;

// A pile of cards on the table: a card-sized box 1 + 4 units thick per card, the deck's back on
// top and card edges around it. It hands drawn cards out of the table's pool starting on the
// pile, takes played cards back, shows an opponent's draws, dims while its game deck is locked,
// pulses green while it is highlighted, and spins a preloader while the random deck draws.
class Deck3D : public BaseObject {
 public:
  using CardReady = std::function<void(const std::shared_ptr<Deck3D>&, const std::shared_ptr<Card3D>&)>;
  struct Config : BaseObject::Config {
    ObjectPool<Card3D>* cardPool = nullptr;
    std::string type;  // "collector", "random" or none (a played pile)
    int deckSize = 0;  // taken when not zero
    std::shared_ptr<DeckSource> deck;
  };
  static constexpr const char* kDeckSideUrl = "/data/card/textures/card_deck_side.jpg";
  static constexpr const char* kCollectorBackUrl = "/data/card/textures/card_back_collector.jpg";
  static constexpr const char* kRandomBackUrl = "/data/card/textures/card_back_random_deck.jpg";
  static constexpr double kPulseSeconds = 1.2;

  static std::shared_ptr<Deck3D> create(const Config& config);
  ~Deck3D() override;

  static const char* backUrl(const std::string& type);
  // The box's thickness for a count of cards.
  static double thicknessFor(int count) { return 1 + 4.0 * count; }
  // Where drawn cards start and pushed cards end: inside the box's upper half.
  double drawHeight() const { return y() + thicknessFor(deckSize()) / 2 + 10; }

  const std::string& type() const { return type_; }
  int deckSize() const;
  void setDeckSize(int count);
  double boxHeight() const;
  void setBoxHeight(double thickness);
  void resizeDeck();
  void setDimmed(bool value);
  void setHighlighted(bool value);
  bool dimmed() const { return dimmed_; }
  bool highlighted() const { return highlighted_; }
  const std::shared_ptr<Material>& deckMaterial() const { return deckMaterial_; }
  const std::shared_ptr<Material>& deckEdgeMaterial() const { return deckEdgeMaterial_; }

  void drawCard(CardReady callback, Params cardConfig = {});
  bool drawPending() const { return cardReadyCallback_ != nullptr; }
  void cardReady(const std::shared_ptr<Card>& card);
  void pushCard(const std::shared_ptr<Card3D>& card);
  void simulateDrawCard(const std::shared_ptr<Card3D>& card);
  const std::shared_ptr<SmallPreloader>& preloader() const { return preloader_; }
  bool spinnerShown() const { return spinnerShown_; }

  void setDeckNumber(std::shared_ptr<NumberBadge> badge);
  const std::shared_ptr<NumberBadge>& deckNumber() const { return deckNumber_; }
  void removeDeckNumber();
  void onViewUpdate() override;
  void onViewFade(bool covered) override;
  void destroy() override;

 private:
  Deck3D() = default;
  void build(const Config& config);
  std::shared_ptr<MultiMaterialCube> box() const;
  std::shared_ptr<Deck3D> self();
  void showSpinner();
  void hideSpinner();
  void placeBadge();

  std::string type_;
  std::shared_ptr<DeckSource> deck_;
  int deckSize_ = 0;
  ObjectPool<Card3D>* cardPool_ = nullptr;
  std::shared_ptr<SmallPreloader> preloader_;
  bool spinnerShown_ = false;
  std::shared_ptr<NumberBadge> deckNumber_;
  CardReady cardReadyCallback_;
  Params cardConfig_;
  bool dimmed_ = false;
  bool highlighted_ = false;
  std::shared_ptr<Material> deckMaterial_;
  std::shared_ptr<Material> deckEdgeMaterial_;
  std::shared_ptr<TweenGroup> effectTween_;
};

}  // namespace qv
