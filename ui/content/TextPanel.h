#pragma once

#include <optional>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class Sprite;
class TextField;

// A header line over a wrapping description, read from a record's fields; its height follows the
// text. Setting the text announces the new size, so a scrollable layout around it re-measures.
class TextPanel : public Panel {
 public:
  struct PropertyMap {
    std::string header = "name";
    std::string content = "description";
  };

  struct Config : Panel::Config {
    Json data;
    bool html = false;
    std::optional<PropertyMap> propertyMap;
    std::optional<std::uint32_t> descriptionColor;  // default the light control text
  };

  static std::shared_ptr<TextPanel> create(const Config& config);

  std::string text() const;
  void setText(const std::string& text);
  void setHtmlText(const std::string& html);
  // Add to the end without announcing.
  void appendText(const std::string& text);
  void appendHtmlText(const std::string& html);
  virtual std::string header() const;
  virtual std::string content() const;
  const std::shared_ptr<TextField>& headerField() const { return header_; }
  const std::shared_ptr<TextField>& descriptionField() const { return description_; }

  void doSize() override;
  void render() override;
  void clean() override;

 protected:
  TextPanel() = default;
  void configure(const Config& config);
  void teardown() override;
  void announceContentChange();
  // The record the texts are read from.
  const Json& data() const { return data_; }

 private:
  std::string field(const std::string& key) const;

  Json data_ = Json::object();
  bool html_ = false;
  PropertyMap propertyMap_;
  std::shared_ptr<Sprite> texts_;
  std::shared_ptr<TextField> header_;
  std::shared_ptr<TextField> description_;
};

}  // namespace qv
