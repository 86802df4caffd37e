#pragma once

#include <string>

#include "platform/display/DisplayObject.h"

namespace qv {

class KeyboardEvent;

enum class Cursor { Arrow, Hand, Text };

// A display object that takes pointer and key input: the target of mouse events, keyboard focus and
// the tab order.
class InteractiveObject : public DisplayObject {
 public:
  bool isInteractive() const override { return true; }

  // Off: the object itself is never the target of pointer events (its children may be).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
  // On: a second click on the same object soon after the first is reported as a double click.
  bool doubleClickEnabled() const { return doubleClickEnabled_; }
  void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }

  // Keyboard focus and tab order; tabIndex -1 means no place of its own.
  virtual bool tabEnabled() const { return tabEnabled_.value_or(defaultTabEnabled()); }
  void setTabEnabled(bool enabled) { tabEnabled_ = enabled; }
  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int index) { tabIndex_ = index < 0 ? -1 : index; }
  // Whether a press on the object gives it the keyboard focus.
  virtual bool takesFocusOnPress() const { return tabEnabled(); }
  // Text input objects want the platform's text input (and on phones the soft keyboard).
  virtual bool wantsTextInput() const { return false; }
  bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
  void setNeedsSoftKeyboard(bool needs) { needsSoftKeyboard_ = needs; }

  // The pointer's look over this object; Arrow lets an ancestor decide.
  virtual Cursor cursor() const { return Cursor::Arrow; }
  // Told by the stage's pointer before events are dispatched: pointer over the object, and pressed
  // on it (buttons show their states from it).
  virtual void pointerStateChanged(bool over, bool pressed) {
    (void)over;
    (void)pressed;
  }

  // Default reactions the stage runs after it dispatched input to this object (text fields edit,
  // place the caret and follow links). Points are in this object's units.
  virtual void onPointerPress(Point local) { (void)local; }
  virtual void onPointerDrag(Point local) { (void)local; }  // moves while pressed on this object
  virtual void onPointerClick(Point local) { (void)local; }
  virtual void onKeyDown(const KeyboardEvent& event) { (void)event; }  // when not prevented
  virtual void onTextInput(const std::string& text) { (void)text; }    // when not prevented
  // Text being composed by an input method, not yet committed; cursor in bytes.
  virtual void onComposition(const std::string& text, int cursor) {
    (void)text;
    (void)cursor;
  }
  virtual void onFocusChanged(bool focused) { (void)focused; }
  // Where text input happens, in this object's units (for the input method's window).
  virtual Rect textInputArea() const { return contentBounds(); }

 protected:
  InteractiveObject() = default;
  virtual bool defaultTabEnabled() const { return false; }

 private:
  bool mouseEnabled_ = true;
  bool doubleClickEnabled_ = false;
  std::optional<bool> tabEnabled_;
  int tabIndex_ = -1;
  bool needsSoftKeyboard_ = false;
};

}  // namespace qv
