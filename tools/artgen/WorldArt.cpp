/*
 * Makes the pictures that a world's JSON files mention, one output file per path. run() has
 * loadWorld() gather the paths and the card records, then make() composes each picture and write()
 * encodes it under the output folder. The path itself is the recipe: its folder decides size and
 * composition, and a hash of its name picks landscape, portrait and placement, so a name gets the
 * same choices on each run. loadWorld() has to come first because card pictures look up race and
 * class in cards_. Where no source picture is available a painted one takes its place and is
 * counted, and the credits, written last, report that count.
 */
#include "WorldArt.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

#include "Canvas.h"
#include "ImageEncoder.h"
#include "Rng.h"

namespace qv::artgen {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// make() cuts this whole prefix off, so "/data/world/card/x.png" becomes "card/x", while write()
// drops only the leading slash and keeps the folders.
constexpr const char* kPrefix = "/data/world/";
// The share of a portrait's width an icon shows, and how far down its top edge starts.
constexpr double kIconFaceShare = 0.5;
constexpr double kIconFaceTop = 0.06;

// Picked by hash modulo the length of the list, so adding, removing or reordering entries changes
// which landscape many names get. The paths are relative to the art folder.
const std::vector<std::string> kLandscapes = {"story/landscape-battlefield.jpg",
                                              "story/landscape-bridge.jpg",
                                              "story/landscape-castle.jpg",
                                              "story/landscape-coast.jpg",
                                              "story/landscape-hills-01.jpg",
                                              "story/landscape-hills-02.jpg",
                                              "story/landscape-mountains-01.jpg",
                                              "story/landscape-mountains-02.jpg",
                                              "story/landscape-mountains-03.jpg",
                                              "story/landscape-plain.jpg",
                                              "story/swamp-01.jpg",
                                              "story/grim-altar.jpg"};

// Portraits by race id of a card (0: the wild folk every race meets).
const std::map<int, std::vector<std::string>> kRacePortraits = {
    {1,
     {"elves/archer.png", "elves/archer+female.png", "elves/captain.png", "elves/druid.png",
      "elves/fighter.png", "elves/hero.png", "elves/high-lord.png", "elves/lady.png", "elves/lord.png",
      "elves/marksman.png", "elves/marksman+female.png", "elves/ranger.png", "elves/ranger+female.png",
      "elves/scout.png", "elves/shaman.png", "elves/shyde.png", "elves/sorceress.png", "elves/sylph.png"}},
    {2, {"humans/cavalier.png",       "humans/duelist.png",        "humans/fencer.png",
         "humans/general.png",        "humans/grand-knight.png",   "humans/halberdier.png",
         "humans/heavy-infantry.png", "humans/huntsman.png",       "humans/iron-mauler.png",
         "humans/knight.png",         "humans/lancer.png",         "humans/lieutenant.png",
         "humans/longbowman.png",     "humans/mage.png",           "humans/mage+female.png",
         "humans/mage-light.png",     "humans/mage-red.png",       "humans/mage-white.png",
         "humans/marshal.png",        "humans/master-at-arms.png", "humans/paladin.png",
         "humans/pikeman.png",        "humans/royal-guard.png",    "humans/sergeant.png",
         "humans/spearman.png",       "humans/swordsman.png",      "humans/thief.png",
         "humans/trapper.png"}},
    {3,
     {"orcs/archer.png", "orcs/assassin.png", "orcs/crossbowman.png", "orcs/grunt.png", "orcs/grunt-2.png",
      "orcs/grunt-3.png", "orcs/grunt-4.png", "orcs/grunt-5.png", "orcs/grunt-6.png", "orcs/ruler.png",
      "orcs/slayer.png", "orcs/slurbow.png", "orcs/sovereign.png", "orcs/warlord.png", "orcs/warrior.png"}},
    {0,
     {"goblins/pillager.png", "goblins/spearman.png", "goblins/wolf-rider.png", "trolls/troll.png",
      "trolls/troll-shaman.png", "woses/wose.png", "dwarves/fighter.png", "dwarves/runemaster.png",
      "dwarves/thunderer.png", "undead/ghost.png", "undead/wraith.png"}},
};

// The named pictures of the world: avatar looks, items, enemies, races and characters. A hero's
// portrait and a character's picture are ones whose face falls in the avatar's close-up box and
// the icon's crop, with an open face that still reads when an inactive row darkens it (the mounted
// knight, the paladin, the banner-bearing sovereign and the closed-helmed lieutenant do not).
const std::map<std::string, std::string> kNamed = {
    {"portrait/aelinor", "portraits/elves/archer+female.png"},
    {"portrait/sylwen", "portraits/elves/shaman.png"},
    {"portrait/ilythra", "portraits/elves/marksman+female.png"},
    {"portrait/bram_holt", "portraits/humans/sergeant.png"},
    {"portrait/merrow", "portraits/humans/thief.png"},
    {"portrait/edric", "portraits/humans/swordsman.png"},
    {"portrait/grukk", "portraits/orcs/grunt.png"},
    {"portrait/varga", "portraits/orcs/grunt-2.png"},
    {"item/bow", "items/bow-elven.png"},
    {"item/staff", "items/staff-druid.png"},
    {"item/sword", "items/sword-holy.png"},
    {"item/dagger", "items/dagger.png"},
    {"item/axe", "items/axe.png"},
    {"enemy/goblin_raider", "portraits/goblins/pillager.png"},
    {"enemy/troll_whelp", "portraits/trolls/whelp.png"},
    {"enemy/orc_warlord", "portraits/orcs/warlord.png"},
    {"enemy/dark_adept", "portraits/humans/dark-adept.png"},
    {"enemy/lich", "portraits/undead/lich.png"},
    {"race/elf", "portraits/elves/lord.png"},
    {"race/human", "portraits/humans/marshal.png"},
    {"race/orc", "portraits/orcs/ruler.png"},
    {"character/elf_archer", "portraits/elves/archer.png"},
    {"character/elf_keeper", "portraits/elves/druid.png"},
    {"character/human_knight", "portraits/humans/sergeant.png"},
    {"character/human_rogue", "portraits/humans/thief.png"},
    {"character/orc_warrior", "portraits/orcs/warrior.png"},
    {"character/orc_shaman", "portraits/orcs/grunt-2.png"},
    {"backdrop/enemy", "story/swamp-02.jpg"},
    {"background/battlefield", "story/landscape-battlefield_nohumans.jpg"},
    {"background/mountains", "story/landscape-mountains-04.jpg"},
    {"background/crypt", "story/grim-altar.jpg"},
    {"campaign/border_wars", "story/landscape-bridge_sun.jpg"},
    {"campaign/shadow_of_the_crypt", "story/swamp-03.jpg"},
    {"campaign/tournament_spring", "story/landscape-castle.jpg"},
    {"map/great_continent", "maps/wesnoth.png"},
    {"map/shadow_lands", "maps/background.jpg"},
};

// Keyed by the cardClass text of a card record. A class not listed here gets a brown wash and a
// gold frame in make().
const std::map<std::string, Color> kClassTints = {{"attack", Color::hex(0xb03a22)},
                                                  {"defence", Color::hex(0x3a5f8f)},
                                                  {"spell", Color::hex(0x6a3aa0)},
                                                  {"blessing", Color::hex(0xd9a441)},
                                                  {"hero", Color::hex(0xe0b040)}};

// Walks arrays and objects to any depth and keeps the strings that begin with the prefix.
// Iterating an object yields its values, so keys are not looked at. Duplicates are kept here and
// removed by loadWorld().
void collectPaths(const Json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.rfind(kPrefix, 0) == 0) out.push_back(text);
  } else if (value.is_structured()) {
    for (const auto& item : value) collectPaths(item, out);
  }
}

