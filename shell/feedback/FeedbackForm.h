#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/common/SkinnedWindow.h"
#include "ui/controls/SoftKeyboardPan.h"
#include "ui/controls/TypeField.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class TextField;

// The feedback form: a description and, when the account has no mail address (or nobody is signed
// in), a mail field; sent with the remote call "feedback.send". The category chooser joins it with
// the toolkit's form controls; a configured category is sent as it is.
class FeedbackForm : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "FeedbackForm";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {
      "cancel", "description", "descriptionLabel", "feedbackLabel", "mail", "mailLabel", "send"};
  static constexpr const char* kSubject = "in-game form";
  static constexpr std::size_t kMaxDescription = 4000;
  struct Config : ModalWindow::Config {
    std::string category;
  };

  static std::shared_ptr<FeedbackForm> create(const Config& config = {});
  void goBack() override { cancel(); }

  bool hasMailField() const { return mail_ != nullptr; }
  // The parameters "feedback.send" would carry, or none while the description is empty.
  std::optional<Json> message() const;

 protected:
  FeedbackForm() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void send();
  void cancel() { close(); }

  std::string category_;
  std::shared_ptr<TextField> description_;
  std::unique_ptr<SoftKeyboardPan> descriptionPan_;
  std::shared_ptr<TypeField> mail_;
};

}  // namespace qv
