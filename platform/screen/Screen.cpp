/*
 * Runs the compositor on the loop's frames. start() registers a listener that calls renderFrame()
 * and a predicate that tells whether another frame is wanted. renderFrame() waits for the last
 * presented frame, composes, presents when there is reason to, and then serves the queued
 * screenshots. GL calls need the window's context, so create() and renderFrame() make it current
 * first.
 */
#include "platform/screen/Screen.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/loop/FrameDemand.h"

namespace qv {

std::shared_ptr<Screen> Screen::create(Config config, std::string* error) {
  if (!config.window) {
    if (error) *error = "the screen needs a window";
    return nullptr;
  }
  std::shared_ptr<Screen> screen(new Screen(std::move(config)));
  screen->config_.window->makeCurrent();
  screen->compositor_ = Compositor::create({.width = screen->config_.window->width(),
                                            .height = screen->config_.window->height(),
                                            .clearColour = screen->config_.clearColour},
                                           error);
  if (!screen->compositor_) return nullptr;
  return screen;
}

// loop_ reads config_, not the moved-from parameter, so config_ must stay declared before loop_.
Screen::Screen(Config config)
    : config_(std::move(config)), loop_(config_.loop ? *config_.loop : Loop::main()) {}

Screen::~Screen() = default;

void Screen::start() {
  if (running()) return;
  frames_ = FrameDemand::onRaisedFrame(
      loop_, [this] { renderFrame(); }, FramePriority::kRender);
  // Frames while there is something new to show; none while the picture stands still.
  demand_ = FrameDemand::add(loop_, [this] {
    return !screenshots_.empty() || config_.window->presentRequested() || compositor_->needsCompose();
  });
}

void Screen::stop() {
  frames_.cancel();
  demand_.cancel();
}

bool Screen::renderFrame() {
  config_.window->makeCurrent();
  lastFrame_.waitForLast();
  bool composed = compositor_->compose(compositor_->stats().composedFrames == 0);
  // An unchanged frame is not presented again: the window still shows the last one.
  bool lost = config_.window->takePresentRequest();
  if (composed || (lost && !config_.window->headless())) {
    present();
    lastFrame_.markPresented();
  }
  if (!screenshots_.empty()) {
    // The queue is emptied before the callbacks run: a screenshot requested from within done()
    // lands in the new list and waits for a later frame, instead of changing the list being
    // walked.
    auto requests = std::exchange(screenshots_, {});
    for (auto& request : requests) {
      bool written = compositor_->writePng(request.path);
      if (!written) Log::warn("screen: cannot write the screenshot " + request.path.string());
      if (request.done) request.done(written);
    }
  }
  return composed;
}

void Screen::present() {
  NativeWindow& window = *config_.window;
  if (window.headless()) {
    glFlush();
  } else {
    // The composed frame stays in the target; the window gets a copy, fitted to its own size.
    int drawableWidth = 0;
    int drawableHeight = 0;
    window.drawableSize(drawableWidth, drawableHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, compositor_->target().framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; an 800 by 600 frame in a 1600 by 1200 drawable is
    // stretched with linear filtering.
    bool sameSize = drawableWidth == compositor_->width() && drawableHeight == compositor_->height();
    glBlitFramebuffer(0, 0, compositor_->width(), compositor_->height(), 0, 0, drawableWidth, drawableHeight,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    window.swap();
  }
  ++presentedFrames_;
  // Past the first present nothing more happens here, so a listener set later is not called. The
  // listener is moved out before it runs, which keeps it to one call.
  if (firstPresentedAt_) return;
  firstPresentedAt_ = loop_.nowMicros();
  if (auto listener = std::exchange(firstPresentListener_, nullptr)) listener();
}

void Screen::requestScreenshot(std::filesystem::path path, ScreenshotDone done) {
  screenshots_.push_back({std::move(path), std::move(done)});
  FrameDemand::request(loop_);
}

}  // namespace qv
