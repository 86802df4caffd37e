/*
 * Runs one server row from setup to choice. configure fills in the name and host and hides the
 * result parts, loadStatus starts the spinner and the request, and statusArrived turns the answer
 * into what the row shows, then calls statusLoaded_. A click reaches chosen_ only while up_ and
 * enabled_ both hold: the first comes from the answer, the second from the owner through
 * setEnabled. The skin parts are looked up by name at each use, and most code here passes over a
 * part the skin lacks.
 */
#include "shell/login/ServerStatusPanel.h"

#include <cmath>

#include "core/net/JsonRequest.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ServerStatusPanel> ServerStatusPanel::create(const Config& config) {
  return make<ServerStatusPanel>(config);
}

void ServerStatusPanel::configure(const Config& config) {
  // A graphic already in place is kept; otherwise the skin is built here, before the base is
  // configured and before its parts are looked up below.
  if (!graphic()) setGraphic(std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(kSkin)));
  Panel::configure(config);
  host_ = config.host;
  statusHost_ = config.statusHost.empty() ? config.host : config.statusHost;
  statusLoaded_ = config.statusLoaded;
  chosen_ = config.chosen;
  auto skin = graphic();
  if (auto name = SkinParts::find<TextField>(skin, "serverName"))
    name->setText(config.name.empty() ? host_ : config.name);
  if (auto host = SkinParts::find<TextField>(skin, "serverHost")) host->setText(host_);
  SkinParts::label(skin, "playersLabel", "server_select_players", "players");
  // These stay hidden until statusArrived. The latency bar and its label come back only for a
  // server that answered "up".
  for (const char* part : {"latency", "players", "status", "playersLabel", "latencyLabel"})
    if (auto object = SkinParts::findObject(skin, part)) object->setVisible(false);
  // Held weakly: the panel owns the skin and the skin holds this handler, so a strong pointer
  // would keep both alive in a cycle.
  std::weak_ptr<ServerStatusPanel> weak = selfAs<ServerStatusPanel>();
  clickSubscription_ = skin->on(MouseEvent::kClick, [weak](MouseEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->click();
  });
  // With its children out of mouse handling, the row itself is the target wherever it is clicked.
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin))
    container->setMouseChildren(false);
  setEnabled(!config.disabled);
}

// Stores the flag even without a graphic; click checks it again, so the rule doesn't rest on the
// skin's mouse setting alone.
void ServerStatusPanel::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (auto skin = graphic()) {
    skin->setAlpha(enabled ? 1 : kDisabledAlpha);
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin))
      container->setMouseEnabled(enabled);
  }
}

void ServerStatusPanel::loadStatus() {
  if (auto spinner = SkinParts::find<MovieClip>(graphic(), "preloader")) {
    spinner->setVisible(true);
    spinner->play();
  }
  // Taken before the request goes out, as the latency shown is the time from here to the
  // completion callback.
  sentAtMs_ = Loop::main().nowMs();
  std::weak_ptr<ServerStatusPanel> weak = selfAs<ServerStatusPanel>();
  auto done = [weak](RequestEvent& event) {
    // The panel may be gone or torn down by the time the request completes.
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    self->statusArrived(event.data, static_cast<int>(Loop::main().nowMs() - self->sentAtMs_));
  };
  request_ = JsonRequest::execute({.host = statusHost_,
                                   .url = "/status",
                                   .suppressMessages = true,
                                   .suppressParseErrors = true,
                                   .complete = done});
}

// The step is a double, so the division keeps its fraction for ceil to round up: 150 ms gives
// frame 1, 151 ms frame 2. 0 ms is raised to frame 1, and 2000 ms (step 14) on a bar of 5 frames
// is held at 5.
int ServerStatusPanel::latencyFrame(int latencyMs, int frames) {
  int frame = static_cast<int>(std::ceil(latencyMs / kLatencyStepMs));
  return std::clamp(frame, 1, frames);
}

void ServerStatusPanel::statusArrived(const Json& answer, int elapsedMs) {
  // Only the first answer counts; a later one changes nothing and does not call statusLoaded_
  // again.
  if (loaded_) return;
  loaded_ = true;
  request_.reset();
  auto skin = graphic();
  if (auto spinner = SkinParts::find<MovieClip>(skin, "preloader")) {
    spinner->stop();
    spinner->setVisible(false);
  }
  auto status = SkinParts::find<MovieClip>(skin, "status");
  if (status) status->setVisible(true);
  // Anything but an object whose "status" is exactly "up" counts as down, an empty answer
  // included.
  const bool answeredUp = answer.is_object() && answer.value("status", Json()) == "up";
  if (auto players = SkinParts::find<TextField>(skin, "players")) {
    // Shown as it comes; a server that sent none (or did not answer) has "0".
    Json count = answer.is_object() ? answer.value("players", Json()) : Json();
    std::string shown =
        count.is_number_integer() ? std::to_string(count.get<long long>()) : toPlainText(count);
    // Cut to 12 bytes, since the server may send text of any length here.
    players->setText(shown.empty() ? "0" : shown.substr(0, 12));
    players->setVisible(true);
  }
  if (auto label = SkinParts::findObject(skin, "playersLabel")) label->setVisible(true);
  if (answeredUp) {
    up_ = true;
    // The elapsed time comes from two clock readings or from the caller; a negative one becomes 0.
    latency_ = std::max(0, elapsedMs);
    // Frame 2 of the status clip stands for up, frame 1 for down.
    if (status) status->gotoAndStop(2);
    if (auto bar = SkinParts::find<MovieClip>(skin, "latency")) {
      bar->setVisible(true);
      bar->gotoAndStop(latencyFrame(latency_, bar->totalFrames()));
    }
    if (auto label = SkinParts::find<TextField>(skin, "latencyLabel")) {
      label->setText(std::to_string(latency_) + " ms");
      label->setVisible(true);
    }
  } else if (status) {
    status->gotoAndStop(1);
  }
  // Comes last, so the callback already finds loaded, up and latency set and may enable the row at
  // once.
  if (statusLoaded_) statusLoaded_(*this);
}

void ServerStatusPanel::click() {
  if (!up_ || !enabled_) return;
  UiContext::current().playClickSound();
  if (chosen_) chosen_(*this);
}

// The choice is remembered even if the skin has no "frame" part to glow. Clearing the filters
// removes whatever filters the frame had, not just the glow.
void ServerStatusPanel::setSelected(bool selected) {
  selected_ = selected;
  auto frame = SkinParts::findObject(graphic(), "frame");
  if (!frame) return;
  if (selected)
    frame->setFilters(
        {GlowFilter::create({.color = 0xF3D283, .alpha = 0.9, .blurX = 10, .blurY = 10, .strength = 1.8})});
  else
    frame->setFilters({});
}

// Ends the click handler and a request still running, then drops both callbacks with whatever they
// captured, before the base is torn down.
void ServerStatusPanel::teardown() {
  clickSubscription_.cancel();
  if (request_) request_->destroy();
  request_.reset();
  statusLoaded_ = nullptr;
  chosen_ = nullptr;
  Panel::teardown();
}

}  // namespace qv
