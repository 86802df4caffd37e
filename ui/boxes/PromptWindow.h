#pragma once

#include <memory>
#include <string>

#include "platform/display/Rect.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class MovieClip;
class SimpleButton;
class TextField;
class TypeField;

// A box that asks for one line of text: a message, an input over the skin's `region` child and
// OK and Cancel (and the close cross, which cancels). With a heading the skin shows frame 2.
// "ok" and "cancel" are fired with the box (a std::shared_ptr<PromptWindow>), whose value is
// the typed text; the back key does nothing. render is enough to show it.
class PromptWindow : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::string header;
    std::string message;
    std::string value;  // the text the input starts with
  };

  static constexpr const char* kSkin = "PromptWindow";
  // The parts of the skin the code looks up by path; the heading is on the second frame, shown
  // with a header.
  static constexpr const char* kParts[] = {"cancel", "cancel2", "message", "ok", "region"};

  static std::shared_ptr<PromptWindow> create(const Config& config);
  ~PromptWindow() override;

  std::string value() const;
  void setValue(const std::string& value);
  const std::string& header() const { return header_; }
  std::shared_ptr<TypeField> input() const;
  std::shared_ptr<MovieClip> skin() const;
  std::shared_ptr<SimpleButton> okButton() const;
  std::shared_ptr<SimpleButton> cancelButton() const;
  std::shared_ptr<SimpleButton> closeButton() const;

  // The background, the input laid out into the skin, then the modal render.
  void render() override;

 protected:
  PromptWindow() = default;
  void configure(const Config& config);
  void teardown() override;
  int baseZIndex() const override;
  // The buttons, the labels and the input.
  void built() override;
  // Makes the box's content: a text input stretched over `region`, holding the initial value.
  virtual void createControl();
  virtual void createBackground();
  virtual void onOk();
  virtual void onCancel();

  std::string header_;
  std::string message_;
  std::string defaultValue_;

  static constexpr Rect kBackground{12, 25, 356, 173};

 private:
  void fire(const std::string& name);

  std::vector<Subscription> clicks_;
};

}  // namespace qv
