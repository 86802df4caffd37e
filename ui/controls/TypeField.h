#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/controls/Control.h"

namespace qv {

class SoftKeyboardPan;
class TextField;

// A one-line text input on a skin with the children `valueField` (the input) and `bgr` (its
// frame). Every edit by the player raises the change notification; Enter (key code 13, or 10)
// fires the persistent named callback "onenter" with the key event once a listener is bound; a
// password field shows dots. On touch devices it pans the UI above the soft keyboard.
class TypeField : public Control {
 public:
  using EnterListener = std::function<void(KeyboardEvent&)>;

  struct Config : Control::Config {
    bool pass = false;  // shows the text as password dots
    EnterListener onenter;
    int maxChars = 0;          // 0: no limit
    bool drawnFormat = false;  // keeps the text format the input was drawn with
  };

  static constexpr const char* kSkin = "TypeField";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"valueField"};

  static std::shared_ptr<TypeField> create(const Config& config);
  static std::shared_ptr<TypeField> create() { return create(Config{}); }
  // A field over an input drawn inside a form's skin: the field skin at the path below the form
  // (its own skin when the path is missing), in the form's place and text format, 256
  // characters at most.
  static std::shared_ptr<TypeField> inForm(const std::shared_ptr<DisplayObject>& form,
                                           const std::string& path, Config config);
  static std::shared_ptr<TypeField> inForm(const std::shared_ptr<DisplayObject>& form,
                                           const std::string& path) {
    return inForm(form, path, Config{});
  }
  ~TypeField() override;

  const std::shared_ptr<TextField>& valueField() const { return valueField_; }
  bool pass() const { return pass_; }

  // The input's text; writing replaces it (without a change notification).
  std::string value() const override;
  void setValue(const std::string& value) override;
  // The keyboard focus, with the caret after the last character.
  void setFocus() override;
  // Clears the focus and ends the soft-keyboard pan.
  void removeFocus() override;
  // Binds the listener as the persistent named callback "onenter" and listens for Enter.
  void onenter(EnterListener listener);
  // On the input.
  void keydown(KeyListener listener, std::shared_ptr<DisplayObject> target = nullptr) override;

  void doSize() override;

 protected:
  TypeField();
  void configure(const Config& config);
  void init() override;
  void applyConfig(const Config& config);
  void teardown() override;
  // The skin a field of this class takes when none is configured.
  virtual const char* ownSkin() const { return kSkin; }

 private:
  void enterKey(KeyboardEvent& event);

  std::shared_ptr<TextField> valueField_;
  bool pass_ = false;
  int maxChars_ = 0;
  bool drawnFormat_ = false;
  double rightGap_ = 0;  // between the input and the skin's right edge, as drawn
  bool listensForEnter_ = false;
  Subscription editSubscription_;
  std::unique_ptr<SoftKeyboardPan> pan_;
};

}  // namespace qv
