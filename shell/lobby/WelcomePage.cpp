/*
 * Gives WindowPage a newly created WelcomeWindow when it asks for one.
 */
#include "shell/lobby/WelcomePage.h"

#include "shell/lobby/WelcomeWindow.h"

namespace qv {

std::shared_ptr<Window> WelcomePage::makeWindow() {
  return WelcomeWindow::create();
}

}  // namespace qv
