#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/pool/QrvPoolable.h"
#include "threeD/objects/AnimatedObject.h"

namespace qv {

class Card;
class CardHelper3D;
class Geometry;
class HelperArrow3D;
class HelperCross3D;
class Material;
class NumberBadge;
class RenderLayer;
class TweenGroup;

// A card lying on the table, showing its record's face or the shared back; pooled by the table.
// It dims when it cannot be played, highlights while pressed (the highlight wins), rises on a long
// hover, shows a move hint and carries its remaining duration as a badge. The record is shared:
// giving the card back to its pool lets go of it and never destroys it, since a deck or a
// close-up may still hold it.
//
// Pool configuration keys: "facedown", "card" (a std::shared_ptr<Card>), "cardData" (a server
// card row), "name", "x", "y", "z", "rotationY", "startX", "startY", "startZ", "startRotationY",
// "jump".
class Card3D : public AnimatedObject, public QrvPoolable {
 public:
  static constexpr double kCardWidth = 1350;
  static constexpr double kCardProportion = 88 / 62.5;
  static constexpr const char* kCardBackUrl = "/data/card/textures/card_back.jpg";
  static constexpr double kDrawBiasPerUnit = 100;
  static constexpr double kFlyRise = 1000;
  static constexpr double kFlyScale = 1.3;
  static constexpr double kFlyTilt = -30;
  static double cardLength() { return kCardWidth * kCardProportion; }

  static std::shared_ptr<Card3D> create(const Params& config = {});
  ~Card3D() override;

  // One plane for every card and placeholder.
  static const std::shared_ptr<Geometry>& cardGeometry();
  // One material for every face-down card. Its picture is fetched again from the image library
  // whenever the library no longer holds the one it shows, so a table built after another's
  // teardown (which empties the library's texture cache) still shows backs.
  static const std::shared_ptr<Material>& cardBackMaterial();

  void setY(double value) override;
  bool canPlay() const;
  const std::shared_ptr<Card>& card() const { return card_; }
  bool facedown() const { return facedown_; }
  void setFacedown(bool value);
  bool dimmed() const { return dimmed_; }
  bool highlighted() const { return highlighted_; }
  void setDimmed(bool value);
  void setHighlighted(bool value);
  const std::shared_ptr<Material>& cardMaterial() const { return cardMaterial_; }
  std::shared_ptr<Material> shownMaterial() const;

  void createPoolObject(const Params& config) override;
  void setupPoolObject(const Params& config) override;
  void freePoolObject() override;

  // The hover lift, ignored while moving, already lifted, or with 3D effects off.
  void fly();
  void land();
  bool flown() const { return flown_; }
  bool landed() const { return landed_; }

  std::shared_ptr<CardHelper3D> getHelper(const std::optional<std::string>& orientation = std::nullopt);
  void showHelper(const std::shared_ptr<RenderLayer>& layer, const std::string& orientation);
  void hideHelper();
  const std::shared_ptr<CardHelper3D>& currentHelper() const { return currentHelper_; }

  void updateDurationNumber(int value);
  void removeDurationNumber();
  const std::shared_ptr<NumberBadge>& durationNumber() const { return durationNumber_; }
  int pendingDurationValue() const { return durationNumberValue_; }

  void onViewUpdate() override;
  void onViewFade(bool covered) override;
  std::optional<Point> getNumberPosition() const override;
  std::optional<Point> getTutorialHelperPosition() const override;
  std::optional<glm::vec3> getTutorialHelperPosition3D() const override;
  // The point a position anchor projects, in scene units.
  std::optional<glm::vec3> numberPoint() const;

  void destroy() override;

 protected:
  Card3D() = default;
  void animationUpdate() override;
  void animationComplete() override;

 private:
  void applyConfig(const Params& config);
  void setupFace();
  void releaseFace();
  void applyColour();
  void placeBadge();
  std::shared_ptr<Card3D> self();

  std::shared_ptr<Card> card_;
  bool facedown_ = false;
  bool dimmed_ = false;
  bool highlighted_ = false;
  std::shared_ptr<Material> cardMaterial_;
  std::shared_ptr<TweenGroup> flyTween_;
  bool flown_ = false;
  bool landed_ = true;
  std::shared_ptr<HelperCross3D> crossHelper_;
  std::shared_ptr<HelperArrow3D> arrowHelper_;
  std::shared_ptr<CardHelper3D> currentHelper_;
  std::shared_ptr<NumberBadge> durationNumber_;
  int durationNumberValue_ = 0;
};

}  // namespace qv
