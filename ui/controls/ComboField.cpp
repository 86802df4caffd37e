/*
 * Joins a text box, an arrow and an option list into one drop-down control. The rows live in the
 * list, while the control keeps the index and value of the chosen row and copies its label into
 * the box. Setters look a row up in the list and hand it to select(). Opening goes through one
 * program-wide pointer, which lets a combo close the one opened before it. The list exists from
 * init() to teardown(), so code that uses it checks for null first.
 */
#include "ui/controls/ComboField.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/scroll/ComboFieldList.h"
#include "ui/scroll/ComboFieldOption.h"

namespace qv {

namespace {
// The one combo in the program whose list is open.
std::weak_ptr<ComboField>& expandedCombo() {
  // Weak, so being registered as open does not keep a combo alive; lock() gives null once it is
  // gone.
  static std::weak_ptr<ComboField> combo;
  return combo;
}
}  // namespace

std::shared_ptr<ComboField> ComboField::create(const Config& config) {
  return make<ComboField>(config);
}

ComboField::~ComboField() = default;

std::shared_ptr<ComboField> ComboField::currentExpandedCombo() {
  return expandedCombo().lock();
}

void ComboField::configure(const Config& config) {
  Control::configure(config);
  // Must follow the base call, which keeps Control's own applyConfig: the later one replaces it.
  // The config is captured by value because it is applied only after init().
  keepKeys([this, config] { applyConfig(config); });
}

void ComboField::init() {
  // Comes before Control::init(), which would otherwise fill the missing skin with an empty
  // sprite. The children are looked up after it, because it may swap a wrapper skin for its inner
  // one.
  takeSkin(kSkin);
  Control::init();
  displayField_ = skin()->getChild<TextField>("displayField");
  drop_ = skin()->getChildByName("drop");
  // Measured before doSize() first moves the arrow. A skin 200 wide with a 16 wide arrow at x 180
  // gives a gap of 4.
  if (drop_) dropGap_ = skin()->width() - drop_->x() - drop_->width();
  std::weak_ptr<ComboField> weak = selfAs<ComboField>();
  for (const auto& target : {drop_, std::static_pointer_cast<DisplayObject>(displayField_)}) {
    if (!target) continue;
    presses_.push_back(target->on(MouseEvent::kMouseDown, weak, [](ComboField& self, MouseEvent& event) {
      // Stopped here, so the open list's watch for presses elsewhere does not see it.
      event.stopPropagation();
      if (!self.disabled()) self.toggleList();
    }));
  }
  ComboFieldList::Config list;
  list.combo = std::static_pointer_cast<ComboListOwner>(selfAs<ComboField>());
  list_ = ComboFieldList::create(list);
  if (displayField_) {
    displayField_->setText("");
    formatText(*displayField_, UiConfig::GENERAL_CONTROL_LABEL_SIZE());
  }
}

void ComboField::applyConfig(const Config& config) {
  // The mapping comes before the options, whose records are read through it. The base comes last,
  // so a configured value picks among the new rows and overrides the default first row.
  if (config.mapping) mapping_ = *config.mapping;
  if (config.options) setOptions(*config.options);
  Control::applyConfig(config);
}

void ComboField::setOptions(const Json& records) {
  if (!list_) return;
  list_->setOptions(records);
  if (list_->length() == 0) {
    selectedIndex_ = -1;
    setOptionLabel("");
    return;
  }
  setSelectedIndex(0);
}

ComboField::Options ComboField::options() const {
  return list_ ? list_->options() : Options{};
}

void ComboField::addOption(const Json& record) {
  if (list_) list_->addOption(record);
}

void ComboField::addOptions(const Json& records) {
  if (list_) list_->addOptions(records);
}

void ComboField::removeOption(const std::string& value) {
  if (!list_) return;
  auto removed = list_->removeOption(value);
  if (!removed) return;
  int index = removed->index();
  removed->destroy();
  if (index == selectedIndex_) {
    selectedIndex_ = -1;
    return;
  }
  // The rows after the removed one moved up; the selection moves with its row.
  if (index < selectedIndex_) --selectedIndex_;
}

void ComboField::removeOptions(const std::vector<std::string>& values) {
  for (const std::string& value : values) removeOption(value);
}

bool ComboField::hasOption(const std::string& value) const {
  return list_ && list_->hasOption(value);
}

void ComboField::setValue(const std::string& value) {
  if (list_) select(list_->getOption(value));
}

void ComboField::setSelectedIndex(int index) {
  if (list_) select(list_->getOptionByIndex(index));
}

void ComboField::setSelectedOptionLabel(const std::string& label) {
  if (list_) select(list_->getOptionByLabel(label));
}

// Lookups by value, index and label meet here, and one that found nothing arrives as null. Index,
// value and shown label are set together so that they name the same row.
void ComboField::select(const std::shared_ptr<ComboFieldOption>& option) {
  if (!option) return;
  selectedIndex_ = option->index();
  selectedValue_ = option->value();
  setOptionLabel(option->label());
}

std::string ComboField::optionLabel() const {
  return displayField_ ? displayField_->text() : std::string();
}

// Changes the shown text alone; the selected index and value stay.
void ComboField::setOptionLabel(const std::string& text) {
  if (displayField_) displayField_->setText(text);
}

void ComboField::toggleList() {
  if (dropped_)
    closeList();
  else
    openList();
}

void ComboField::openList() {
  if (destroyed() || !list_) return;
  auto& expanded = expandedCombo();
  // The local pointer keeps the other combo alive while it closes.
  if (auto other = expanded.lock(); other && other.get() != this) other->closeList();
  expanded.reset();
  // An empty list does not open, but by now another combo's list has been closed.
  if (list_->length() == 0) return;
  dropped_ = true;
  // The first opening lays the list out on the UI layer; later ones only show it again.
  if (list_->rendered())
    list_->show();
  else
    list_->doLayoutTo(UiContext::current().uiLayer());
  expanded = selfAs<ComboField>();
}

void ComboField::closeList() {
  dropped_ = false;
  if (list_) list_->hide();
  auto& expanded = expandedCombo();
  // Cleared only when it names this combo, so closing one that is not open leaves another's
  // registration alone.
  if (expanded.lock().get() == this) expanded.reset();
}

double ComboField::listWidth() const {
  return (displayField_ ? displayField_->width() : 0) + (drop_ ? drop_->width() : 0) + 4;
}

double ComboField::optionHeight() const {
  return large() ? 2 * kOptionHeight : kOptionHeight;
}

double ComboField::listOffsetX() const {
  return innerSkinX() + (displayField_ ? displayField_->x() : 0);
}

double ComboField::listOffsetY() const {
  auto frame = bgr();
  return innerSkinY() + (frame ? frame->y() + frame->height() : 0);
}

void ComboField::doSize() {
  if (drop_) {
    double side = large() ? 32 : 16;
    drop_->setWidth(side);
    drop_->setHeight(side);
    // At width 300 on a desktop, unwrapped and with a gap of 4, the arrow goes to 300 - 0 - 16 - 4
    // = 280. A text field at x 5 then gets the 275 up to it.
    drop_->setX(width() - innerSkinX() - side - dropGap_);
  }
  // Switches bgr between its normal and large frames, so the frame height used below is read only
  // afterwards.
  Control::doSize();
  if (!displayField_) return;
  if (drop_) displayField_->setWidth(drop_->x() - displayField_->x());
  if (hasFrame())
    if (auto frame = bgrFrame()) displayField_->setHeight(frame->height());
}

void ComboField::teardown() {
  auto& expanded = expandedCombo();
  if (expanded.lock().get() == this) expanded.reset();
  presses_.clear();
  // Emptied before dispose(), so a call coming back into the combo meanwhile finds no list.
  if (auto list = std::exchange(list_, nullptr)) list->dispose();
  displayField_.reset();
  drop_.reset();
  Control::teardown();
}

}  // namespace qv