// Draws the picture scaled to cover the rectangle, its focus point kept in view.
void cover(cairo_t* cr, cairo_surface_t* picture, double x, double y, double w, double h, double focusX = 0.5,
           double focusY = 0.5) {
  const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
  // The larger ratio fills both directions and lets one overflow. A 1000 by 500 picture in a 300
  // by 220 box is scaled by 0.44 to 440 by 220, which leaves 140 pixels too many across.
  const double scale = std::max(w / pw, h / ph);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Without the clip the overflow would paint outside the rectangle; the restore below lifts it
  // again.
  cairo_clip(cr);
  // The focus shares out the overflow: 0 shows the left or top edge, 1 the right or bottom edge.
  // With 140 pixels too many, a focus of 0.5 shifts the picture 70 to the left.
  cairo_translate(cr, x + (w - pw * scale) * focusX, y + (h - ph * scale) * focusY);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws the picture at the scale with its top-left corner at (x, y), mirrored when asked.
void place(cairo_t* cr, cairo_surface_t* picture, double x, double y, double scale, bool mirror = false) {
  const double pw = cairo_image_surface_get_width(picture);
  cairo_save(cr);
  // A negative horizontal scale draws leftwards from the origin, so the origin first moves to the
  // right edge. With x 10, width 400 and scale 0.5 it sits at 210 and the mirrored picture still
  // covers 10 to 210.
  cairo_translate(cr, mirror ? x + pw * scale : x, y);
  cairo_scale(cr, mirror ? -scale : scale, scale);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

// The strength comes from the alpha argument alone; the alpha inside the colour is not used.
void shade(cairo_t* cr, double w, double h, const Color& color, double alpha) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
  cairo_fill(cr);
}

// A painted stand-in where the art has no picture: a dusk sky over layered hills, or, for an
// item, a carved totem in the icons' manner.
void paintStandIn(Canvas& canvas, const std::string& name) {
  Rng rng = Rng::forName(name);
  cairo_t* cr = canvas.cr();
  const double w = canvas.width(), h = canvas.height();
  if (name.rfind("item/", 0) == 0) {
    draw::glow(cr, w / 2, h / 2, w * 0.45, Color::hex(0xf3d283, 0.35));
    draw::roundedRect(cr, w * 0.38, h * 0.12, w * 0.24, h * 0.76, w * 0.05);
    draw::fillVertical(cr, w * 0.38, h * 0.12, w * 0.24, h * 0.76, Color::hex(0x8a5a2c),
                       Color::hex(0x3b2819));
    cairo_set_source_rgb(cr, 0.85, 0.64, 0.25);
    for (double eye : {0.3, 0.55}) {
      draw::ellipse(cr, w * 0.45, h * eye, w * 0.03, h * 0.03);
      draw::ellipse(cr, w * 0.55, h * eye, w * 0.03, h * 0.03);
      cairo_fill(cr);
    }
    // Two triangles, one on each side of the post, go into one path and are filled together in the
    // gold set for the eyes. The fill closes each of them.
    cairo_move_to(cr, w * 0.38, h * 0.2);
    cairo_line_to(cr, w * 0.12, h * 0.12);
    cairo_line_to(cr, w * 0.38, h * 0.32);
    cairo_move_to(cr, w * 0.62, h * 0.2);
    cairo_line_to(cr, w * 0.88, h * 0.12);
    cairo_line_to(cr, w * 0.62, h * 0.32);
    cairo_fill(cr);
    return;
  }
  draw::fillVertical(cr, 0, 0, w, h, Color::hex(0x2a3550), Color::hex(0xc07a40));
  // The far ridge is painted first, because the nearer, darker one has to cover its foot.
  draw::ridge(cr, rng, w, h * 0.62, h * 0.06, 0.6, Color::hex(0x3b3040));
  draw::ridge(cr, rng, w, h * 0.78, h * 0.05, 0.8, Color::hex(0x1f1a1c));
  draw::vignette(canvas, 0.55);
  draw::grain(canvas, rng, 0.04);
}

// The thin double border that frames every card picture.
void frame(Canvas& canvas, const Color& tint) {
  cairo_t* cr = canvas.cr();
  // The vignette comes before the lines so that it does not darken the border.
  draw::vignette(canvas, 0.5);
  cairo_set_line_width(cr, 2);
  // A line is centred on its path, so this one covers the pixels from 2 to 4 from the edge. The
  // dark line below, centred on 0.5, fills exactly the outermost pixel, and one pixel of picture
  // shows between them.
  cairo_rectangle(cr, 3, 3, canvas.width() - 6, canvas.height() - 6);
  cairo_set_source_rgba(cr, tint.r, tint.g, tint.b, 0.9);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, canvas.width() - 1, canvas.height() - 1);
  cairo_set_source_rgb(cr, 0.05, 0.04, 0.03);
  cairo_stroke(cr);
}
}  // namespace

