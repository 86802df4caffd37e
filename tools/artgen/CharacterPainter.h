#pragma once

#include <string>

#include "Canvas.h"
#include "ContentIndex.h"
#include "Text.h"

namespace qv::artgen {

constexpr int kAvatarSize = 400;

// The pictures of the characters: each layer of the hero picture is a 400 by 400 transparent
// canvas with its part drawn in place, so layers drawn at (0, 0) in depth order make the hero.
class CharacterPainter {
 public:
  CharacterPainter(const ContentIndex& index, const Text& text) : index_(index), text_(text) {}

  void background(Canvas& canvas, const std::string& character) const;
  void figure(Canvas& canvas, const std::string& character) const;
  void layer(Canvas& canvas, const std::string& character, const std::string& set,
             const std::string& layer) const;
  // The whole hero of one set over its background ("base" pictures, icons, premium sets).
  void composed(Canvas& canvas, const std::string& character, const std::string& set,
                bool withBackground) const;
  void icon(Canvas& canvas, const std::string& character) const;
  void premiumSet(Canvas& canvas, const std::string& name) const;
  void newCharacter(Canvas& canvas) const;

 private:
  const ContentIndex& index_;
  const Text& text_;
};

// The character folder a name refers to ("human_rouge" is the rogue, "elf_elder" the keeper).
std::string characterFolderOf(const std::string& name);

}  // namespace qv::artgen
