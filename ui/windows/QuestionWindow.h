#pragma once

#include <array>
#include <string>

#include "ui/window/ModalWindow.h"

namespace qv {

class MovieClip;
class SimpleButton;

// A modal question with two answers: the first answer fires "answer1", the second "answer2"
// (each with the window), and the window closes; the close mark closes it with neither. The back
// key does nothing while it is on top. Skin: `heading`, `message`, `ok`, `cancel`, `cancel2`.
class QuestionWindow : public ModalWindow {
 public:
  struct Config : ModalWindow::Config {
    std::string header;  // texts already looked up
    std::string message;
    std::array<std::string, 2> answers;  // the labels of the first and second answer
  };

  static constexpr const char* kSkin = "QuestionWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"cancel", "cancel2", "heading", "message", "ok"};

  static std::shared_ptr<QuestionWindow> create(const Config& config);
  ~QuestionWindow() override;

  void render() override;

  std::shared_ptr<SimpleButton> button(const char* name) const;
  const std::shared_ptr<MovieClip>& skin() const { return skin_; }

 protected:
  QuestionWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void answer(const char* callback);

  std::shared_ptr<MovieClip> skin_;
  Subscription okClick_;
  Subscription cancelClick_;
  Subscription closeClick_;
};

}  // namespace qv
