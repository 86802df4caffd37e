/*
 * Chooses the look of a card, an emblem with its colours, from the words in the card's name.
 * cardFamilyOf walks a fixed table of families and asks matches about each key word until one
 * fits; a name that fits none gets a family by its hash. The order of the rows is therefore a
 * priority list, and moving or adding a row can change the look of existing cards.
 */
#include "CardFamily.h"

#include <array>
#include <string_view>
#include <vector>

#include "Rng.h"

namespace qv::artgen {

namespace {

struct FamilyWords {
  CardFamily family;
  // The views point at string literals, which live as long as the program; a view of a temporary
  // string would dangle.
  std::vector<std::string_view> words;
};

// Built once, on the first call, and not changed afterwards, so references into it stay valid for
// later callers.
const std::vector<FamilyWords>& families() {
  // Rows higher up win. "fire_arrow" becomes fire, although "arrow" is listed under ranged. Storm
  // has to stand above holy because holy's "light" is also the beginning of "lightning". Key words
  // must be spelled as in the card names, in the same case, since they are compared letter by
  // letter.
  static const std::vector<FamilyWords> table = {
      {{"alchemy", Emblem::Flask, Color::hex(0x10201f), Color::hex(0x2f6660), Color::hex(0x081211),
        Color::hex(0xa0fff0), Color::hex(0xe0443a), Color::hex(0xb8fff4)},
       {"potion", "elixir", "rum", "bomb", "explosion", "acid", "makers"}},
      {{"fire", Emblem::Flame, Color::hex(0x3a0d08), Color::hex(0xa8361a), Color::hex(0x1f0805),
        Color::hex(0xffa040), Color::hex(0xf07a22), Color::hex(0xffb060)},
       {"fire", "burn", "inflamed", "armageddon", "sunset", "rage", "fury", "blood_festival"}},
      {{"storm", Emblem::Bolt, Color::hex(0x0b1530), Color::hex(0x2c4f8f), Color::hex(0x080d1c),
        Color::hex(0x8fc8ff), Color::hex(0x9fd0ff), Color::hex(0xc8e4ff)},
       {"lightning", "lighting", "shock", "bolt", "energy", "hurricane", "hypersonic"}},
      {{"holy", Emblem::Sun, Color::hex(0x3a2a10), Color::hex(0xc9a14f), Color::hex(0x241a0b),
        Color::hex(0xfff0b8), Color::hex(0xf5d270), Color::hex(0xfff4cc)},
       {"holy",        "bless",     "baptism", "celestial",   "crucifix", "devotion", "light",
        "prayer",      "sanctuar",  "justice", "faith",       "guradian", "honor",    "purification",
        "resurection", "cleansing", "purge",   "enlightment", "heroism",  "sacred",   "royal"}},
      {{"arcane", Emblem::Star, Color::hex(0x1d0b2e), Color::hex(0x5a2d8a), Color::hex(0x12071d),
        Color::hex(0xd9a0ff), Color::hex(0xc27cf0), Color::hex(0xe6c0ff)},
       {"magic", "mind", "brain", "dispel", "enchant", "mystify", "charm", "spiritual", "soul", "sainity",
        "wisdom", "sixth", "concentration", "haunting", "glare"}},
      {{"nature", Emblem::Leaf, Color::hex(0x0d2412), Color::hex(0x3f7a3a), Color::hex(0x081409),
        Color::hex(0xc8f0a0), Color::hex(0x6fc25a), Color::hex(0xd8ffb0)},
       {"nature", "forest", "tree", "lifeseed", "bees", "herb", "elders", "elf", "elven", "camouflage",
        "healing", "cure", "elixir", "vitality", "tighten"}},
      {{"beast", Emblem::Paw, Color::hex(0x2a1a0c), Color::hex(0x7a5230), Color::hex(0x160d06),
        Color::hex(0xf0c890), Color::hex(0xc89058), Color::hex(0xf5d8a8)},
       {"bear", "wolf", "unicorn", "beastial", "roar", "hunt", "totem", "bone", "horn", "instinct", "leap"}},
      {{"ranged", Emblem::Arrow, Color::hex(0x1a2216), Color::hex(0x5b6b3e), Color::hex(0x0e130b),
        Color::hex(0xf2e6b0), Color::hex(0xd8c07a), Color::hex(0xfff2c0)},
       {"arrow", "shot", "snipe", "aiming", "loading", "accuracy", "precision", "throw"}},
      {{"shadow", Emblem::Dagger, Color::hex(0x0c0a12), Color::hex(0x2e2640), Color::hex(0x060509),
        Color::hex(0xa89cd0), Color::hex(0x9a8fb8), Color::hex(0xb8a8e8)},
       {"ambush",  "backstab",   "blind",    "dazzle",   "death",   "deceiving", "dirty",
        "disarm",  "disguise",   "shadow",   "smoke",    "stealth", "trap",      "sabotage",
        "cripple", "immobilize", "paralyze", "shackles", "disturb", "fear",      "curse",
        "illness", "foul",       "poison",   "pacify",   "knife"}},
      {{"war", Emblem::Swords, Color::hex(0x2a0e0c), Color::hex(0x7c2a22), Color::hex(0x160706),
        Color::hex(0xffc0a0), Color::hex(0xd9dde2), Color::hex(0xffb090)},
       {"axe",    "cleave",   "hack",     "slice",       "sword",    "weapon",    "blow",
        "strike", "critical", "lacerate", "ravage",      "rampage",  "marauding", "rush",
        "battle", "war",      "orc",      "bloodthirst", "headbutt", "punch",     "jab",
        "kick",   "staff",    "counter",  "superiority", "moral",    "charge"}},
      {{"guard", Emblem::Shield, Color::hex(0x141c26), Color::hex(0x4a5a6e), Color::hex(0x0a0e14),
        Color::hex(0xd8e4f0), Color::hex(0x6f8fb8), Color::hex(0xe0ecff)},
       {"shield", "guard", "parry", "dodge", "evade", "cover", "stand", "plate", "iron", "endurance",
        "resistance", "reflect", "entrech", "cloak", "protection"}},
      {{"command", Emblem::Crown, Color::hex(0x231407), Color::hex(0x6e4a1c), Color::hex(0x130b04),
        Color::hex(0xffe0a0), Color::hex(0xe0b040), Color::hex(0xffe8b0)},
       {"leadership", "diplomacy", "strategy", "tactic", "paln", "inner", "quick", "run", "encounter",
        "clearance", "archness", "drums", "mood", "will"}},
      {{"wind", Emblem::Whirl, Color::hex(0x1c2226), Color::hex(0x6c7f86), Color::hex(0x0e1113),
        Color::hex(0xe8f4f0), Color::hex(0xc0d8d4), Color::hex(0xf0fffa)},
       {"wind", "dust", "fog", "breath", "quickness", "agilty"}},
  };
  return table;
}

// A word matches a name when one of the name's words begins with it ("enchant" matches
// "enchantment", "rage" does not match "barrage"); a word with an underscore matches anywhere.
bool matches(const std::string& name, std::string_view word) {
  // Such a word needs a search of the whole name, because the pieces compared below are cut at
  // underscores and never contain one. It may therefore also start in the middle of a word.
  if (word.find('_') != std::string_view::npos) return name.find(word) != std::string::npos;
  // Each pass looks at one piece between underscores. For "magic_bolt" and the word "bolt", the
  // first piece is "magic" and fails, start moves to 6, and the second piece matches. An empty
  // name has no pieces and gives false.
  for (std::size_t start = 0; start < name.size();) {
    std::size_t end = name.find('_', start);
    // The last piece has no underscore after it and runs to the end of the name; start then passes
    // the end and the loop stops.
    if (end == std::string::npos) end = name.size();
    // The comparison is held inside the current piece, so a word cannot match across an
    // underscore. A piece shorter than the word fails: "min" does not match "mind". A longer one
    // needs only the right beginning, so "war" also accepts "warrior".
    if (name.compare(start, std::min(word.size(), end - start), word) == 0 && end - start >= word.size())
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// The returned reference points into the static table, so the caller neither owns nor frees it.
const CardFamily& cardFamilyOf(const std::string& cardName) {
  const auto& table = families();
  // The outer loop goes over families, so the row decides and not the place of the word in the
  // name: "healing_potion" becomes alchemy through "potion", though "healing" comes first and
  // belongs to nature.
  for (const auto& entry : table)
    for (auto word : entry.words)
      if (matches(cardName, word)) return entry.family;
  // The remainder is below the table size, so the index is in range as long as the table has a
  // row. Adding or removing a row changes the divisor and can move every unmatched name to another
  // family.
  return table[Rng::hash(cardName) % table.size()].family;
}

}  // namespace qv::artgen
