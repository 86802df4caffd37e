/*
 * Shows the store's records as tiles of a matrix layout. renderData makes and adds the items,
 * tells the callback and the listeners, lays the matrix out into the graphic and then lets the
 * base finish; clearData disposes of the tiles before the next data set.
 */
#include "ui/data/MatrixPanel.h"

#include "ui/component/Make.h"
#include "ui/data/ListPanelEvent.h"

namespace qv {

std::shared_ptr<MatrixPanel> MatrixPanel::create(const Config& config) {
  return make<MatrixPanel>(config);
}

void MatrixPanel::configure(const Config& config) {
  DataPanel::configure(config);
  if (config.items.given()) objectVector_.emplace(config.items.vectorConfig());
  MatrixLayout::Config matrix;
  matrix.padding = config.padding;
  // This is the number of tile columns; it hides the base configuration's field of the same name,
  // which the base still reads for its store.
  matrix.columns = config.columns;
  matrix.rows = config.rows;
  matrix.autoColumns = config.autoColumns;
  matrix.spacing = config.spacing;
  matrix.autoSpacing = config.autoSpacing;
  matrix.marginInside = config.marginInside;
  matrixLayout_ = MatrixLayout::create(matrix);
}

void MatrixPanel::doSize() {
  DataPanel::doSize();
  // The layout starts at 0, 0 and takes the inner size, read after the base has sized the panel.
  matrixLayout_->setX(0);
  matrixLayout_->setY(0);
  matrixLayout_->setWidth(innerWidth());
  matrixLayout_->setHeight(innerHeight());
  matrixLayout_->doSize();
}

void MatrixPanel::doWrap() {
  DataPanel::doWrap();
  matrixLayout_->doWrap();
}

void MatrixPanel::addItem(const std::shared_ptr<Component>& component) {
  matrixLayout_->add(component);
  ListPanelEvent notice(ListPanelEvent::ON_ITEM_ADD, component);
  dispatchEvent(notice);
}

void MatrixPanel::renderData() {
  // Without an item constructor this step is skipped, but the callback and the event still go out.
  if (objectVector_)
    for (const auto& item : objectVector_->fill(store() ? store()->getData() : Json()).items) addItem(item);
  callbackManager().execute("fillList", {Value(selfAs<Component>())});
  ListPanelEvent filled(ListPanelEvent::ON_FILL_LIST, nullptr, matrixLayout_);
  dispatchEvent(filled);
  matrixLayout_->doLayoutTo(graphic());
  DataPanel::renderData();
}

void MatrixPanel::clearData() {
  matrixLayout_->disposeAll();
  DataPanel::clearData();
}

void MatrixPanel::teardown() {
  if (objectVector_) objectVector_->destroy();
  if (matrixLayout_) matrixLayout_->destroy();
  DataPanel::teardown();
}

}  // namespace qv
