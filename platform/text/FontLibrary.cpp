#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/native/LeakCheckerKeptCaches.h"
#include "platform/storage/InstallFiles.h"

#ifndef QUARVYN_FONT_DIR
#define QUARVYN_FONT_DIR "data/fonts"
#endif

#if defined(__SANITIZE_ADDRESS__)
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return qv::kLeakCheckerKeptCaches;
}
#endif

namespace qv {

namespace {
std::unique_ptr<FontLibrary>& slot() {
  static std::unique_ptr<FontLibrary> library;
  return library;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

constexpr const char* kFontFolder = "data/fonts";
constexpr const char* kSansFile = "DejaVuSans.ttf";
constexpr const char* kSans = "DejaVu Sans";
constexpr const char* kSerif = "DejaVu Serif";
constexpr const char* kMono = "DejaVu Sans Mono";
}  // namespace

FontLibrary& FontLibrary::instance() {
  if (!slot()) slot().reset(new FontLibrary());
  return *slot();
}

void FontLibrary::resetForTesting() {
  slot().reset();
}

std::string FontLibrary::bundledFontDirectory() {
  if (const char* dir = std::getenv("QUARVYN_FONT_DIR"); dir && *dir) return dir;
  auto root = InstallFiles::find(std::filesystem::path(kFontFolder) / kSansFile);
  return root.empty() ? std::string(QUARVYN_FONT_DIR) : (root / kFontFolder).string();
}

FontLibrary::FontLibrary() {
  std::string dir = bundledFontDirectory();
  std::error_code error;
  if (std::filesystem::is_directory(dir, error)) {
    FcConfig* config = FcConfigCreate();
    // A cache of our own, so scanning the bundled fonts is kept between runs (and fontconfig
    // does not complain that the bare configuration has nowhere to write).
    static const char* kCacheConfig =
        "<?xml version=\"1.0\"?><fontconfig><cachedir "
        "prefix=\"xdg\">quarvyn/fontconfig</cachedir></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kCacheConfig), FcFalse);
    if (FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str()))) {
      // The bundled fonts are the process's only ones: the font map's start-up would otherwise
      // load the system's whole configuration and font list, and the first text would wait for it.
      FcConfigSetCurrent(config);
      fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
      if (fontMap_) {
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
        bundled_ = true;
      }
    }
    FcConfigDestroy(config);  // the font map holds its own reference
  }
  if (!fontMap_) fontMap_ = pango_cairo_font_map_new();
  context_ = pango_font_map_create_context(fontMap_);
  // Outlines scale with the display, so metrics must not snap to the pixel grid.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_cairo_context_set_resolution(context_, 72);

  // The design's names and the generic ones.
  mapFamily("Verdana", {kSans, kSans});
  mapFamily("Arial", {kSans, kSans});
  mapFamily("Helvetica", {kSans, kSans});
  mapFamily("_sans", {kSans, kSans});
  mapFamily("sans", {kSans, kSans});
  mapFamily("sans-serif", {kSans, kSans});
  mapFamily("Georgia", {kSerif, kSerif});
  mapFamily("Times New Roman", {kSerif, kSerif});
  mapFamily("_serif", {kSerif, kSerif});
  mapFamily("serif", {kSerif, kSerif});
  mapFamily("_typewriter", {kMono, kMono});
  mapFamily("Courier New", {kMono, kMono});
  mapFamily("monospace", {kMono, kMono});
  mapFamily("Diamond Gothic", {"League Spartan", kSans});
  mapFamily("Corvale", {"Junicode Two Beta", kSerif});
  mapFamily("Garamond", {"EB Garamond", kSerif});
  for (const char* family : {kSans, kSerif, kMono, "League Spartan", "Junicode Two Beta", "EB Garamond"})
    mapFamily(family, {family, family});
}

FontLibrary::~FontLibrary() {
  if (context_) g_object_unref(context_);
  if (fontMap_) g_object_unref(fontMap_);
}

std::string FontLibrary::familyFor(std::string_view designName, bool embedded) const {
  // A list of names ("Verdana, sans") takes the first one known.
  std::string_view rest = designName;
  while (!rest.empty()) {
    std::size_t comma = rest.find(',');
    std::string_view name = rest.substr(0, comma);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front()))) name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    if (auto it = families_.find(lower(name)); it != families_.end())
      return embedded ? it->second.embedded : it->second.device;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return kSans;
}

void FontLibrary::mapFamily(std::string_view designName, Family family) {
  families_[lower(designName)] = std::move(family);
}

}  // namespace qv
