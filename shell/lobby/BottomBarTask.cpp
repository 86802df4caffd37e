/*
 * Gives a docked task its active state and its way out of the bar. remove() goes through the bar
 * when there is one, so that the task is unfiled first; the bar then calls close(), which slides
 * the drawing down, runs the caller's callback and disposes. The bar is held weakly, so a task can
 * outlive it and still close by itself.
 */
#include "shell/lobby/BottomBarTask.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "shell/lobby/BottomBar.h"
#include "ui/base/UiContext.h"

namespace qv {

void BottomBarTask::configure(const Config& config) {
  Panel::configure(config);
  taskId_ = config.taskId;
  tween_ = TweenGroup::create();
}

void BottomBarTask::close(Closed closed) {
  // A second close while the first is under way returns here, and its callback is not run.
  if (slidingOut_ || destroyed()) return;
  slidingOut_ = true;
  std::weak_ptr<BottomBarTask> weak = selfAs<BottomBarTask>();
  hideAnim([weak, closed](BottomBarTask& task) {
    // The callback comes before disposal, so the bar can still take a live task out of its strip.
    // It may destroy the task itself, hence the check that follows.
    if (closed) closed(task);
    if (auto self = weak.lock(); self && !self->destroyed()) self->dispose();
  });
}

void BottomBarTask::hideAnim(Closed closed) {
  std::weak_ptr<BottomBarTask> weak = selfAs<BottomBarTask>();
  auto finish = [weak, closed] {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (closed) closed(*self);
    // Skipped when the callback has already disposed the task, as the one from close() does.
    if (!self->destroyed()) self->clean();
  };
  auto drawing = graphic();
  // With nothing drawn to move, or with animations turned off, the task finishes at once and the
  // callback runs before this returns.
  if (!drawing || !rendered() || !UiContext::current().allowUIAnimations()) {
    finish();
    return;
  }
  auto y = TweenProperty::accessor(std::static_pointer_cast<DisplayObject>(drawing), "y", &DisplayObject::y,
                                   &DisplayObject::setY);
  // The drawing ends one panel height below the task's own position: at y 4 and height 30 it
  // slides to 34.
  tween_->to({y.fromTo(drawing->y(), this->y() + height())},
             {.duration = kSlideSeconds, .onComplete = finish});
}

void BottomBarTask::remove() {
  if (auto bar = bottomBar())
    bar->removeTask(selfAs<BottomBarTask>());
  else
    close();
}

void BottomBarTask::deactivate() {
  active_ = false;
}

void BottomBarTask::activate() {
  active_ = true;
  // The bar spares the task filed under this id. A task without an id makes the bar deactivate all
  // filed ones and stays active itself, as it is not among them.
  deactivateOthers();
}

void BottomBarTask::toggleActive() {
  active_ ? deactivate() : activate();
}

void BottomBarTask::deactivateOthers() {
  if (auto bar = bottomBar()) bar->deactivateAll(taskId_);
}

void BottomBarTask::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
}

void BottomBarTask::teardown() {
  bottomBar_.reset();
  if (tween_) tween_->dispose();
  Panel::teardown();
}

}  // namespace qv
