#pragma once

#include <memory>
#include <string>

#include "platform/display/Rect.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class DisplayObject;
class MovieClip;
class SimpleButton;
class TextField;

// The message box: a heading, a message and OK and Cancel with a close cross, or OK alone, or no
// buttons at all. It stacks in the band of prompts, above ordinary modal windows. OK plays the
// click sound, fires "ok" and closes; Cancel and the cross do the same with "cancel" (the sound
// only when clicked); the back key cancels only with cancelOnBack. The callbacks get the window's
// params (a std::shared_ptr<Params>) when it was given some, else no argument.
//
// Skin children: `heading`, `headerBgr`, `message`, the buttons `ok`, `cancel` and `cancel2`.
class AlertWindow : public ModalWindow {
 public:
  struct Options {
    bool okOnly = false;    // as the key of the same name
    bool noClose2 = false;  // hides the close cross
    bool error = false;     // a warning's mark; changes nothing in the box
  };
  struct ButtonLabels {
    std::string ok;  // literal texts used instead of the language texts
    std::string cancel;
  };
  struct Config : ModalWindow::Config {
    std::string header;   // none: the heading is left as drawn
    std::string message;  // none: the message field is hidden
    Options options;
    ButtonLabels buttonLabels;
    bool okOnly = false;        // OK alone: no Cancel, no close cross
    bool noButtons = false;     // neither OK nor Cancel
    bool cancelOnBack = false;  // the back key acts as Cancel
  };

  static constexpr const char* kSkin = "AlertWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"cancel", "cancel2", "headerBgr", "heading", "message", "ok"};
  static constexpr double kButtonSpacing = 10;

  static std::shared_ptr<AlertWindow> create(const Config& config);
  ~AlertWindow() override;

  // Centred on the stage, over its background, then shown.
  void render() override;
  void goBack() override;

  const std::string& header() const { return header_; }
  const std::string& message() const { return message_; }
  bool okOnly() const { return okOnly_ || options_.okOnly; }
  std::shared_ptr<MovieClip> skin() const;
  std::shared_ptr<TextField> headingField() const;
  std::shared_ptr<TextField> messageField() const;
  std::shared_ptr<SimpleButton> okButton() const;
  std::shared_ptr<SimpleButton> cancelButton() const;
  std::shared_ptr<SimpleButton> closeButton() const;

 protected:
  AlertWindow() = default;
  // Takes the class's own skin unless one is set and reads the keys.
  void configure(const Config& config);
  void teardown() override;
  int baseZIndex() const override;
  virtual const char* ownSkin() const { return kSkin; }
  // The message, the button labels, the heading and the button row.
  void built() override;
  virtual void createBackground();
  virtual void onOk();
  virtual void onCancel(bool clicked);
  // What "ok" and "cancel" are fired with.
  virtual Args callbackArgs();
  // OK and Cancel side by side (or OK alone) centred on the given width.
  void placeButtons(double centreWidth);
  void fire(const std::string& name, bool clickSound);

  std::string header_;
  std::string message_;
  Options options_;
  ButtonLabels buttonLabels_;
  bool okOnly_ = false;
  bool noButtons_ = false;
  bool cancelOnBack_ = false;

  static constexpr Rect kBackground{12, 25, 356, 173};

 private:
  std::vector<Subscription> clicks_;
  bool centred_ = false;
};

}  // namespace qv