// Fills paths_ and cards_. A missing game folder or a JSON file that does not parse fails the
// whole run, whereas a missing rpc folder is simply passed over.
bool WorldArt::loadWorld() {
  const fs::path game = config_.world / "game";
  if (!fs::is_directory(game)) {
    std::cerr << "worldart: no game folder in " << config_.world << "\n";
    return false;
  }
  // The game's records and the canned replies (the character icons among them) name pictures.
  std::vector<fs::path> files;
  for (const fs::path& folder : {game, config_.world / "rpc"}) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified. Sorting makes the result repeatable when a card code appears
  // in more than one file, since the last record read wins.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    // The false argument turns parse exceptions off; a bad file comes back as a discarded value,
    // tested next.
    const Json data = Json::parse(in, nullptr, false);
    if (data.is_discarded()) {
      std::cerr << "worldart: " << file << " does not parse\n";
      return false;
    }
    collectPaths(data, paths_);
    // A record without a race id counts as race 0, the wild folk, and one without a class gets the
    // default tints. The file must hold a list of objects.
    if (file.filename() == "cards.json")
      for (const auto& card : data)
        cards_[card.value("code", "")] = {card.value("race_id", 0), card.value("cardClass", "")};
  }
  // unique() only drops equal neighbours, so the sort has to come first. A picture named by many
  // records is then made once.
  std::sort(paths_.begin(), paths_.end());
  paths_.erase(std::unique(paths_.begin(), paths_.end()), paths_.end());
  return true;
}

