/*
 * Draws the store's records as a table of text fields and icons on the panel's graphic. Columns
 * are gathered at configuration and get their widths on sizing; rendering draws the header and
 * then lets the base call renderData, at once or when data arrives. posX_ and posY_ are a shared
 * cursor: the header and row loops advance it and the cell methods read it. Drawn cells and their
 * listeners are kept so that clearData can remove them, while the header stays until clearHeader.
 */
#include "ui/data/GridPanel.h"

#include <algorithm>
#include <map>

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {

// Any other value, the empty string included, aligns left.
TextAlign alignOf(const std::string& align) {
  if (align == "center") return TextAlign::Center;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Left;
}

}  // namespace

std::shared_ptr<GridPanel> GridPanel::create(const Config& config) {
  return make<GridPanel>(config);
}

GridPanel::~GridPanel() = default;

void GridPanel::configure(const Config& config) {
  DataPanel::configure(config);
  // A row height or font size of 0 means the default, but a cell padding of 0 is taken as it is.
  rowHeight_ = config.rowHeight ? config.rowHeight : 30;
  cellPadding_ = config.cellPadding;
  fontSize_ = config.fontSize ? config.fontSize : UiConfig::GENERAL_TEXT_SIZE();
  posY_ = rowHeight_;
  if (config.headerSkin) headerSkin_ = *config.headerSkin;
  // The column setters append and never replace, so this order is the order on screen: numbering,
  // then gridColumns, then the store's columns or, without a store, those of the configuration.
  if (config.numbering) setNumbering(true);
  setColumns(config.gridColumns);
  // A store made from data carries the configuration's columns.
  if (store())
    setColumns(store()->columns());
  else
    setColumns(config.columns);
}

void GridPanel::setNumbering(bool numbering) {
  if (numbering)
    columns_.push_back(std::make_shared<Column>(
        Column::Config{.width = Size(kNumberingWidth), .dataIndex = Column::kRowNumber, .header = "No."}));
}

void GridPanel::setColumns(const std::vector<Column::Config>& columns) {
  for (const auto& column : columns)
    if (!column.drop) columns_.push_back(std::make_shared<Column>(column));
}

void GridPanel::setColumns(const Json& columns) {
  if (!columns.is_array()) return;
  std::vector<Column::Config> configs;
  for (const auto& spec : columns) configs.push_back(Column::configFromJson(spec));
  setColumns(configs);
}

void GridPanel::calculateColumnSizes() {
  Column::resolveWidths(columns_, width());
}

void GridPanel::doSize() {
  calculateColumnSizes();
}

std::shared_ptr<TextField> GridPanel::makeText(const ColumnTextFormat& format, bool bold, double width) {
  auto field = TextField::create();
  TextFormat text;
  text.font = format.font;
  text.size = format.size;
  text.color = 0xFFFFFF;
  text.bold = bold;
  text.align = alignOf(format.align);
  if (format.underline) text.underline = true;
  field->setDefaultTextFormat(text);
  field->setSelectable(false);
  field->setWidth(width);
  return field;
}

void GridPanel::render() {
  // The header comes first because it leaves posY_ at the top of the first row, and the base may
  // draw the rows before it returns.
  drawHeader();
  DataPanel::render();
}

void GridPanel::drawHeader() {
  clearHeader();
  posX_ = 0;
  posY_ = 0;
  if (!headerSkin_.empty() && (headerBand_ = UiSkins::instantiate(headerSkin_))) {
    headerBand_->setWidth(width());
    headerBand_->setHeight(rowHeight_);
    graphic()->addChild(headerBand_);
  }
  ColumnTextFormat format{.size = fontSize_, .align = "center"};
  for (const auto& column : columns_) {
    auto field = makeText(format, true, column->width() - 2 * cellPadding_);
    field->setHeight(rowHeight_);
    // With a row height of 30 and a font size of 12, the text starts at 15 - 12 / 1.5 = 7 below
    // the band's top.
    field->setPosition(posX_ + cellPadding_, posY_ + rowHeight_ / 2 - fontSize_ / 1.5);
    if (!column->header().empty()) field->setText(column->header());
    // A long header in a narrow column: smaller rather than cut, on the band's middle line.
    ClipUtil::fitToBox(*field);
    // Text shrunk from 12 to 9 moves down by 3 / 1.5 = 2.
    if (auto size = field->defaultTextFormat().size; size && *size < fontSize_)
      field->setY(field->y() + (fontSize_ - *size) / 1.5);
    graphic()->addChild(field);
    headerChunks_.push_back(field);
    posX_ += column->width();
  }
  posY_ += rowHeight_;
}

