#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/skin/SkinContract.h"
#include "platform/skin/SkinTheme.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class DisplayObject;

// The skins of the game, described as data and made into display trees on demand. A skin
// directory holds theme.json (palette, fills, text styles, metrics), contracts.json (the
// children and frames code relies on, per skin) and one file per family of skins
// ({"skins": {"Name": node, ...}}). Everything is checked at load: an unknown field, a bad
// reference, a reference loop or a missing child that a contract names fails the load, and
// every problem is listed with the skin and the place in it.
class SkinLibrary {
 public:
  struct LoadResult {
    std::shared_ptr<SkinLibrary> library;  // null when anything failed
    std::vector<std::string> errors;
  };
  // Content path to bitmap, or null when the image is not there (a placeholder is drawn).
  using ImageResolver = std::function<std::shared_ptr<BitmapData>(const std::string& path)>;

  static LoadResult loadDirectory(const std::filesystem::path& directory);
  // The same from file names and their texts.
  static LoadResult loadTexts(const std::map<std::string, std::string>& files);

  const SkinTheme& theme() const { return theme_; }
  bool has(const std::string& name) const { return skins_.count(name) != 0; }
  std::vector<std::string> names() const;
  // The validated description of a skin, parsed again from its compact form when first asked
  // for and kept from then on; null for an unknown name.
  const Json* definition(const std::string& name) const;
  // How many skins hold their parsed description now.
  std::size_t parsedCount() const;
  // Checks a contract the calling code relies on; the problems name the skin (none: fine).
  std::vector<std::string> require(const std::string& name, const SkinContract& contract) const;

  void setImageResolver(ImageResolver resolver) { imageResolver_ = std::move(resolver); }
  const ImageResolver& imageResolver() const { return imageResolver_; }

  // A new display tree of the skin each time; null for an unknown name.
  std::shared_ptr<DisplayObject> instantiate(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> instantiateAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(instantiate(name));
  }

 private:
  // A loaded skin keeps its description packed (a tenth of the parsed tree's size); most skins
  // are never shown in a session.
  struct Skin {
    std::string file;
    mutable std::unique_ptr<Json> root;  // parsed: while loading, and once asked for
    mutable std::vector<std::uint8_t> packed;
  };

  SkinLibrary() = default;
  void addFamily(const std::string& file, const Json& json, const SkinErrors& errors);
  void checkReferences(const SkinErrors& errors) const;
  void checkContracts(const Json& json, const SkinErrors& errors) const;
  SkinContract::SkinFinder finder() const;
  void pack();

  SkinTheme theme_;
  std::map<std::string, Skin> skins_;
  std::map<std::string, std::vector<std::string>> references_;
  mutable std::mutex unpacking_;
  ImageResolver imageResolver_;
};

}  // namespace qv
