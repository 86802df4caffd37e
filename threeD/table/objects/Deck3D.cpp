/*
 * Runs a pile of cards as one stretched box whose height follows the card count. The count comes
 * from the game deck when there is one, otherwise from a local number. A draw stores the caller's
 * callback, asks the deck, and finishes in cardReady, which may run at once or later. Pushed cards
 * travel to the pile first and are counted when they arrive. The deck's notices reach the pile
 * through weak references, and destroy unsubscribes before letting go of the deck.
 */
#include "threeD/table/objects/Deck3D.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "platform/display/Sprite.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"
#include "platform/tween/Animation.h"
#include "platform/tween/InvitationPulse.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "threeD/layout/Layout3D.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/furniture/Board.h"
#include "threeD/table/objects/DeckSource.h"
#include "threeD/table/objects/NumberBadge.h"
#include "threeD/table/objects/TableTints.h"
#include "ui/effects/SmallPreloader.h"

namespace qv {

namespace {

// The pulse drives red and blue together, green staying full.
TweenProperty greenPulse(const std::shared_ptr<Material>& material) {
  // Red stands for both channels when read, since the setter writes them equal; lowering both
  // tints the picture green.
  return TweenProperty::accessor(
      material, "pulse", [](const Material& m) { return m.colourTransform().redMultiplier; },
      [](Material& m, double value) {
        m.setColourTransform({.redMultiplier = value, .blueMultiplier = value});
      });
}

}  // namespace

const char* Deck3D::backUrl(const std::string& type) {
  if (type == "collector") return kCollectorBackUrl;
  if (type == "random") return kRandomBackUrl;
  return Card3D::kCardBackUrl;
}

std::shared_ptr<Deck3D> Deck3D::create(const Config& config) {
  auto deck = std::shared_ptr<Deck3D>(new Deck3D());
  deck->build(config);
  return deck;
}

Deck3D::~Deck3D() = default;

std::shared_ptr<Deck3D> Deck3D::self() {
  return std::static_pointer_cast<Deck3D>(shared_from_this());
}

void Deck3D::build(const Config& config) {
  cardPool_ = config.cardPool;
  type_ = config.type;
  if (config.deckSize != 0) deckSize_ = config.deckSize;
  deck_ = config.deck;
  effectTween_ = TweenGroup::create();
  const double scale = AppManager::settings().textureDownscale;
  // Opaque, so the box's depth keeps its far sides from drawing over its top.
  deckMaterial_ = Material::create({.texture = getTexture(backUrl(type_), scale)});
  deckEdgeMaterial_ = Material::create({.texture = getTexture(kDeckSideUrl, scale)});
  const auto& side = deckEdgeMaterial_;
  // The box is made 1 unit high so that its vertical scale equals its thickness in units. The
  // third material is the top face.
  setNode(MultiMaterialCube::create(float(Card3D::kCardWidth), 1, float(Card3D::cardLength()),
                                    {side, side, deckMaterial_, side, side, side}));
  BaseObject::applyConfig(config);
  if (deck_) {
    // The deck keeps these callbacks while the pile owns the deck, so a strong reference here
    // would form a cycle and keep both alive.
    std::weak_ptr<Deck3D> weak = self();
    deck_->listen({.cardReady =
                       [weak](const std::shared_ptr<Card>& card) {
                         if (auto pile = weak.lock()) pile->cardReady(card);
                       },
                   .lockChange =
                       [weak] {
                         if (auto pile = weak.lock(); pile && pile->deck_)
                           pile->setDimmed(pile->deck_->locked());
                       },
                   .highlightChange =
                       [weak] {
                         if (auto pile = weak.lock(); pile && pile->deck_)
                           pile->setHighlighted(pile->deck_->highlighted());
                       }});
  }
  preloader_ = SmallPreloader::create();
  // Comes last because it needs the node and the position taken from the config.
  resizeDeck();
}

std::shared_ptr<MultiMaterialCube> Deck3D::box() const {
  return std::dynamic_pointer_cast<MultiMaterialCube>(node_);
}

int Deck3D::deckSize() const {
  // A game deck's own count wins; the local number set by setDeckSize counts only for piles
  // without one.
  return deck_ ? deck_->deckSize() : deckSize_;
}

void Deck3D::setDeckSize(int count) {
  deckSize_ = count;
  resizeDeck();
}

double Deck3D::boxHeight() const {
  return node_ ? node_->scale().y : 0;
}

void Deck3D::setBoxHeight(double thickness) {
  if (!node_) return;
  glm::vec3 scale = node_->scale();
  scale.y = float(thickness);
  node_->setScale(scale);
}

void Deck3D::resizeDeck() {
  if (!node_) return;
  const int count = deckSize();
  if (deckNumber_ && deckNumber_->value() != count) deckNumber_->setValue(count);
  // An empty pile is hidden rather than drawn as a 1 unit slab; its badge value has already been
  // brought up to date above.
  if (count <= 0) {
    node_->setVisible(false);
    return;
  }
  const double thickness = thicknessFor(count);
  setBoxHeight(thickness);
  glm::vec3 at = node_->position();
  // The box is placed by its centre, so it is raised by half its thickness to rest on y(). For 30
  // cards the thickness is 121 and the centre lies 60.5 above y().
  at.y = float(y() + thickness / 2);
  node_->setPosition(at);
  node_->setVisible(true);
  placeBadge();
}

void Deck3D::setDimmed(bool value) {
  if (value == dimmed_) return;
  dimmed_ = value;
  const auto& colour = value ? TableTints::kDimmed : TableTints::kNeutral;
  deckMaterial_->setColourTransform(colour);
  deckEdgeMaterial_->setColourTransform(colour);
}

void Deck3D::setHighlighted(bool value) {
  if (value == highlighted_) return;
  highlighted_ = value;
  // The pulse must stop before the colours are reset, or its next step would write over them.
  effectTween_->stop();
  deckEdgeMaterial_->setColourTransform(TableTints::kNeutral);
  deckMaterial_->setColourTransform(TableTints::kNeutral);
  if (!value) return;
  if (!AppManager::settings().allow3DEffects) {
    // Without 3D effects the top gets a steady green instead of a pulse; the edges stay neutral in
    // both cases.
    deckMaterial_->setColourTransform(TableTints::kGreen);
    return;
  }
  effectTween_->to({greenPulse(deckMaterial_).fromTo(1, TableTints::kGreen.redMultiplier)},
                   {.duration = kPulseSeconds, .repeat = InvitationPulse::kRepeats, .yoyo = true});
}

void Deck3D::drawCard(CardReady callback, Params cardConfig) {
  // One draw at a time: a call made while another is pending, or while the deck is locked, is
  // dropped and its callback never runs.
  if (cardReadyCallback_ || (deck_ && deck_->locked()) || destroyed()) return;
  if (type_ == "random") showSpinner();
  // Stored before the deck is asked, because the deck may answer with cardReady from inside its
  // drawCard.
  cardReadyCallback_ = std::move(callback);
  cardConfig_ = std::move(cardConfig);
  // A refused draw (the random deck waiting for its refill) ends here, so the pile stays usable.
  if (!deck_ || !deck_->drawCard()) {
    if (cardReadyCallback_) {
      cardReadyCallback_ = nullptr;
      cardConfig_ = {};
      hideSpinner();
    }
  }
}

void Deck3D::cardReady(const std::shared_ptr<Card>& card) {
  if (destroyed()) return;
  if (!cardReadyCallback_) {
    resizeDeck();  // not a draw of this pile's, but its count changed
    return;
  }
  if (type_ == "random") hideSpinner();
  Params config = std::move(cardConfig_);
  // A moved-from value has no promised content, so it is reset for the next draw.
  cardConfig_ = {};
  config.set("card", card);
  auto card3d = cardPool_ ? cardPool_->getItem(config) : Card3D::create(config);
  // Taken out of the member before it is called, so the callback can itself start the next draw
  // without being refused as pending.
  auto callback = std::move(cardReadyCallback_);
  cardReadyCallback_ = nullptr;
  if (card3d) {
    // The card starts from the pile's own pose, so its move to wherever the callback puts it
    // begins here.
    card3d->setStartPosition(Pose{.x = x(), .y = drawHeight(), .z = z(), .rotationY = rotationY()});
    if (callback) callback(self(), card3d);
  }
  resizeDeck();
}

// Takes a card back in two stages: it leaves its zone and moves to the pile at once, but joins the
// count and returns to the pool only when its animation finishes.
void Deck3D::pushCard(const std::shared_ptr<Card3D>& card) {
  if (!card || destroyed()) return;
  if (auto zone = card->parent()) zone->remove(card);
  // Leaving the zone may take the card's node with it, so the node is hung in the board's free
  // container to stay in the scene during the move.
  if (auto container = Board::freeContainer(); container && card->abstractObject3d())
    container->addChild(card->abstractObject3d());
  card->setX(x());
  card->setY(drawHeight());
  card->setZ(z());
  // The pile may be destroyed while the card is still travelling; the callback then does nothing.
  std::weak_ptr<Deck3D> weak = self();
  card->finishAnimate([weak](const std::shared_ptr<AnimatedObject>& object) {
    auto pile = weak.lock();
    auto moved = std::static_pointer_cast<Card3D>(object);
    if (!pile || pile->destroyed() || !moved) return;
    if (pile->deck_)
      pile->deck_->pushCard(moved->card());
    else
      ++pile->deckSize_;
    // Runs after the count has grown, so the box already includes the landed card.
    pile->resizeDeck();
    if (moved->abstractObject3d()) moved->abstractObject3d()->removeFromParent();
    if (auto layer = moved->layer()) layer->remove(moved);
    // Comes last, after the node and the layer have let go, since the pool may hand the card out
    // again.
    if (pile->cardPool_) pile->cardPool_->freeItem(moved);
  });
  card->align();
}

// Shows an opponent's draw: the given card starts on the pile, and the pile loses one card without
// a callback or a pool request.
void Deck3D::simulateDrawCard(const std::shared_ptr<Card3D>& card) {
  if (!card || destroyed()) return;
  auto library = AppManager::managers().get<ImageLibrary>();
  if (library && card->card() && !card->card()->image.empty()) library->loadMore({card->card()->image});
  // Set before the count drops, so the card starts at the height of the pile it is leaving. With
  // 30 cards that is 60.5 + 10 = 70.5 above y().
  card->setStartPosition(Pose{.x = x(), .y = drawHeight(), .z = z(), .rotationY = rotationY()});
  if (deck_)
    deck_->throwFirstCard();
  else if (deckSize_ > 0)
    --deckSize_;
  resizeDeck();
}

void Deck3D::showSpinner() {
  spinnerShown_ = true;
  const auto& ui = AppManager::instance().uiLayer();
  if (!preloader_ || !ui) return;
  preloader_->setLayer(ui);
  const Point centre = getUICenterProjection();
  // NaN differs from itself, so this skips a projection that has no valid point and leaves the
  // preloader where it was.
  if (centre.x == centre.x && centre.y == centre.y) {
    preloader_->setX(centre.x);
    preloader_->setY(centre.y);
  }
  if (!preloader_->rendered()) preloader_->render();
  preloader_->show();
}

void Deck3D::hideSpinner() {
  if (!spinnerShown_) return;
  spinnerShown_ = false;
  if (preloader_ && preloader_->rendered()) preloader_->hide();
}

void Deck3D::setDeckNumber(std::shared_ptr<NumberBadge> badge) {
  // Closes the old badge first, so a replaced one does not stay on screen.
  removeDeckNumber();
  deckNumber_ = std::move(badge);
  placeBadge();
}

void Deck3D::removeDeckNumber() {
  if (deckNumber_) deckNumber_->close();
  deckNumber_.reset();
}

void Deck3D::placeBadge() {
  if (deckNumber_) deckNumber_->place(getUINumberPosition());
}

void Deck3D::onViewUpdate() {
  placeBadge();
}

void Deck3D::onViewFade(bool covered) {
  if (covered) {
    removeDeckNumber();
  } else if (deckNumber_ && node_ && node_->visible()) {
    deckNumber_->render();
    placeBadge();
  }
}

void Deck3D::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  // The deck may outlive this pile, so its listeners are cleared while the pointer is still held.
  if (deck_) deck_->listen({});
  deck_.reset();
  if (preloader_) preloader_->dispose();
  preloader_.reset();
  cardReadyCallback_ = nullptr;
  cardConfig_ = {};
  if (deckMaterial_) deckMaterial_->dispose();
  if (deckEdgeMaterial_) deckEdgeMaterial_->dispose();
  // Stopped for good here, so the pulse no longer drives the material disposed above.
  if (effectTween_) effectTween_->dispose();
  cardPool_ = nullptr;
  removeDeckNumber();
  BaseObject::destroy();
}

}  // namespace qv