void GridPanel::renderData() {
  const Json& rows = store() ? store()->getData() : Json();
  auto& drawing = std::static_pointer_cast<Sprite>(graphic())->graphics();
  if (rows.is_array()) {
    int index = 0;
    for (const Json& row : rows) {
      posX_ = 0;
      // Counting starts at 0, so the first, third and fifth rows are shaded.
      if (index % 2 == 0) {
        drawing.beginFill(0xFFFFFF, 0.1);
        drawing.drawRect(0, posY_, width(), rowHeight_);
        drawing.endFill();
      }
      // The loop runs over a copy, so a column function that changes columns_ while a cell is made
      // cannot invalidate it.
      for (const auto& column : std::vector(columns_)) {
        createCell(row, *column, index);
        posX_ += column->width();
      }
      posY_ += rowHeight_;
      ++index;
    }
  }
  // Sizes can be evened only now, when all rows have added their plain text cells to fittedCells_.
  evenColumnTextSizes();
  DataPanel::renderData();
}

// A value wider than its column is set smaller rather than cut, and the rest of its column with it,
// kept on the row's middle line.
void GridPanel::evenColumnTextSizes() {
  // A size missing from the default format is read from the first character; if that has none
  // either, the result is 0 and the second pass leaves the cell alone.
  auto sizeOf = [](const TextField& field) {
    return field.defaultTextFormat().size.value_or(field.textFormatAt(0).resolved().size.value_or(0));
  };
  std::map<const Column*, double> smallest;
  std::vector<double> before;
  // The first pass fits each cell by itself and notes the smallest size per column. If two cells
  // of size 12 fit at 12 and 9, the column's size is 9, and the second pass sets both to 9 and
  // lowers them by 3 / 1.3, about 2.3.
  for (const auto& [column, field] : fittedCells_) {
    before.push_back(sizeOf(*field));
    ClipUtil::fitToBox(*field);
    auto [at, added] = smallest.emplace(column, sizeOf(*field));
    if (!added) at->second = std::min(at->second, sizeOf(*field));
  }
  for (std::size_t i = 0; i < fittedCells_.size(); ++i) {
    const auto& [column, field] = fittedCells_[i];
    const double size = smallest[column];
    // Compared with the size before fitting, so the cell that was itself shrunk is also moved
    // down.
    if (size <= 0 || size >= before[i]) continue;
    TextFormat smaller;
    smaller.size = size;
    field->setDefaultTextFormat(field->defaultTextFormat().overriddenBy(smaller));
    // Setting the text again lets it take up the new default format.
    field->setText(std::string(field->text()));
    field->setY(field->y() + (before[i] - size) / 1.3);
  }
  // The entries hold plain pointers to columns and serve this one pass; the next data set must
  // start with an empty list.
  fittedCells_.clear();
}

void GridPanel::createCell(const Json& row, const Column& column, int rowIndex) {
  if (column.icon())
    createIconCell(row, column);
  else
    createTextCell(row, column, rowIndex);
}

