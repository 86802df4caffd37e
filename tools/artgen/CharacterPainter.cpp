/*
 * Builds the pictures of characters from a rig, an outfit set and a background. The content index
 * tells which layers a set has, and composed sorts them by depth and slips the bare figure in
 * between. The icon and the premium picture reuse composed, while the picture for a new character
 * draws a darkened knight without an outfit.
 */
#include "CharacterPainter.h"

#include <algorithm>
#include <cmath>

#include "AvatarLayer.h"
#include "AvatarRig.h"
#include "Emblem.h"
#include "Scene.h"

namespace qv::artgen {

// The order of the tests matters: "elf_elder" also contains "elf", so keeper and elder are looked
// for first. A name that matches nothing becomes the knight.
std::string characterFolderOf(const std::string& name) {
  if (name.find("keeper") != std::string::npos || name.find("elder") != std::string::npos)
    return "elf_keeper";
  if (name.find("elf") != std::string::npos) return "elf_archer";
  if (name.find("rogue") != std::string::npos || name.find("rouge") != std::string::npos ||
      name.find("pirate") != std::string::npos)
    return "human_rogue";
  if (name.find("orc") != std::string::npos) return "orc_warrior";
  return "human_knight";
}

void CharacterPainter::background(Canvas& canvas, const std::string& character) const {
  Rng rng = Rng::forName(character, 0xb6);
  // The theme is a local copy, so centring the light behind the hero leaves the character's own
  // scene as it was.
  SceneTheme theme = sceneThemeFor(character);
  theme.lightX = 0.5;
  theme.lightY = 0.32;
  theme.lightSize = 0.2;
  paintLandscape(canvas, rng, theme);
  draw::vignette(canvas, 0.6);
}

void CharacterPainter::figure(Canvas& canvas, const std::string& character) const {
  drawFigure(canvas.cr(), rigFor(character));
}

void CharacterPainter::layer(Canvas& canvas, const std::string& character, const std::string& set,
                             const std::string& layerName) const {
  drawLayer(canvas.cr(), rigFor(character), set, layerName);
}

void CharacterPainter::composed(Canvas& canvas, const std::string& character, const std::string& set,
                                bool withBackground) const {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // From here on everything is drawn in 400 by 400 hero units, whatever the size of the canvas.
  cairo_scale(cr, canvas.width() / double(kAvatarSize), canvas.height() / double(kAvatarSize));
  if (withBackground) {
    // background paints a whole canvas, so it gets one of full hero size, which is then drawn
    // through the scale.
    Canvas back(kAvatarSize, kAvatarSize);
    background(back, character);
    cairo_set_source_surface(cr, back.surface(), 0, 0);
    cairo_paint(cr);
  }
  auto rig = rigFor(character);
  std::vector<std::string> layers = index_.layersOf(character, set);
  // A stable sort keeps layers of equal depth in the order of the index.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const auto& a, const auto& b) { return layerDepth(a) < layerDepth(b); });
  bool figureDrawn = false;
  for (const auto& name : layers) {
    // The figure goes in just before the first layer above its depth; a layer at exactly
    // kFigureDepth ends up behind it.
    if (!figureDrawn && layerDepth(name) > kFigureDepth) {
      drawFigure(cr, rig);
      figureDrawn = true;
    }
    drawLayer(cr, rig, set, name);
  }
  // Reached when no layer lies in front, also for a set with no layers at all.
  if (!figureDrawn) drawFigure(cr, rig);
  cairo_restore(cr);
}

void CharacterPainter::icon(Canvas& canvas, const std::string& character) const {
  cairo_t* cr = canvas.cr();
  double s = canvas.width();
  auto rig = rigFor(character);
  Canvas hero(kAvatarSize, kAvatarSize);
  composed(hero, character, "set1", true);
  cairo_arc(cr, s / 2, s / 2, s * 0.46, 0, 2 * M_PI);
  cairo_save(cr);
  cairo_clip(cr);
  // At s = 210 the scale is 2, so 105 hero units span the icon, starting at the rig's closeX and
  // closeY.
  double scale = s / 105.0;  // the face rectangle fills the icon
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, hero.surface(), -rig.closeX(), -rig.closeY());
  cairo_paint(cr);
  cairo_restore(cr);
  // The ring is drawn after the restore, since the clip would cut off its outer half.
  cairo_arc(cr, s / 2, s / 2, s * 0.46, 0, 2 * M_PI);
  draw::setColor(cr, palette::gold);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
}

void CharacterPainter::premiumSet(Canvas& canvas, const std::string& name) const {
  cairo_t* cr = canvas.cr();
  double s = canvas.width();
  draw::glow(cr, s / 2, s * 0.45, s * 0.5, palette::goldLight.withAlpha(0.6));
  draw::starPath(cr, s / 2, s * 0.45, s * 0.48, s * 0.3, 12);
  draw::setColor(cr, palette::gold.withAlpha(0.35));
  cairo_fill(cr);
  // Drawn without a background so the glow and star behind the hero stay visible.
  composed(canvas, characterFolderOf(name), "set3", false);
  TextStyle label{.face = Face::Serif, .size = s * 0.11, .fill = palette::goldLight, .maxLines = 1};
  text_.draw(cr, Text::titleFromName(name), label, 4, s * 0.84, s - 8, s * 0.15);
}

void CharacterPainter::newCharacter(Canvas& canvas) const {
  cairo_t* cr = canvas.cr();
  double s = canvas.width();
  Rng rng = Rng::forName("new_character");
  draw::fillVertical(cr, 0, 0, s, s, palette::walnut, palette::charcoal);
  draw::glow(cr, s / 2, s * 0.45, s * 0.5, palette::goldLight.withAlpha(0.45));
  cairo_save(cr);
  cairo_scale(cr, s / kAvatarSize, s / kAvatarSize);
  // This rig is a copy, so the dark skin affects this picture alone.
  auto rig = rigFor("human_knight");
  rig.skin = Color::hex(0x2a2024);  // a silhouette waiting for its hero
  drawFigure(cr, rig);
  cairo_restore(cr);
  drawEmblem(cr, Emblem::Question, s / 2, s * 0.42, s * 0.34, palette::goldLight);
  TextStyle label{.face = Face::Serif, .size = s * 0.12, .fill = palette::goldLight, .maxLines = 1};
  text_.draw(cr, "New Hero", label, 8, s * 0.8, s - 16, s * 0.16);
  draw::grain(canvas, rng, 0.03);
  draw::vignette(canvas, 0.5);
}

}  // namespace qv::artgen
