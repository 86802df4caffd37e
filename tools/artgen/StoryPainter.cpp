/*
 * Paints the pictures that carry a message: tutorial lessons, welcome panels, campaign scenes,
 * tournament posters and the lobby background. The name given to a painter chooses emblem, scenery
 * or heading and also seeds its generator, so a name keeps its look; the lobby uses a fixed one. A
 * table, a landscape or a plain gradient goes down first, then emblems and lettering on top.
 * Headings come from the name unless a fixed phrase is set for it.
 */
#include "StoryPainter.h"

#include <cmath>
#include <map>

#include "Emblem.h"
#include "Scene.h"

namespace qv::artgen {

namespace {

bool has(const std::string& name, const char* word) {
  return name.find(word) != std::string::npos;
}

// A parchment banner with a heading, across the box.
void banner(cairo_t* cr, const Text& text, const std::string& heading, double x, double y, double w,
            double h) {
  // Both ends are notched inwards by 0.3 of the height: a banner 38 high has notches about 11
  // deep. The text box starts 0.4 in from either side, which keeps the heading clear of them.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w - h * 0.3, y + h / 2);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x + h * 0.3, y + h / 2);
  cairo_close_path(cr);
  draw::shade(cr, palette::parchment, x, y, x, y + h, 2);
  TextStyle style{.face = Face::Serif,
                  .size = h * 0.62,
                  .fill = palette::walnutDark,
                  .outline = palette::parchment,
                  .outlineWidth = 0,
                  .shadow = false,
                  .maxLines = 1};
  text.draw(cr, heading, style, x + h * 0.4, y, w - h * 0.8, h);
}

// The first matching word wins, so the order carries meaning: "attack_bonus" gives the burst,
// because "bonus" is tested before "attack". A subject with none of the words gets the star.
Emblem tutorialEmblem(const std::string& s) {
  if (has(s, "chat")) return Emblem::Bubble;
  if (has(s, "log")) return Emblem::Scroll;
  if (has(s, "energy")) return Emblem::Bolt;
  if (has(s, "duration")) return Emblem::Hourglass;
  if (has(s, "bonus") || has(s, "damage")) return Emblem::Burst;
  if (has(s, "info")) return Emblem::Eye;
  if (has(s, "collector")) return Emblem::Cards;
  if (has(s, "random")) return Emblem::Question;
  if (has(s, "combo")) return Emblem::Star;
  if (has(s, "hand")) return Emblem::Hand;
  if (has(s, "instructor")) return Emblem::Helmet;
  if (has(s, "pause")) return Emblem::Hourglass;
  if (has(s, "summed")) return Emblem::Crown;
  if (has(s, "tournament")) return Emblem::Trophy;
  if (has(s, "attack")) return Emblem::Swords;
  if (has(s, "defence")) return Emblem::Shield;
  if (has(s, "equip")) return Emblem::Helmet;
  if (has(s, "discard")) return Emblem::BrokenShield;
  if (has(s, "draw")) return Emblem::Card;
  if (has(s, "proceed")) return Emblem::Arrow;
  return Emblem::Star;
}

// The phase pie of the battle screen, the given sector lit.
void phasePie(cairo_t* cr, double cx, double cy, double r, int lit) {
  for (int i = 0; i < 5; ++i) {
    // The first sector starts at the top, and with y pointing down the others follow clockwise.
    // Each takes 72 degrees less 0.06 radians, which leaves a narrow gap. A lit value outside 0 to
    // 4 lights none.
    double a0 = -M_PI / 2 + i * 2 * M_PI / 5, a1 = a0 + 2 * M_PI / 5 - 0.06;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    draw::shade(cr, i == lit ? palette::gold : palette::ironDark, cx - r, cy - r, cx + r, cy + r, 1.5);
  }
}

}  // namespace

void paintTutorial(Canvas& canvas, const std::string& subject, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName(subject);
  paintTableTop(canvas, rng, false);
  draw::glow(cr, w * 0.5, h * 0.45, h * 0.55, palette::goldLight.withAlpha(0.35));
  // A card on the table, and the lesson's symbol beside it.
  cairo_save(cr);
  // Moving the origin to the card's centre lets its shapes be given around zero and tilts the card
  // about its own middle, by 0.12 radians anticlockwise. The restore below ends both before the
  // symbol is placed.
  cairo_translate(cr, w * 0.3, h * 0.46);
  cairo_rotate(cr, -0.12);
  draw::roundedRect(cr, -h * 0.2, -h * 0.27, h * 0.4, h * 0.54, 6);
  draw::shade(cr, palette::parchment, 0, -h * 0.27, 0, h * 0.27, 2);
  draw::roundedRect(cr, -h * 0.16, -h * 0.23, h * 0.32, h * 0.22, 3);
  draw::shade(cr, palette::magic.darker(0.3), 0, -h * 0.23, 0, 0, 1);
  cairo_restore(cr);
  static const std::map<std::string, int> phases = {
      {"draw_phase", 0}, {"equip_phase", 1}, {"attack_phase", 2}, {"defence_phase", 3}, {"discard_phase", 4}};
  // The pie needs the exact subject, while the emblem is chosen by words inside it. "attack_phase"
  // lights sector 2 and also finds the swords.
  auto phase = phases.find(subject);
  if (phase != phases.end())
    phasePie(cr, w * 0.68, h * 0.42, h * 0.24, phase->second);
  else
    drawEmblem(cr, tutorialEmblem(subject), w * 0.68, h * 0.42, h * 0.46, palette::goldLight);
  // Drawn after the pie so that it lies on top, and at 0.2 of the height instead of 0.46 so that
  // the sectors stay visible around it.
  if (phase != phases.end())
    drawEmblem(cr, tutorialEmblem(subject), w * 0.68, h * 0.42, h * 0.2, palette::parchment);
  banner(cr, text, Text::titleFromName(subject), w * 0.06, h * 0.76, w * 0.88, h * 0.19);
  draw::vignette(canvas, 0.4);
}

void paintWelcome(Canvas& canvas, const std::string& name, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName(name);
  std::string heading = name == "welcome1"   ? "Welcome to Quarvyn"
                        : name == "welcome2" ? "Collect Cards, Build Decks"
                        : name == "welcome3" ? "Battle for Glory"
                                             : Text::titleFromName(name);
  cairo_save(cr);
  draw::roundedRect(cr, 0, 0, w, h, 24);
  // The clip rounds the corners of the scene and its emblems. It lasts until the matching restore,
  // so the frame and the banner are drawn without it.
  cairo_clip(cr);
  Canvas scene(canvas.width(), canvas.height());
  // The landscape is painted on a canvas of its own and then laid in through the clip. "human"
  // holds none of the words sceneThemeFor looks for, so it selects the default castle theme.
  paintLandscape(scene, rng,
                 sceneThemeFor(name == "welcome3"   ? "orc"
                               : name == "welcome2" ? "elf"
                                                    : "human"));
  cairo_set_source_surface(cr, scene.surface(), 0, 0);
  cairo_paint(cr);
  if (name == "welcome2") {
    for (int i = 0; i < 5; ++i) {
      cairo_save(cr);
      // The offset i - 2 runs from -2 to 2, which spreads the five cards from -0.18 to 0.18 of the
      // width. The origin lies below the card centres, so the turns of up to 0.36 radians open
      // them like a fan.
      cairo_translate(cr, w * 0.5 + (i - 2) * w * 0.09, h * 0.6);
      cairo_rotate(cr, (i - 2) * 0.18);
      // Dividing by 4.0 keeps the fraction: the mix runs 0, 0.25, 0.5, 0.75, 1 from blue to red.
      drawEmblem(cr, Emblem::Card, 0, -h * 0.2, h * 0.42, Color::hex(0x3f7fd0).mix(palette::danger, i / 4.0));
      cairo_restore(cr);
    }
  } else {
    drawEmblem(cr, name == "welcome3" ? Emblem::Swords : Emblem::Crown, w / 2, h * 0.42, h * 0.4,
               palette::gold);
  }
  cairo_restore(cr);
  draw::roundedRect(cr, 3, 3, w - 6, h - 6, 22);
  draw::setColor(cr, palette::gold);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  banner(cr, text, heading, w * 0.1, h * 0.76, w * 0.8, h * 0.15);
}

void paintCampaign(Canvas& canvas, const std::string& name, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName(name);
  paintLandscape(canvas, rng, sceneThemeFor(name));
  if (has(name, "siege"))
    draw::motes(cr, rng, w * 0.4, h * 0.3, w * 0.5, h * 0.4, 30, Color::hex(0xff7030), 2.5);
  // The emblem has its own order of words, apart from the theme's: "orc_hunt" gets the arrow here
  // but the orc scenery above.
  Emblem emblem = has(name, "hunt")    ? Emblem::Arrow
                  : has(name, "royal") ? Emblem::Crown
                  : has(name, "orc")   ? Emblem::Skull
                  : has(name, "elf")   ? Emblem::Leaf
                                       : Emblem::Tower;
  drawEmblem(cr, emblem, w * 0.18, h * 0.32, h * 0.32, palette::goldLight);
  TextStyle title{.face = Face::Serif, .size = h * 0.13, .fill = palette::goldLight, .maxLines = 1};
  // The darkening must come before the title, whose light gold letters need a dark ground. It
  // starts at 0.7 of the height and the title box at 0.76.
  draw::fillVertical(cr, 0, h * 0.7, w, h * 0.3, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.7});
  text.draw(cr, Text::titleFromName(name), title, w * 0.05, h * 0.76, w * 0.9, h * 0.2);
  draw::vignette(canvas, 0.5);
}