void GridPanel::createIconCell(const Json& row, const Column& column) {
  const ColumnIcon& icon = *column.icon();
  auto object = icon.symbol ? icon.symbol(row, column) : nullptr;
  // A column function may return null for a record, which leaves the cell empty.
  if (!object) return;
  // An icon height of 0 means the object's own height. In a row of 30, a height of 16 puts the
  // icon 15 - 8 = 7 below the row's top.
  double h = icon.height ? icon.height : object->height();
  object->setPosition(posX_ + cellPadding_, posY_ + rowHeight_ / 2 - h / 2);
  if (icon.callback) {
    // The handler captures a copy of the record, so a click does not depend on the store still
    // holding it. The subscription is kept under the object until clearData.
    gridChunksListeners_[object.get()] =
        object->on(MouseEvent::kClick, [callback = icon.callback, row](MouseEvent&) { callback(row); });
  }
  if (!icon.tip.empty()) UiContext::current().addToolTip(object, icon.tip);
  graphic()->addChild(object);
  gridChunks_.push_back(object);
}

std::string GridPanel::cellValue(const Json& row, const Column& column) const {
  // The column's own function goes first and gets the record even when it is not an object;
  // otherwise such a record, or a missing key, gives an empty text.
  if (column.onPutValue()) return column.onPutValue()(row, column);
  if (!row.is_object()) return {};
  auto it = row.find(column.dataIndex());
  return it == row.end() ? std::string() : toPlainText(*it);
}

void GridPanel::createTextCell(const Json& row, const Column& column, int rowIndex) {
  auto field = makeText(column.textFormat(), false, column.width() - 2 * cellPadding_);
  field->setHeight(rowHeight_);
  field->setPosition(posX_ + cellPadding_, posY_ + rowHeight_ / 2 - fontSize_ / 1.3);
  std::string value = cellValue(row, column);
  if (column.isRowNumber()) {
    // Row index 0 reads "1."; the value from the record is not used here.
    field->setText(std::to_string(rowIndex + 1) + ".");
  } else if (column.link()) {
    const ColumnLink& link = *column.link();
    std::string target =
        row.is_object() && row.contains(link.param) ? toPlainText(row[link.param]) : std::string();
    field->setHtmlText("<a href=\"event:" + HtmlText::escape(target) + "\">" + HtmlText::escape(value) +
                       "</a>");
    // Named after the row's id, so a script can follow a chosen row's link; as wide as its text,
    // so a press anywhere on it lands on the link.
    field->setName("link_" + link.param + "_" + target);
    // Centred and right-aligned links keep the full column width, because their alignment is
    // measured against it.
    if (column.textFormat().align.empty() || column.textFormat().align == "left")
      field->setWidth(std::min(field->width(), field->textWidth() + 4));
    if (link.callback)
      gridChunksListeners_[field.get()] = field->on(
          TextEvent::kLink, [callback = link.callback](TextEvent& event) { callback(event.text()); });
  } else if (column.html() && !value.empty()) {
    field->setHtmlText(value);
  } else if (!value.empty()) {
    field->setText(value);
    // Only plain values are entered for fitting; link, HTML and number cells keep their size.
    fittedCells_.emplace_back(&column, field);
  }
  graphic()->addChild(field);
  gridChunks_.push_back(field);
}

void GridPanel::afterResize() {
  DataPanel::afterResize();
  // Cells have fixed positions and widths, so a new size means drawing everything again; before
  // the first render or after a clean there is nothing to redraw.
  if (!rendered() || cleaned()) return;
  clean();
  render();
}

void GridPanel::clearHeader() {
  if (auto band = std::exchange(headerBand_, nullptr)) band->removeFromParent();
  for (const auto& field : headerChunks_) field->removeFromParent();
  headerChunks_.clear();
}

void GridPanel::clearData() {
  // Erases the row shading, which is drawn on the graphic itself and is not among the chunks.
  std::static_pointer_cast<Sprite>(graphic())->graphics().clear();
  for (const auto& cell : gridChunks_) cell->removeFromParent();
  gridChunks_.clear();
  gridChunksListeners_.clear();
  // Back to just under the header, which stays in place when new data is drawn.
  posY_ = rowHeight_;
  DataPanel::clearData();
}

void GridPanel::clean() {
  clearHeader();
  clearData();
  DataPanel::clean();
}

void GridPanel::teardown() {
  // Cells and their listeners go before the columns they were made from are destroyed.
  clearData();
  for (const auto& column : columns_) column->destroy();
  columns_.clear();
  DataPanel::teardown();
}

}  // namespace qv
