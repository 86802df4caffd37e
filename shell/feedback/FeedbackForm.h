#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/controls/SoftKeyboardPan.h"
#include "ui/controls/TypeField.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class ComboField;
class TextField;

// The feedback form: a category from the server's list, a description (prefilled with the
// category's explanation until the player types) and, when the account has no mail address (or
// nobody is signed in), a mail field; sent with the remote call "feedback.send". While it is open
// the battle's hot keys are off. A refused send keeps the form open and says why.
class FeedbackForm : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "FeedbackFormWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"cancel",      "categoryLabel",    "categoryRegion",
                                           "description", "descriptionLabel", "feedbackLabel",
                                           "mail",        "mailLabel",        "send"};
  static constexpr const char* kSubject = "in-game form";
  static constexpr const char* kNoCategory = "null";
  static constexpr std::size_t kMaxDescription = 4000;
  static constexpr std::size_t kMaxCategories = 50;
  struct Config : ModalWindow::Config {
    std::string category;  // a category code to preselect
  };

  static std::shared_ptr<FeedbackForm> create(const Config& config = {});
  ~FeedbackForm() override;
  void goBack() override {}

  bool hasMailField() const { return mail_ != nullptr; }
  const Json& categories() const { return categories_; }
  std::string categoryValue() const;
  void chooseCategory(const std::string& id);
  std::string description() const;
  void setDescription(const std::string& text);
  // The parameters "feedback.send" carries, or the warning that names what is missing.
  struct Message {
    Json params;
    std::string warning;
  };
  Message message() const;
  void send();
  // The server's category rows, behind the choose row; the preselected code is chosen.
  void categoriesArrived(const Json& rows);

 protected:
  FeedbackForm() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void loadCategories();
  void refreshDescription();
  bool untouched() const;
  std::string explanation(const std::string& code) const;
  void sent();
  void refused(const Json& data);
  void cancel() { close(); }
  static void openForum();

  std::string defaultCategory_;
  Json categories_ = Json::array();
  std::shared_ptr<ComboField> category_;
  std::shared_ptr<TextField> description_;
  std::unique_ptr<SoftKeyboardPan> descriptionPan_;
  std::shared_ptr<TypeField> mail_;
  std::function<void()> closeProgress_;
  std::vector<Subscription> watch_;
  bool sending_ = false;
};

}  // namespace qv
