#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/component/Component.h"
#include "ui/controls/ControlEvent.h"

namespace qv {

class DisplayObjectContainer;
class InteractiveObject;
class KeyboardEvent;
class MouseEvent;
class MovieClip;
class TextField;

// The base of the form controls: a component showing a drawn skin, optionally with a label, that
// carries a text value, a disabled look, a name, a tab place, a tool tip and the listeners added
// through it (all removed when it is destroyed).
//
// Skin children it drives, each optional: `bgr` (the input frame, frame 1 normal and frame 2
// large, whose child `frame` follows the control's width), `label` (a text field used as the
// label) and `externalLabel` (a label above the skin proper: such a skin is a wrapper whose child
// `skin` is the skin itself).
//
// make<T> builds a concrete control: configure (the component keys and the keys read at
// construction), then built(): init (its own skin when none was given, the base set-up, then its
// own) and applyConfig (disabled, label, htmlLabel, value and the listeners, in that order).
class Control : public Component {
 public:
  using MouseListener = std::function<void(MouseEvent&)>;
  using KeyListener = std::function<void(KeyboardEvent&)>;
  using ChangeListener = std::function<void(ControlEvent&)>;

  struct Config : Component::Config {
    // Read at construction.
    bool renderLabel = false;      // draws a label line above a skin without a label of its own
    std::uint32_t labelColor = 0;  // of that line; 0: UiConfig::CONTROL_LABEL_LIGHT
    std::shared_ptr<DisplayObjectContainer> skin;  // none: the control's own
    std::string name;
    int tabIndex = 0;
    std::string toolTip;  // a language key
    // Applied after the set-up.
    bool disabled = false;
    std::optional<std::string> label;  // taken when present, even when empty
    std::optional<std::string> htmlLabel;
    std::optional<std::string> value;
    MouseListener click;
    ChangeListener change;
    MouseListener dblclick;
    KeyListener keydown;
  };

  static constexpr double kDisabledAlpha = 0.3;

  ~Control() override;

  // What goes on the layer: the wrapper when there is one, else the skin.
  std::shared_ptr<DisplayObjectContainer> wrapper() const;
  const std::shared_ptr<DisplayObjectContainer>& skin() const { return skin_; }
  const std::shared_ptr<TextField>& labelField() const { return label_; }
  // The skin's child that takes the pointer, when the control names one.
  const std::shared_ptr<InteractiveObject>& sensor() const { return sensor_; }

  bool hasFrame() const;
  bool hasLabel() const;
  bool hasExternalLabel() const;
  // True on every device that is not a desktop: frames and buttons take their large size.
  virtual bool large() const;

  const std::string& label() const { return labelText_; }
  virtual void setLabel(const std::string& text);
  // The label as HTML; its "event:" links fire the named callback "htmlLink" with the control
  // and the link's text.
  void setHtmlLabel(const std::string& html);
  virtual std::string value() const { return value_; }
  virtual void setValue(const std::string& value) { value_ = value; }
  bool disabled() const { return disabled_; }
  // Shows the disabled look; what a disabled control refuses is the concrete control's business.
  void setDisabled(bool disabled);
  const std::string& name() const { return name_; }
  int tabIndex() const { return tabIndex_; }
  const std::string& toolTip() const { return toolTip_; }
  // Whether the control draws a label line above its skin.
  bool rendersLabel() const { return renderLabel_; }

  void setX(double value) override;
  void setY(double value) override;
  // A set width, else the parent's inner width, else the skin's own.
  double width() const override;
  // A set height, else the wrapper's.
  double height() const override;
  // The wrapper's origin on the stage, in logical UI units.
  double globalX() const;
  double globalY() const;

  virtual void setFocus() {}
  // Clears the stage's keyboard focus.
  virtual void removeFocus();

  // Listeners, each removed when the control is destroyed. The target defaults to the sensor,
  // else the skin (double clicks: the sensor).
  void click(MouseListener listener, std::shared_ptr<DisplayObject> target = nullptr);
  void dblclick(MouseListener listener, std::shared_ptr<DisplayObject> target = nullptr);
  virtual void keydown(KeyListener listener, std::shared_ptr<DisplayObject> target = nullptr);
  void change(ChangeListener listener);
  // Raises the change notification.
  void change();
  void registerListener(const std::string& type, Subscription subscription);
  std::size_t listenerCount(const std::string& type) const;

  void doSize() override;
  // The wrapper at (x, y) on the layer.
  void render() override;
  void show() override;
  void hide() override;
  void clean() override;

 protected:
  Control() = default;
  void configure(const Config& config);
  // Stops the skin's clips and sets up the label and the tool tip. A concrete control's init sets
  // its own skin first (takeSkin) and runs its own set-up after this.
  virtual void init();
  void applyConfig(const Config& config);
  // init, then the keys that need the parts.
  void built() final;
  // The keys applied after init: each control with keys of its own keeps its applyConfig (which
  // calls its base's first) from its configure; the most derived class's is the one kept.
  void keepKeys(std::function<void()> apply) { keptKeys_ = std::move(apply); }
  void teardown() override;

  // Sets the skin unless one was configured.
  void takeSkin(const std::string& skinName);
  void setSensor(std::shared_ptr<InteractiveObject> sensor) { sensor_ = std::move(sensor); }
  virtual void linkHandler(const std::string& link);
  // The disabled look: the base dims the whole skin.
  virtual void showDisabled(bool disabled);
  // The skin's x and y inside the wrapper (0 when the skin is not wrapped).
  double innerSkinX() const;
  double innerSkinY() const;
  bool wrapped() const { return wrapper_ != nullptr; }
  std::shared_ptr<MovieClip> bgr() const;
  // The bgr's `frame` on its current frame.
  std::shared_ptr<DisplayObject> bgrFrame() const;
  // Lays the size (and auto-size) over a field's format, for the text it holds and the text to come.
  static void formatText(TextField& field, double size, bool autoSize = false);

 private:
  std::function<void()> keptKeys_;
  void setUpLabel();
  std::shared_ptr<DisplayObject> defaultTarget() const;

  std::shared_ptr<DisplayObjectContainer> wrapper_;
  std::shared_ptr<DisplayObjectContainer> skin_;
  std::shared_ptr<TextField> label_;
  std::shared_ptr<InteractiveObject> sensor_;
  bool renderLabel_ = false;
  std::uint32_t labelColor_ = 0;
  bool disabled_ = false;
  std::string labelText_;
  std::string value_;
  std::string name_;
  int tabIndex_ = 0;
  std::string toolTip_;
  std::map<std::string, std::vector<Subscription>> listeners_;
  Subscription linkSubscription_;
};

}  // namespace qv
