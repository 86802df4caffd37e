/*
 * Holds one skin library for the whole process and makes display trees and scaled bitmaps from it.
 * The clip and picture routines build on instantiate, which asks library(), so the first use of
 * any of them can load the default directory. A new library comes in through install, which also
 * drops the pictures drawn from the one before.
 */
#include "ui/skin/UiSkins.h"

#include "platform/storage/InstallFiles.h"

#include <cmath>
#include <cstdlib>

#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/log/Log.h"
#include "platform/skin/SkinLibrary.h"

namespace qv {

namespace {

struct State {
  std::shared_ptr<const SkinLibrary> library;
  // Set before the default load is tried, so a failed load is not repeated on every call.
  bool triedDefault = false;
  // Keyed by name and exact scale: one skin at two scales takes two entries.
  std::map<std::pair<std::string, double>, std::shared_ptr<BitmapData>> pictures;
};

State& state() {
  static State s;
  return s;
}

std::filesystem::path defaultDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("QUARVYN_SKIN_DIR"); dir && *dir) return dir;
  auto root = InstallFiles::find("data/skins/theme.json");
  return root.empty() ? std::filesystem::path("data/skins") : root / "data" / "skins";
}

}  // namespace

void UiSkins::install(std::shared_ptr<const SkinLibrary> library) {
  state().library = std::move(library);
  state().pictures.clear();
}

bool UiSkins::installDirectory(const std::filesystem::path& directory) {
  auto result = SkinLibrary::loadDirectory(directory);
  for (const auto& problem : result.errors) Log::error("skins: " + problem);
  // A failed load leaves the present library and its pictures in place.
  if (!result.library) return false;
  install(result.library);
  return true;
}

std::shared_ptr<const SkinLibrary> UiSkins::library() {
  State& s = state();
  if (!s.library && !s.triedDefault) {
    s.triedDefault = true;
    installDirectory(defaultDirectory());
  }
  return s.library;
}

std::shared_ptr<DisplayObject> UiSkins::instantiate(const std::string& name) {
  auto skins = library();
  auto object = skins ? skins->instantiate(name) : nullptr;
  // Covers a library that could not be loaded as well as an unknown name.
  if (!object) {
    Log::error("skins: no skin '" + name + "'");
    return Sprite::create();
  }
  return object;
}

std::shared_ptr<MovieClip> UiSkins::clip(const std::string& name) {
  auto object = instantiate(name);
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(object)) return clip;
  auto wrapper = MovieClip::create(1);
  wrapper->addChild(object);
  return wrapper;
}

std::shared_ptr<BitmapData> UiSkins::picture(const std::string& name, double scale) {
  auto found = state().pictures.find({name, scale});
  BitmapDataPtr cached = found != state().pictures.end() ? found->second : nullptr;
  if (!cached) {
    // Instantiating may load the skins and so replace the cache: it is looked up again afterwards.
    auto object = instantiate(name);
    Rect bounds = object->getBounds(*object);
    // The size runs from the skin's origin to its right edge, so space left of the drawing is
    // kept. The small subtraction absorbs rounding: 100 * 1.1 comes out just above 110 and would
    // otherwise give 111 pixels. A skin without area still gets one pixel.
    int width = std::max(1, static_cast<int>(std::ceil(bounds.right() * scale - 1e-9)));
    int height = std::max(1, static_cast<int>(std::ceil(bounds.bottom() * scale - 1e-9)));
    cached = BitmapData::create(width, height, true, 0);
    if (cached) cached->draw(*object, {.matrix = Matrix::scaling(scale, scale), .smoothing = true});
    state().pictures[{name, scale}] = cached;
  }
  // The copy keeps the cached pixels intact when a caller draws on or disposes its own.
  return cached ? cached->clone() : nullptr;
}

void UiSkins::resetForTesting() {
  state() = State{};
}

}  // namespace qv
