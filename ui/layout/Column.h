#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"
#include "ui/component/Size.h"

namespace qv {

class DisplayObject;
class Column;

// A cell link: the cell shows its value as a link whose event text is the row's value under param.
struct ColumnLink {
  std::string param;
  std::function<void(const std::string& eventText)> callback;
};

// An icon cell: symbol makes the display object for a row (nothing: an empty cell).
struct ColumnIcon {
  std::function<std::shared_ptr<DisplayObject>(const Json& row, const Column& column)> symbol;
  double height = 0;  // 0: the object's own height
  std::function<void(const Json& row)> callback;
  std::string tip;  // language key of its tool tip
};

// The text format of a column's cells.
struct ColumnTextFormat {
  std::string font = "Verdana";
  double size = 0;
  std::string align;  // "left", "center", "right" or empty
  bool underline = false;
};

// The description of one column of a grid or a column layout: which row key it shows, its
// header, its width under the size rule and how its cells look.
class Column {
 public:
  static constexpr const char* kRowNumber = "__rowNumber";

  struct Config {
    // None: automatic. A number of 1 or more: units; below 1 (0 included) or a percentage text: a
    // fraction of the available width.
    std::optional<Size> width;
    int paddingTop = 0;
    std::string dataIndex;
    std::string header;
    std::optional<bool> html;
    std::optional<ColumnLink> link;
    std::optional<ColumnIcon> icon;
    std::function<std::string(const Json& row, const Column& column)> onPutValue;
    std::string align;
    double size = 0;      // text size of the cells
    double fontSize = 0;  // default text size; 0: the general text size
    bool drop = false;    // read by the grid: the column is left out
  };

  Column();
  explicit Column(const Config& config);
  // The plain keys of a column written as data (a store's columns): width, paddingTop, dataIndex,
  // header, html, align, size, fontSize, drop and link.param.
  static Config configFromJson(const Json& spec);

  // Resolves the widths: fixed and fraction columns take their share of the available width
  // first, the automatic ones split the rest equally (negative when the others take more).
  static void resolveWidths(const std::vector<std::shared_ptr<Column>>& columns, double available);

  double width() const { return width_; }
  void setWidth(double value) { width_ = value; }
  double pw() const { return pw_; }
  bool autoWidth() const { return autoWidth_; }
  bool percentWidth() const { return percentWidth_; }
  int paddingTop() const { return paddingTop_; }
  const std::string& dataIndex() const { return dataIndex_; }
  const std::string& header() const { return header_; }
  bool html() const { return html_; }
  const std::optional<ColumnLink>& link() const { return link_; }
  const std::optional<ColumnIcon>& icon() const { return icon_; }
  const auto& onPutValue() const { return onPutValue_; }
  bool isRowNumber() const { return dataIndex_ == kRowNumber; }
  const ColumnTextFormat& textFormat() const { return textFormat_; }
  void destroy();

 private:
  double width_ = 0;
  double pw_ = 0;
  bool autoWidth_ = true;
  bool percentWidth_ = false;
  int paddingTop_ = 0;
  std::string dataIndex_;
  std::string header_;
  bool html_ = false;
  std::optional<ColumnLink> link_;
  std::optional<ColumnIcon> icon_;
  std::function<std::string(const Json& row, const Column& column)> onPutValue_;
  ColumnTextFormat textFormat_;
};

}  // namespace qv
