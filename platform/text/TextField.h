#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/InteractiveObject.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextEditor.h"
#include "platform/text/TextFormat.h"

namespace qv {

class TextLayout;

// A box of text: static (dynamic) or input. Text is laid out 2 pixels in from the box's edges and
// clipped to it. Plain text is never read as markup; htmlText takes the HTML subset of HtmlText,
// and a click on an "event:" link raises TextEvent "link" with the text after "event:". Width and
// height set the box (not the scale); with autoSize the box follows the text.
class TextField : public InteractiveObject {
 public:
  enum class Type { Dynamic, Input };
  enum class AutoSize { None, Left, Center, Right };
  static constexpr double kGutter = 2;
  static constexpr std::size_t kMaxTextBytes = 1 << 20;

  static std::shared_ptr<TextField> create();
  ~TextField() override;

  // Content.
  const std::string& text() const { return content_.plain(); }
  void setText(const std::string& text);
  void appendText(const std::string& text);
  // The HTML last set, or the plain text escaped.
  std::string htmlText() const;
  void setHtmlText(const std::string& html);
  bool isHtml() const { return html_.has_value(); }
  std::size_t length() const;  // characters
  const StyledText& styledText() const { return content_; }

  // Formats: the default applies to text set from now on; setTextFormat changes text already there
  // (character indexes, end exclusive, -1: to the end).
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& format);
  void setTextFormat(const TextFormat& format, int begin = 0, int end = -1);
  TextFormat textFormatAt(int index) const;
  std::uint32_t textColor() const { return defaultFormat_.resolved().color.value_or(0); }
  void setTextColor(std::uint32_t rgb);

  // Box and layout.
  double width() const override;
  double height() const override;
  void setWidth(double width) override;
  void setHeight(double height) override;
  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize mode);
  bool multiline() const { return multiline_; }
  void setMultiline(bool on);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  bool embedFonts() const { return embedFonts_; }
  void setEmbedFonts(bool on);
  bool background() const { return background_; }
  void setBackground(bool on);
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb);
  bool border() const { return border_; }
  void setBorder(bool on);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t rgb);
  // The laid-out text's size, without the gutters.
  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  // Input.
  Type type() const { return type_; }
  void setType(Type type);
  bool selectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  bool displayAsPassword() const { return password_; }
  void setDisplayAsPassword(bool on);
  std::size_t maxChars() const { return maxChars_; }
  void setMaxChars(std::size_t chars) { maxChars_ = chars; }
  // Character indexes.
  std::size_t caretIndex() const;
  std::size_t selectionBeginIndex() const;
  std::size_t selectionEndIndex() const;
  void setSelection(std::size_t begin, std::size_t end);
  bool focused() const { return focused_; }
  // The link under a point in the field's units ("" when none), as written in the href.
  std::string linkAt(Point local) const;
  // A point on the first character of the link to href, in the field's units; none without one.
  std::optional<Point> linkPoint(std::string_view href) const;
  // The character index under a point in the field's units.
  std::size_t indexAt(Point local) const;

  // Display object.
  Rect contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
  bool hitTestContent(Point local, bool) const override { return contentBounds().contains(local); }
  void paintContent(cairo_t* cr, const PaintOptions& options) const override;
  bool cachesContent() const override { return true; }
  Cursor cursor() const override;
  bool takesFocusOnPress() const override { return type_ == Type::Input || tabEnabled(); }
  bool wantsTextInput() const override { return type_ == Type::Input; }
  void onPointerPress(Point local) override;
  void onPointerDrag(Point local) override;
  void onPointerClick(Point local) override;
  void onKeyDown(const KeyboardEvent& event) override;
  void onTextInput(const std::string& text) override;
  void onComposition(const std::string& text, int cursor) override;
  void onFocusChanged(bool focused) override;
  Rect textInputArea() const override;

 protected:
  TextField();
  bool defaultTabEnabled() const override { return type_ == Type::Input; }

 private:
  const TextLayout& layout() const;
  void contentChanged();
  void layoutChanged();
  void applyAutoSize();
  void keepCaretInView();
  Point layoutOrigin() const;
  void userEdited();
  bool clipboardKey(const KeyboardEvent& event);

  StyledText content_;
  std::optional<std::string> html_;
  TextFormat defaultFormat_ = TextFormat::defaults();
  double boxWidth_ = 100, boxHeight_ = 100;
  AutoSize autoSize_ = AutoSize::None;
  Type type_ = Type::Dynamic;
  bool multiline_ = false, wordWrap_ = false, embedFonts_ = false, selectable_ = true, password_ = false;
  bool background_ = false, border_ = false;
  std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0x000000;
  std::size_t maxChars_ = 0;
  TextEditor editor_;
  bool focused_ = false;
  std::string composition_;
  double scrollX_ = 0, scrollY_ = 0;
  mutable std::unique_ptr<TextLayout> layout_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace qv
