#pragma once

#include <map>
#include <vector>

#include "ui/data/DataPanel.h"
#include "ui/layout/Column.h"

namespace qv {

class DisplayObject;
class TextField;

// A data panel that draws its store's rows as a table under a header row: text, link, HTML and
// icon cells, every other row shaded, an optional numbering column first. Shown values are server
// data, so plain and link cells never let a value become markup: a link's text and its event text
// are escaped, and only columns marked html read their value as markup (the text layer's subset).
class GridPanel : public DataPanel {
 public:
  static constexpr double kNumberingWidth = 42;

  struct Config : DataPanel::Config {
    double rowHeight = 30;
    double cellPadding = 5;
    double fontSize = 0;  // 0: the general text size
    bool numbering = false;
    std::vector<Column::Config> gridColumns;  // columns with functions (links, icons, formatters)
    std::optional<std::string> headerSkin;    // drawn behind the header row; default "HeaderBand", "" none
  };

  static std::shared_ptr<GridPanel> create(const Config& config);
  ~GridPanel() override;

  double rowHeight() const { return rowHeight_; }
  double cellPadding() const { return cellPadding_; }
  double fontSize() const { return fontSize_; }
  const std::vector<std::shared_ptr<Column>>& columns() const { return columns_; }
  const std::vector<std::shared_ptr<TextField>>& headerChunks() const { return headerChunks_; }
  const std::vector<std::shared_ptr<DisplayObject>>& gridChunks() const { return gridChunks_; }

  // Appends the numbering column (each time).
  void setNumbering(bool numbering);
  // Appends a spec for each configuration that is not dropped.
  void setColumns(const std::vector<Column::Config>& columns);
  void setColumns(const Json& columns);
  void calculateColumnSizes();

  void doSize() override;
  void render() override;
  void afterResize() override;
  void clean() override;
  void clearHeader();
  void clearData() override;
  void renderData() override;

 protected:
  GridPanel() = default;
  void configure(const Config& config);
  void teardown() override;

  virtual void createCell(const Json& row, const Column& column, int rowIndex);
  virtual void createIconCell(const Json& row, const Column& column);
  virtual void createTextCell(const Json& row, const Column& column, int rowIndex);
  // What a text cell shows; empty for no value.
  std::string cellValue(const Json& row, const Column& column) const;

 private:
  std::shared_ptr<TextField> makeText(const ColumnTextFormat& format, bool bold, double width);
  void drawHeader();
  void evenColumnTextSizes();

  double rowHeight_ = 30;
  double cellPadding_ = 5;
  double fontSize_ = 0;
  std::vector<std::shared_ptr<Column>> columns_;
  double posX_ = 0;
  double posY_ = 0;
  std::string headerSkin_ = "HeaderBand";
  std::shared_ptr<DisplayObject> headerBand_;
  std::vector<std::shared_ptr<TextField>> headerChunks_;
  std::vector<std::shared_ptr<DisplayObject>> gridChunks_;
  // The plain text cells with their column: a column reads at one size, the smallest that fits.
  std::vector<std::pair<const Column*, std::shared_ptr<TextField>>> fittedCells_;
  std::map<const DisplayObject*, Subscription> gridChunksListeners_;
};

}  // namespace qv
