#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class CheckField;
class Component;
class Control;

// The display settings: the animations and effects, the texture and card quality and the three
// play aids. Every change takes effect at once (whatever is built or played next follows it) and
// is stored, so the next start reads it again; the quality steppers store the factor at the
// chosen step, not the step.
class DisplayTab : public std::enable_shared_from_this<DisplayTab> {
 public:
  std::shared_ptr<Component> build();
  // By the setting's stored name; null for a control this build does not offer.
  std::shared_ptr<Control> control(const std::string& key) const;
  void close() { closed_ = true; }

  // The value a control's state stores for its setting.
  static Json storedValue(const std::string& key, const Control& control);

 private:
  std::shared_ptr<Control> makeTick(const std::string& key, const std::string& labelKey);
  std::shared_ptr<Control> makeStepper(const std::string& key, const std::string& labelKey);
  void changed(const std::string& key);

  std::map<std::string, std::shared_ptr<Control>> controls_;
  bool closed_ = false;
};

}  // namespace qv
