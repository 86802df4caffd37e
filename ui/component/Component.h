#pragma once

#include <memory>
#include <vector>

#include "core/callbacks/CallbackManager.h"
#include "platform/event/EventDispatcher.h"
#include "ui/component/ComponentEffect.h"
#include "ui/component/ComponentEvent.h"
#include "ui/component/Insets.h"
#include "ui/component/Size.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;

// The root of every on-screen element. Built from one configuration by a factory, it knows its
// box in logical UI units, its margin and padding, at most one child (`item`), its parent
// (weakly) and the display container it draws into (`layer`). It goes through one lifecycle: the
// two layout passes (doSize, then doWrap), render, clean, destroy. The base draws nothing.
//
// Built only through make<T>(config) (ui/component/Make.h): construct, configure() from the root
// class down, then built() once, so subclasses' setters take part and the whole object is there
// before anything needs its parts.
class Component : public EventDispatcher, public std::enable_shared_from_this<Component> {
 public:
  // A zero number, an empty text or list, or a null pointer means "not given".
  struct Config {
    double x = 0;
    double y = 0;
    Size width;
    Size height;
    double maxwidth = 0;
    double maxheight = 0;
    InsetsSpec margin;
    InsetsSpec padding;
    double marginTop = 0;   // replaces margin top
    double marginLeft = 0;  // replaces margin left
    std::shared_ptr<DisplayObjectContainer> layer;
    // A drawn region clip: the component takes its box (over width and height).
    std::shared_ptr<DisplayObject> region;
    std::shared_ptr<Component> item;
    std::vector<std::shared_ptr<ComponentEffect>> effects;
    NamedCallbacks callbacks;  // one-shot
    NamedCallbacks events;     // persistent
  };

  static std::shared_ptr<Component> create(const Config& config);
  static std::shared_ptr<Component> create() { return create(Config{}); }
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Box.
  virtual double x() const { return x_; }
  virtual void setX(double value) { x_ = value; }
  virtual double y() const { return y_; }
  virtual void setY(double value) { y_ = value; }
  // An unset (0) width or height reads the parent's inner box, through any depth of unset ancestors.
  virtual double width() const;
  virtual void setWidth(double value) { width_ = value; }
  virtual double height() const;
  virtual void setHeight(double value) { height_ = value; }
  // A configured size; the base takes numbers as units, regions and columns read the size rule.
  virtual void setWidthSize(const Size& size);
  virtual void setHeightSize(const Size& size);
  virtual double maxWidth() const { return maxWidth_; }
  virtual void setMaxWidth(double value) { maxWidth_ = value; }
  virtual double maxHeight() const { return maxHeight_; }
  virtual void setMaxHeight(double value) { maxHeight_ = value; }
  double right() const { return x() + width(); }
  void setRight(double value) { setX(value - width()); }
  double bottom() const { return y() + height(); }
  void setBottom(double value) { setY(value - height()); }
  double innerWidth() const { return width() - padding_.right - padding_.left; }
  double innerHeight() const { return height() - padding_.top - padding_.bottom; }
  // Where the child stands inside this component.
  double itemX() const { return padding_.left; }
  double itemY() const { return padding_.top; }
  void stretch(double x, double y, double width, double height);
  // Takes the clip as region and its box.
  void stretchOverRegion(const std::shared_ptr<DisplayObject>& clip);
  const std::shared_ptr<DisplayObject>& region() const { return region_; }

  const Insets& margin() const { return margin_; }
  const Insets& padding() const { return padding_; }
  // A form that is not supported (an empty list) leaves the value unchanged.
  void setMargin(const InsetsSpec& spec);
  void setPadding(const InsetsSpec& spec);
  void setMarginTop(double value) { margin_.top = value; }
  void setMarginLeft(double value) { margin_.left = value; }

  // Tree.
  const std::shared_ptr<Component>& item() const { return item_; }
  // Listens (weakly) to the child's content-size notices and becomes its parent. The old child's
  // parent is left as it is.
  virtual void setItem(std::shared_ptr<Component> item);
  std::shared_ptr<Component> parent() const { return parent_.lock(); }
  void setParent(const std::shared_ptr<Component>& parent) { parent_ = parent; }
  const std::shared_ptr<DisplayObjectContainer>& layer() const { return layer_; }
  virtual void setLayer(std::shared_ptr<DisplayObjectContainer> layer) { layer_ = std::move(layer); }

  // Layout passes and lifecycle.
  // Cleans a rendered component, runs doSize, doWrap and render, then raises
  // ON_CONTENT_DIMENSIONS_UPDATE on itself.
  void doLayout();
  // clearSize, doSize, doWrap, afterResize: re-lays without rendering or notifying.
  void doResize();
  // Position 0 and the configured size again, through the subtree.
  virtual void clearSize();
  virtual void afterResize();
  virtual void doSize();
  virtual void doItemSize();
  virtual void doWrap();
  virtual void doItemWrap();
  virtual void render();
  // A descendant's content changed size; the base passes it up the parent chain.
  virtual void update(ComponentEvent* event);
  void doLayoutTo(std::shared_ptr<DisplayObjectContainer> container);
  void renderTo(std::shared_ptr<DisplayObjectContainer> container);
  virtual void show();
  virtual void hide();
  // Cleans when rendered, then destroys.
  void dispose();
  virtual void clean();
  // Runs once: effects, child, callbacks and references go. Takes nothing off the screen.
  void destroy();

  bool renderDirty() const { return renderDirty_; }
  virtual void setRenderDirty(bool dirty);
  bool rendered() const { return rendered_; }
  bool cleaned() const { return cleaned_; }
  bool disposed() const { return disposed_; }
  bool hidden() const { return hidden_; }
  bool destroyed() const { return destroyed_; }

  // Effects, addressed by position.
  void setEffects(std::vector<std::shared_ptr<ComponentEffect>> effects);
  std::shared_ptr<ComponentEffect> getEffect(std::size_t index = 0) const;
  void startEffect(std::size_t index = 0);
  void stopEffect(std::size_t index = 0);
  void removeEffects();

  CallbackManager& callbackManager() { return callbackManager_; }
  // The display container colour effects act on: a panel's graphic, a layout's layer; none here.
  virtual std::shared_ptr<DisplayObject> effectDisplayObject() const { return nullptr; }

 protected:
  Component() = default;
  // Applies the configuration; every subclass calls its base's first, then reads its own keys.
  void configure(const Config& config);
  // Runs once, after every class's configure: what needs the whole object (virtuals that reach
  // a subclass's parts). Overrides call their base's first.
  virtual void built() {}
  // What destroy() releases; overrides release their own parts and then call the base.
  virtual void teardown();

  template <class T>
  std::shared_ptr<T> selfAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

  // The fields behind the box, for subclasses that move display objects in their setters.
  double x_ = 0;
  double y_ = 0;
  double width_ = 0;
  double height_ = 0;

 private:
  double maxWidth_ = 0;
  double maxHeight_ = 0;
  Size configuredWidth_;
  Size configuredHeight_;
  Insets margin_;
  Insets padding_;
  std::shared_ptr<DisplayObject> region_;
  std::shared_ptr<DisplayObjectContainer> layer_;
  std::shared_ptr<Component> item_;
  Subscription itemSubscription_;
  std::weak_ptr<Component> parent_;
  std::vector<std::shared_ptr<ComponentEffect>> effects_;
  CallbackManager callbackManager_;
  bool renderDirty_ = true;
  bool rendered_ = false;
  bool cleaned_ = false;
  bool disposed_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace qv