void paintPoster(Canvas& canvas, const std::string& name, const Text& text) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName(name);
  draw::fillVertical(cr, 0, 0, w, h, Color::hex(0x4a1410), Color::hex(0x160605));
  draw::glow(cr, w / 2, h * 0.42, w * 0.7, palette::goldLight.withAlpha(0.4));
  for (int i = 0; i < 16; ++i) {  // sunburst
    // The 16 rays stand 22.5 degrees apart and are 0.16 radians wide, about 9 degrees. At 400 by
    // 560 their length of 560 exceeds the 381 or so to the farthest corner, so they run off the
    // poster.
    double a = i * M_PI / 8;
    cairo_move_to(cr, w / 2, h * 0.42);
    cairo_line_to(cr, w / 2 + std::cos(a - 0.08) * h, h * 0.42 + std::sin(a - 0.08) * h);
    cairo_line_to(cr, w / 2 + std::cos(a + 0.08) * h, h * 0.42 + std::sin(a + 0.08) * h);
    cairo_close_path(cr);
    draw::setColor(cr, palette::gold.withAlpha(0.1));
    cairo_fill(cr);
  }
  drawEmblem(cr, Emblem::Trophy, w / 2, h * 0.42, w * 0.5, palette::gold);
  drawEmblem(cr, Emblem::Swords, w / 2, h * 0.42, w * 0.8, palette::iron.withAlpha(0.9));
  // The trophy goes on again over the swords, so that they appear crossed behind it; at 0.8 of the
  // width against 0.5 they reach out on both sides.
  drawEmblem(cr, Emblem::Trophy, w / 2, h * 0.42, w * 0.5, palette::gold);
  banner(cr, text, "Tournament", w * 0.08, h * 0.08, w * 0.84, h * 0.12);
  TextStyle sub{.face = Face::Serif, .size = h * 0.06, .fill = palette::goldLight, .maxLines = 1};
  // The default poster has a fixed slogan; other names are turned into a title.
  text.draw(cr, name == "default_poster" ? "Fight for Glory" : Text::titleFromName(name), sub, w * 0.08,
            h * 0.78, w * 0.84, h * 0.1);
  cairo_rectangle(cr, 8, 8, w - 16, h - 16);
  draw::setColor(cr, palette::gold);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  draw::grain(canvas, rng, 0.03);
  draw::vignette(canvas, 0.5);
}

// Starts from the default castle theme and replaces its sky, light and fog before painting; the
// castle and the five pines stay as the theme sets them.
void paintLobbyBackground(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  double w = canvas.width(), h = canvas.height();
  Rng rng = Rng::forName("menu");
  SceneTheme theme = sceneThemeFor("human");
  theme.skyTop = Color::hex(0x0e0c14);
  theme.skyBottom = Color::hex(0x5a3a2a);
  // The moon on the right: clear of the login form and the bars on every stage shape, and behind
  // the lobby's news window.
  theme.lightX = 0.8;
  // At 1280 by 800 the moon's centre lies at 1024, 240 with a radius of 56.
  theme.lightY = 0.3;
  theme.lightSize = 0.07;
  theme.fog = true;
  paintLandscape(canvas, rng, theme);
  // A darker middle, where the pages sit.
  draw::fillVertical(cr, 0, 0, w, h, Color{0, 0, 0, 0.15}, Color{0, 0, 0, 0.45});
  draw::vignette(canvas, 0.75);
}

}  // namespace qv::artgen
