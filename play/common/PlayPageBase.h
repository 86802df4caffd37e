#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "ui/layout/Region.h"
#include "ui/window/WindowPage.h"

namespace qv {

class Button;
class Component;
class GameManager;
class QuickGame;
class WindowHeader;

// The frame the play hub's pages share: one large window over the lobby holding the page's
// content, opened when the page is displayed and faded out before the page reports itself
// closed. The page's opening step runs once the window has opened.
class PlayPageBase : public WindowPage {
 public:
  explicit PlayPageBase(const Config& config) : WindowPage(config) {}

  void closeContent() override;
  void destroy() override;
  static std::shared_ptr<WindowHeader> header(const std::string& title, bool gradient = false);
  // A region of a page's layout holding an item.
  static Region::Config region(const char* type, Size width, Size height, std::shared_ptr<Component> item);

 protected:
  std::shared_ptr<Window> makeWindow() override;
  virtual std::shared_ptr<Component> buildContent() = 0;
  virtual void opened() {}

  // A window button labelled with a language key that plays the click sound before it acts; its
  // graphic carries the name given.
  std::shared_ptr<Button> button(const std::string& name, const std::string& label,
                                 std::function<void()> action);
  // The buttons side by side, centred.
  static std::shared_ptr<Component> buttonRow(const std::vector<std::shared_ptr<Button>>& buttons);
  static void shareLabelSize(const std::vector<std::shared_ptr<Button>>& buttons);
  static std::shared_ptr<GameManager> battle();
  static std::shared_ptr<QuickGame> quickGame();
  void keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
  // Queues a tip pointing at the component, through the tip queue, once the window has opened:
  // before that the bubble would be placed by where the component stood before the layout.
  void tip(const std::string& code, const std::shared_ptr<Component>& target);
  // Blinks the button while a ranked game waits for one of the player's heroes.
  void blinkOnQuickGameAvailable(const std::shared_ptr<Button>& button);

 private:
  struct PendingTip {
    std::string code;
    std::weak_ptr<Component> target;
  };
  void windowOpened();
  static void queueTip(const std::string& code, const std::shared_ptr<Component>& target);

  std::vector<Subscription> subscriptions_;
  std::vector<PendingTip> pendingTips_;
  bool windowOpened_ = false;
};

}  // namespace qv