// Reads a picture on first use and keeps it for later calls. An empty result is kept too, so a
// file that could not be read is not tried again. The cache owns the surface: callers must check
// for null and must not destroy it.
cairo_surface_t* WorldArt::source(const std::string& relative) {
  auto it = sources_.find(relative);
  if (it == sources_.end()) it = sources_.emplace(relative, readPicture(config_.source / relative)).first;
  return it->second.get();
}

bool WorldArt::write(const std::string& path, cairo_surface_t* picture) {
  Canvas canvas(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
  cairo_set_source_surface(canvas.cr(), picture, 0, 0);
  cairo_paint(canvas.cr());
  // Joining a path that starts with a slash would replace the output folder altogether, hence the
  // dropped first character.
  const fs::path file = config_.out / path.substr(1);
  fs::create_directories(file.parent_path());
  // Only ".png" is written as PNG; any other extension gets JPEG data.
  const auto bytes = file.extension() == ".png" ? encode::png(canvas) : encode::jpeg(canvas);
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ++written_;
  return static_cast<bool>(out);
}

bool WorldArt::make(const std::string& path) {
  // The extension is removed before hashing and lookup, so it has no influence on what is drawn.
  const std::string name = fs::path(path.substr(std::string(kPrefix).size())).replace_extension().string();
  const std::string folder = name.substr(0, name.find('/'));
  const std::string leaf = name.substr(name.find('/') + 1);
  const std::uint64_t hash = Rng::hash(name);
  struct Size {
    int w, h;
  };
  static const std::map<std::string, Size> kSizes = {
      {"card", {300, 220}},     {"avatar", {400, 400}}, {"enemy", {360, 360}}, {"background", {1280, 720}},
      {"campaign", {512, 320}}, {"map", {1800, 1200}},  {"race", {400, 400}},  {"character", {400, 400}}};
  // The 7 is the length of "avatar/". For "avatar/portrait/bram_holt" the kind is "portrait" and
  // the key looked up below is "portrait/bram_holt". For other folders the kind is the folder
  // itself.
  std::string kind = folder == "avatar" ? name.substr(7, name.find('/', 7) - 7) : folder;
  const std::string named = folder == "avatar" ? name.substr(7) : name;
  // The folder sets the size first, with 400 by 400 for unlisted ones. The kind then overrides it,
  // so an avatar's portrait shrinks to 360 and an item to 96, while a backdrop keeps 400.
  Size size = kSizes.count(folder) ? kSizes.at(folder) : Size{400, 400};
  if (kind == "portrait") size = {360, 360};
  if (kind == "item") size = {96, 96};
  // A character's icon: its portrait's face, large enough for the biggest screens' medallions.
  const bool icon = folder == "character" && leaf.rfind("icon/", 0) == 0;
  if (icon) size = {128, 128};
  Canvas canvas(size.w, size.h);
  cairo_t* cr = canvas.cr();

  cairo_surface_t* picture = nullptr;
  // An icon borrows its character's entry: "character/icon/elf_archer" is looked up as
  // "character/elf_archer". The picture stays null if there is no entry or its file could not be
  // read.
  if (auto it = kNamed.find(icon ? "character/" + leaf.substr(5) : named); it != kNamed.end())
    picture = source(it->second);
  // A hero's backdrop is a landscape of its own, chosen by the hero's look.
  else if (kind == "backdrop")
    picture = source(kLandscapes[hash % kLandscapes.size()]);

  if (folder == "card") {
    // A card without a record is treated as race 0 with no class, and a race without a portrait
    // list also falls back to list 0.
    const auto [race, cardClass] = cards_.count(leaf) ? cards_.at(leaf) : std::pair{0, std::string()};
    const auto& portraits = kRacePortraits.at(kRacePortraits.count(race) ? race : 0);
    cairo_surface_t* land = source(kLandscapes[hash % kLandscapes.size()]);
    // Each choice takes its own stretch of the hash, from the landscape in the low bits up to
    // mirroring at bit 40. Changing how one is derived leaves the others alone.
    cairo_surface_t* figure = source("portraits/" + portraits[(hash >> 8) % portraits.size()]);
    if (!land || !figure) {
      paintStandIn(canvas, name);
      ++generated_;
    } else {
      cover(cr, land, 0, 0, size.w, size.h, (hash >> 16) % 100 / 100.0, 0.4);
      const Color tint = kClassTints.count(cardClass) ? kClassTints.at(cardClass) : Color::hex(0x6b4a2e);
      // Both washes are laid before the figure is placed, so they mute the landscape and leave the
      // figure in full colour.
      shade(cr, size.w, size.h, Color::hex(0x000000), 0.3);
      shade(cr, size.w, size.h, tint, 0.22);
      const double scale = 0.78 + ((hash >> 24) % 10) / 100.0;
      // Centres a portrait taken to be 400 pixels wide, then moves it by -30 to 29. At scale 0.8
      // it is 320 wide, so x is -10 plus that shift, from -40 to 19. The scale itself runs from
      // 0.78 to 0.87.
      place(cr, figure, (size.w - 400 * scale) / 2 + double((hash >> 32) % 60) - 30, -12, scale,
            (hash >> 40) & 1);
    }
    const Color tint =
        kClassTints.count(cards_[leaf].second) ? kClassTints.at(cards_[leaf].second) : Color::hex(0xd9a441);
    frame(canvas, tint);
  } else if (!picture) {
    // The name is passed without "avatar/", so that an avatar's item is recognised by its "item/"
    // start and gets the totem.
    paintStandIn(canvas, named);
    ++generated_;
  } else if (icon) {
    // Warm dusk behind the head and shoulders, cut from the upper middle of the portrait.
    draw::glow(cr, size.w / 2.0, size.h * 0.45, size.w * 0.7, Color::hex(0x6b4a2e));
    const double pw = cairo_image_surface_get_width(picture);
    // For a portrait 400 wide the scale is 128 / 200, or 0.64. The offsets become -64 and -15.36,
    // so the icon shows source columns 100 to 300, starting 24 pixels down.
    const double scale = size.w / (pw * kIconFaceShare);
    place(cr, picture, -pw * (1 - kIconFaceShare) / 2 * scale, -pw * kIconFaceTop * scale, scale);
    draw::vignette(canvas, 0.3);
  } else if (kind == "portrait" || folder == "enemy") {
    // Fitted to the width and aligned to the top; what is taller than the canvas is cut off below.
    place(cr, picture, 0, 0, size.w / double(cairo_image_surface_get_width(picture)));
  } else if (kind == "item") {
    draw::glow(cr, size.w / 2.0, size.h / 2.0, size.w * 0.48, Color::hex(0xf3d283, 0.3));
    place(cr, picture, 0, 0, size.w / double(cairo_image_surface_get_width(picture)));
  } else if (folder == "race" || folder == "character") {
    cairo_surface_t* land = source(kLandscapes[hash % kLandscapes.size()]);
    // If the landscape cannot be read, the portrait itself fills the background behind the figure.
    cover(cr, land ? land : picture, 0, 0, size.w, size.h);
    shade(cr, size.w, size.h, Color::hex(0x000000), 0.35);
    place(cr, picture, 0, 0, size.w / double(cairo_image_surface_get_width(picture)));
    draw::vignette(canvas, 0.5);
  } else {
    cover(cr, picture, 0, 0, size.w, size.h);
    // Maps stay evenly bright to their edges, and a backdrop is darkened less than the other
    // scenes.
    if (folder != "map") draw::vignette(canvas, kind == "backdrop" ? 0.35 : 0.5);
  }
  return write(path, canvas.surface());
}

bool WorldArt::run() {
  if (!fs::is_directory(config_.source)) {
    std::cerr << "worldart: no art folder at " << config_.source << "\n";
    return false;
  }
  if (!loadWorld()) return false;
  bool ok = true;
  // make() stands before ok on purpose: the other way round, the first failure would skip all
  // remaining pictures.
  for (const auto& path : paths_) ok = make(path) && ok;
  const fs::path credits = config_.out / "data/world/CREDITS.txt";
  fs::create_directories(credits.parent_path());
  std::ofstream out(credits);
  out << "The pictures in this folder (card pictures, avatar layers, enemy portraits, backgrounds,\n"
         "campaign pictures and the world map) are cut, scaled, tinted and framed at build time from\n"
         "the artwork of The Battle for Wesnoth, as packaged by Debian (wesnoth-1.16-data):\n"
         "portraits, item icons, story landscapes and the world map of data/core/images.\n"
         "Copyright (C) 2003 and later, the Battle for Wesnoth project and its artists\n"
         "(see data/core/images/portraits/ARTISTS in that package).\n"
         "Licence: GNU General Public License, version 2 or (at your option) any later version.\n"
         "The source of the artwork is that package; the changes made here are crops, scaling,\n"
         "tints, borders and vignettes. Pictures the artwork lacks ("
      << generated_
      << " here) are painted by the generator.\n"
         "These files are test content for the protocol test server only; they are not part of\n"
         "the client's packaged pictures.\n";
  ++written_;
  return ok && static_cast<bool>(out);
}

}  // namespace qv::artgen
