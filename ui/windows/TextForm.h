#pragma once

#include <optional>
#include <string>

#include "ui/window/ModalWindow.h"

namespace qv {

class MovieClip;
class Request;
class TextPanel;

// A modal window showing a plain-text document fetched over HTTP from the game server (the terms
// of use, the privacy notice), in a scrolling text panel on a light framed region. A failed
// request leaves the form open and empty (the request shows its own warning); an answer after the
// form has gone is ignored. Skin: `header`, `close`, `region` (the place of the content).
class TextForm : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::string header;  // already looked up
    std::string url;     // a path on the game server, from "/"
  };

  static constexpr const char* kSkin = "TextForm";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"close", "header", "region"};
  static constexpr const char* kScrollerSkin = "ScrollerVerticalLight";

  static std::shared_ptr<TextForm> create(const Config& config);
  ~TextForm() override;

  // The path of a document in a language: "/" + name + "/" + code + "?txt=1"; none unless both
  // are plain codes (letters, digits, "_" and "-"), so nothing outside can reshape the request.
  static std::optional<std::string> documentPath(const std::string& name, const std::string& languageCode);
  // Whether a path may be asked of the game server: from "/", not "//", and only characters that
  // cannot leave the path (no "@", "\", "#", spaces or controls).
  static bool isPlainPath(const std::string& url);
  // Every run of two line-break characters becomes one line feed.
  static std::string foldLineBreaks(const std::string& text);

  void setDescription(const std::string& text);
  const std::shared_ptr<TextPanel>& textPanel() const { return textPanel_; }
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }
  const std::shared_ptr<Request>& request() const { return request_; }

  void doSize() override;
  void render() override;

 protected:
  TextForm() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void buildContent();
  void load(const std::string& url);

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<TextPanel> textPanel_;
  std::shared_ptr<Request> request_;
  Subscription closeClick_;
};

}  // namespace qv
