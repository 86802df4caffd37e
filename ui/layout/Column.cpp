#include "ui/layout/Column.h"

#include "ui/base/UiConfig.h"

namespace qv {

Column::Column() : Column(Config{}) {}

Column::Column(const Config& config)
    : paddingTop_(config.paddingTop),
      dataIndex_(config.dataIndex),
      header_(config.header),
      html_(config.html.value_or(false)),
      link_(config.link),
      icon_(config.icon),
      onPutValue_(config.onPutValue) {
  if (config.width) {
    autoWidth_ = false;
    if (config.width->isText() || config.width->number() < 1) {
      percentWidth_ = true;
      pw_ = config.width->isText() ? config.width->fraction() : config.width->number();
    } else {
      width_ = config.width->units();
    }
  }
  double defaultSize = config.fontSize ? config.fontSize : UiConfig::GENERAL_TEXT_SIZE();
  textFormat_.size = config.size ? config.size : defaultSize;
  textFormat_.align = config.align;
  textFormat_.underline = link_.has_value();
}

Column::Config Column::configFromJson(const Json& spec) {
  Config config;
  if (!spec.is_object()) return config;
  if (auto width = spec.find("width"); width != spec.end()) {
    if (width->is_number())
      config.width = Size(width->get<double>());
    else if (width->is_string())
      config.width = Size(width->get<std::string>());
  }
  config.paddingTop = spec.value("paddingTop", 0);
  config.dataIndex = spec.value("dataIndex", std::string());
  config.header = spec.value("header", std::string());
  if (auto html = spec.find("html"); html != spec.end() && html->is_boolean())
    config.html = html->get<bool>();
  config.align = spec.value("align", std::string());
  config.size = spec.value("size", 0.0);
  config.fontSize = spec.value("fontSize", 0.0);
  config.drop = isTruthy(spec.value("drop", Json()));
  if (auto link = spec.find("link"); link != spec.end() && link->is_object())
    config.link = ColumnLink{.param = link->value("param", std::string())};
  return config;
}

void Column::resolveWidths(const std::vector<std::shared_ptr<Column>>& columns, double available) {
  double free = 1;
  std::vector<Column*> shared;
  for (const auto& column : columns) {
    if (column->autoWidth_) {
      shared.push_back(column.get());
    } else if (column->percentWidth_) {
      column->width_ = column->pw_ * available;
      free -= column->pw_;
    } else {
      column->pw_ = available != 0 ? column->width_ / available : 0;
      free -= column->pw_;
    }
  }
  for (Column* column : shared) {
    column->pw_ = free / static_cast<double>(shared.size());
    column->width_ = column->pw_ * available;
  }
}

void Column::destroy() {
  textFormat_ = {};
  link_.reset();
  icon_.reset();
  onPutValue_ = nullptr;
}

}  // namespace qv
