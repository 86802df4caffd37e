#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"
#include "platform/value/Json.h"

namespace qv {

class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class SimpleButton;
class TextField;

// How applyTextLabel and applyText format a field; every key is optional.
struct ClipTextOptions {
  std::string font;
  bool bold = false;
  double size = 0;
  double letterSpacing = 0;
  bool center = false;
  bool autoSize = false;               // sizes itself to its text, anchored left
  bool autoSizeCenter = false;         // sizes itself around its centre; wins over autoSize
  std::optional<std::uint32_t> color;  // 0 is black
  bool multiline = false;              // switches only switch on
  bool wordWrap = false;
  std::optional<bool> embedFonts;  // unset: the language's choice
  Json pos = 0;                    // the selector of the language lookup
  std::vector<Json> chunks;        // its format arguments
  std::string text;                // the fallback when the key gives nothing
};
struct ClipButtonLabelOptions {
  bool bold = false;
  std::string text;         // the fallback
  bool embedFonts = false;  // only true counts
};

// Routines for drawn skins and display trees: snapshots, visible bounds, tints, centring, and
// stopping and disposing whole trees. The text routines fill a skin's text fields and button
// labels from language keys. It holds no state.
class ClipUtil {
 public:
  ClipUtil() = delete;

  using TextOptions = ClipTextOptions;
  using ButtonLabelOptions = ClipButtonLabelOptions;

  struct TrimmedSnapshot {
    std::shared_ptr<BitmapData> bitmap;
    Rect crop;  // where the cropped pixels stood in the full snapshot
  };

  // Multipliers 1 - amount on red, green and blue, offsets amount × the colour's channels.
  static ColorTransform hexToColorTransform(std::uint32_t rgb, double amount);
  // A 4 × 5 colour matrix scaling each channel by the colour's and alpha by alphaPercent / 100.
  static std::array<double, 20> hexToMatrix(std::uint32_t rgb, double alphaPercent);

  // The box of the object's visible pixels, measured from the top-left of its drawn area in its own
  // units; empty when it has no area or no visible pixel.
  static Rect getVisibleBounds(const DisplayObject& object);
  // The object drawn unscaled, moved by (pad, pad), into a transparent bitmap of its size plus
  // twice the pad; null when it has no area.
  static std::shared_ptr<BitmapData> getBitmapDataSnapshotWithPadding(const DisplayObject& object,
                                                                      double pad = 0);
  // The object drawn through the matrix from its origin into a transparent bitmap of its size
  // times the matrix's scale; null when it has no area.
  static std::shared_ptr<BitmapData> getBitmapDataSnapshot(const DisplayObject& object,
                                                           const Matrix& matrix = {});
  // The snapshot cropped to its pixels that are not fully transparent black; none when there is
  // no such pixel. Kept whole (the crop its whole rectangle) when the crop would take off less
  // than kWorthTrimming of its area.
  static constexpr double kWorthTrimming = 0.125;
  static std::optional<TrimmedSnapshot> getBitmapDataSnapshotTrimmed(const DisplayObject& object,
                                                                     const Matrix& matrix = {});

  // Empties a tree from the last child to the first, freeing bitmaps' pixels.
  static void deattachAll(DisplayObjectContainer& container);
  // Stops every clip in the tree.
  static void stopAll(DisplayObjectContainer& container);
  // A container is stopped and emptied; a bitmap's pixels are freed; anything else is left.
  static void disposeDisplayObject(DisplayObject& object);
  // Centres the object in a box of whole units.
  static void centerIntoBox(DisplayObject& object, int width, int height);

  // With the device's fonts, fits the field's height to its text plus one text size.
  static TextField& fixTextSize(TextField& field);
  // A one-line text wider than its fixed box (or than the room given, for a box that sizes itself)
  // is set smaller (down to kSmallestFitSize) rather than cut; one that wraps or holds HTML is left
  // alone, and so is a box that sizes itself when no room is given.
  static TextField& fitToBox(TextField& field, std::optional<double> room = std::nullopt);
  static constexpr double kSmallestFitSize = 9;
  // Shows a literal text; the field is always formatted.
  static void applyText(TextField& field, const std::string& text, TextOptions options = {});
  // The key's text (else the option text, else empty). Without options the field keeps its
  // format and font choice; with them the given format is laid over the field's.
  static void applyTextLabel(TextField& field, const std::string& key,
                             const std::optional<TextOptions>& options = std::nullopt);
  // Labels the up, down and over states of a three-state button (each state's child at index 1).
  static void applyButtonLabel(SimpleButton& button, const std::string& key,
                               const ButtonLabelOptions& options = {});
  // The language's text for a key, or empty (no language, no key, or a missing key).
  static std::string languageText(const std::string& key, const Json& selector = 0,
                                  const std::vector<Json>& chunks = {});
  // The same, else the fallback (a world without the key still reads).
  static std::string languageTextOr(const std::string& key, const std::string& fallback,
                                    const Json& selector = 0, const std::vector<Json>& chunks = {});
};

}  // namespace qv
