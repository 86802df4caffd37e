/*
 * Turns a content path into an encoded picture in two steps: it first chooses a plan, which is a
 * canvas size and a paint function, then creates the canvas, runs the function and encodes the
 * result. The folders of the path choose the branch and the file stem chooses the subject. Many
 * plans hold references to the path, the texts or the character painter, so a plan must run while
 * those still live; paintPicture keeps them alive until the painting is done.
 */
#include "PicturePainter.h"

#include <functional>

#include "CardPainter.h"
#include "CharacterPainter.h"
#include "IconPainter.h"
#include "ImageEncoder.h"
#include "Scene.h"
#include "StoryPainter.h"

namespace qv::artgen {

namespace {

// The size is kept apart from the painting because the canvas has to exist before paint can run on
// it.
struct Plan {
  int width, height;
  std::function<void(Canvas&)> paint;
};

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test comes first, since the unsigned subtraction would wrap round for a text
  // shorter than the tail.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

Plan tablePlan(const std::string& stem) {
  if (stem == "table_crypt" || stem == "table_tavern")
    return {1280, 720, [crypt = stem == "table_crypt"](Canvas& c) {
              Rng rng = Rng::forName(crypt ? "crypt" : "tavern");
              paintInterior(c, rng, crypt);
            }};
  bool light = stem.rfind("light", 0) == 0;
  // The generator is copied into the lambda, because this local is gone when the plan runs;
  // mutable lets the copy advance as it draws.
  Rng rng = Rng::forName(stem);
  if (endsWith(stem, "_side")) return {1024, 128, [=](Canvas& c) mutable { paintTableSide(c, rng, light); }};
  return {1024, 1024, [=](Canvas& c) mutable { paintTableTop(c, rng, light); }};
}

// Named folders are tested before the general cases, since otherwise "base" or "icons" would be
// taken for a character's folder. Locals such as folder and set are captured by value because they
// end with this call.
Plan characterPlan(const ContentPath& p, const CharacterPainter& characters) {
  std::string folder = p.folderPart(1), set = p.folderPart(2);
  if (folder.empty()) return {256, 256, [&](Canvas& c) { characters.newCharacter(c); }};
  if (folder == "base")
    return {kAvatarSize, kAvatarSize, [&, character = characterFolderOf(p.stem)](Canvas& c) {
              characters.composed(c, character, "set1", true);
            }};
  if (folder == "icons")
    return {64, 64, [&, character = characterFolderOf(p.stem)](Canvas& c) { characters.icon(c, character); }};
  if (folder == "premium_sets") return {200, 200, [&](Canvas& c) { characters.premiumSet(c, p.stem); }};
  if (!set.empty())
    return {kAvatarSize, kAvatarSize,
            [&, folder, set](Canvas& c) { characters.layer(c, folder, set, p.stem); }};
  if (p.stem == "background")
    return {kAvatarSize, kAvatarSize, [&, folder](Canvas& c) { characters.background(c, folder); }};
  return {kAvatarSize, kAvatarSize, [&, folder](Canvas& c) { characters.figure(c, folder); }};
}

Plan cardPlan(const ContentPath& p, const Text& text) {
  std::string kind = p.folderPart(1);
  if (kind == "frame") {
    // Strips the 11 characters of the prefix, so "card-frame-gold" gives "gold"; a stem without
    // the prefix is used whole.
    std::string material = p.stem.rfind("card-frame-", 0) == 0 ? p.stem.substr(11) : p.stem;
    return {kCardWidth, kCardHeight, [material](Canvas& c) { paintCardFrame(c, material); }};
  }
  if (kind == "icon") return {64, 64, [&](Canvas& c) { paintCardIcon(c, p.stem); }};
  if (kind == "textures") {
    if (p.stem == "card_deck_side") return {450, 64, [](Canvas& c) { paintDeckSide(c); }};
    std::string back = p.stem == "card_back_collector"     ? "collector"
                       : p.stem == "card_back_random_deck" ? "random"
                                                           : "default";
    return {kCardWidth, kCardHeight, [&, back](Canvas& c) { paintCardBack(c, back, text); }};
  }
  return {kArtWidth, kArtHeight, [&](Canvas& c) { paintCardArt(c, p.stem, text); }};
}

Plan planFor(const ContentPath& p, const CharacterPainter& characters, const Text& text) {
  std::string area = p.folderPart(0);
  if (area == "card") return cardPlan(p, text);
  if (area == "character") return characterPlan(p, characters);
  if (area == "achievement") return {128, 128, [&](Canvas& c) { paintBadge(c, p.stem); }};
  if (area == "campaign") {
    if (p.stem == "map_of_quarvyn")
      return {1024, 768, [&](Canvas& c) {
                Rng rng = Rng::forName(p.stem);
                paintWorldMap(c, rng, text);
              }};
    return {512, 320, [&](Canvas& c) { paintCampaign(c, p.stem, text); }};
  }
  if (area == "table") return tablePlan(p.stem);
  if (area == "menu") return {1280, 800, [](Canvas& c) { paintLobbyBackground(c); }};
  if (area == "tournament") return {400, 560, [&](Canvas& c) { paintPoster(c, p.stem, text); }};
  if (area == "tutorial") return {320, 200, [&](Canvas& c) { paintTutorial(c, p.stem, text); }};
  if (area == "welcome") return {600, 360, [&](Canvas& c) { paintWelcome(c, p.stem, text); }};
  // An area not named above is painted as card art, so an unknown path still gets a plan.
  return {kArtWidth, kArtHeight, [&](Canvas& c) { paintCardArt(c, p.stem, text); }};
}

}  // namespace

Picture paintPicture(const ContentPath& path, const ContentIndex& index, const Text& text) {
  CharacterPainter characters(index, text);
  Plan plan = planFor(path, characters, text);
  Canvas canvas(plan.width, plan.height);
  // JPEG has no alpha channel, so its ground must go down before the painter runs; other
  // extensions are encoded as PNG.
  bool jpeg = path.extension == "jpg" || path.extension == "jpeg";
  if (jpeg) {  // an opaque ground under whatever the painter leaves open
    cairo_set_source_rgb(canvas.cr(), 0.07, 0.06, 0.06);
    cairo_paint(canvas.cr());
  }
  plan.paint(canvas);
  Picture picture{plan.width, plan.height, jpeg ? encode::jpeg(canvas) : encode::png(canvas)};
  return picture;
}

}  // namespace qv::artgen
