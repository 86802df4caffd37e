#pragma once

#include <map>
#include <string>
#include <string_view>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;

namespace qv {

// The fonts text is laid out with: the ones bundled under data/fonts and nothing else, so text
// looks the same on every machine. The design's font names map to bundled families, matched
// without regard to case; embedded and device fonts may map differently (a name only the
// embedded set has falls back to the device's sans face).
class FontLibrary {
 public:
  struct Family {
    std::string embedded;
    std::string device;
  };

  static FontLibrary& instance();
  // Forgets the fonts and mappings (for tests that change the font folder).
  static void resetForTesting();
  // QUARVYN_FONT_DIR from the environment, else the build's data/fonts.
  static std::string bundledFontDirectory();

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  PangoFontMap* fontMap() const { return fontMap_; }
  PangoContext* context() const { return context_; }
  // Whether the bundled fonts were found (otherwise the system's fonts serve).
  bool bundled() const { return bundled_; }

  std::string familyFor(std::string_view designName, bool embedded) const;
  void mapFamily(std::string_view designName, Family family);

 private:
  FontLibrary();

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  bool bundled_ = false;
  std::map<std::string, Family> families_;  // lower-case names
};

}  // namespace qv
