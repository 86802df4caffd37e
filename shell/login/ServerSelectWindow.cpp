/*
 * Turns a fetched server list into rows that report their own status, and hands the chosen host to
 * a callback. select() cleans the list with usableServers() and passes it to open(), which builds
 * the rows in configure() and then starts their status requests. Each report comes back through
 * statusLoaded(), which holds OK back until the last row has answered. A choice by the player is
 * remembered in chosenByHand_ so the automatic one does not replace it.
 */
#include "shell/login/ServerSelectWindow.h"

#include "core/build/Servers.h"
#include "core/net/JsonRequest.h"
#include "core/net/UiHooks.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "shell/common/ShellHost.h"
#include "shell/login/ServerStatusPanel.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// A host name with an optional port: letters, digits, dots and hyphens, then ":digits".
bool plainHost(const std::string& host) {
  // 253 is the longest a DNS name can be in text form; here the limit covers the port as well.
  if (host.empty() || host.size() > 253) return false;
  std::size_t colon = host.find(':');
  for (std::size_t i = 0; i < host.size(); ++i) {
    char c = host[i];
    // Without a colon, find() gives npos and every character falls under the host rule. With one,
    // it may not come first, and all that follows must be digits, so a second colon is refused.
    bool ok = i < colon ? (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')
                        : (i == colon ? i > 0 : std::isdigit(static_cast<unsigned char>(c)) != 0);
    if (!ok) return false;
  }
  // Refuses a colon with nothing after it: "abc:" has its colon at 3 and size 4, so 4 < 4 fails,
  // while "abc:80" passes with 4 < 6.
  return colon == std::string::npos || colon + 1 < host.size();
}
}  // namespace

Json ServerSelectWindow::usableServers(const Json& fetched) {
  Json usable = Json::array();
  if (fetched.is_array()) {
    for (const auto& entry : fetched) {
      // Counts accepted records, so refused entries do not use up places in the list.
      if (usable.size() == kMaxServers) break;
      if (!entry.is_object() || !entry.contains("host") || !entry["host"].is_string()) continue;
      std::string host = entry["host"].get<std::string>();
      if (!plainHost(host)) continue;
      // Builds a fresh record, so of the fetched fields only the host and a shortened name get
      // through.
      Json record = {{"host", host}};
      std::string name = toPlainText(entry.value("name", Json()));
      if (!name.empty()) record["name"] = name.substr(0, 64);
      usable.push_back(record);
    }
  }
  return Servers::getAll(usable);
}

void ServerSelectWindow::select(Config config) {
  std::string heading = config.header.empty() ? kDefaultHeader : config.header;
  // The closing function sits behind a shared pointer so that all copies of the callback below see
  // it cleared after its first use.
  auto closeWait = std::make_shared<std::function<void()>>(UiHooks::openWaitBox(heading));
  auto shared = std::make_shared<Config>(std::move(config));
  // Messages and parse errors are suppressed because the completion opens the picker in either
  // case, with whatever servers usableServers() returns.
  JsonRequest::execute({.host = Servers::coordinatorServer(),
                        .url = "/servers.json",
                        .suppressMessages = true,
                        .suppressParseErrors = true,
                        .complete = [shared, closeWait](RequestEvent& event) {
                          if (*closeWait) (*closeWait)();
                          *closeWait = nullptr;
                          open(*shared, usableServers(event.data));
                        }});
}

std::shared_ptr<ServerSelectWindow> ServerSelectWindow::open(const Config& config, const Json& servers) {
  Config own = onSkin(config, kSkin);
  own.servers = servers;
  auto window = make<ServerSelectWindow>(own);
  window->render();
  // Started after all the rows exist and the window is rendered. If a row reported while the list
  // was still being filled, statusLoaded() could take a partial list for a complete one and enable
  // OK early.
  for (const auto& row : window->rows_) row->loadStatus();
  return window;
}

void ServerSelectWindow::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  const Json& servers = config.servers;
  onSelect_ = config.onSelect;
  // The default looks up connectToServer at the time of the choice, not now, and does nothing if
  // none is set then.
  if (!onSelect_)
    onSelect_ = [](const std::string& host) {
      if (auto& connect = ShellHost::current().connectToServer) connect(host);
    };
  if (auto heading = part<TextField>("heading"))
    heading->setText(config.header.empty() ? kDefaultHeader : config.header);
  SkinParts::labelButton(visual(), "ok", "message_ok_button", "OK");
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  auto region = part("region");
  // The region marks where the rows start; the fixed numbers stand in for a skin without one.
  const double left = region ? region->x() : 30, top = region ? region->y() : 58;
  std::weak_ptr<ServerSelectWindow> weak = selfAs<ServerSelectWindow>();
  double y = top;
  for (const auto& server : servers) {
    std::string host = toPlainText(server.value("host", Json()));
    auto row = ServerStatusPanel::create({.host = host,
                                          .name = toPlainText(server.value("name", Json())),
                                          .statusHost = config.statusHost ? config.statusHost(host) : host,
                                          .statusLoaded =
                                              [weak](ServerStatusPanel& r) {
                                                if (auto self = weak.lock(); self && !self->destroyed())
                                                  self->statusLoaded(r);
                                              },
                                          .chosen =
                                              [weak](ServerStatusPanel& r) {
                                                if (auto self = weak.lock(); self && !self->destroyed())
                                                  self->choose(r);
                                              }});
    row->setX(left);
    row->setY(y);
    row->renderTo(container);
    rows_.push_back(row);
    y += ServerStatusPanel::kRowHeight + kRowGap;
  }
  // The frame grows with the list; OK stands below the last row.
  const double listBottom = std::max(y - kRowGap, top + 2 * (ServerStatusPanel::kRowHeight + kRowGap));
  if (auto ok = part("ok")) ok->setY(listBottom + 16);
  if (auto frame = part("frame")) frame->setHeight(listBottom + 70);
  // The placeholder shrinks with the list too, and the window is as tall as what it now shows
  // (not the skin's first size), so it centres on what the player sees.
  if (region) region->setHeight(listBottom - top);
  setHeight(visual()->height());
  // OK starts disabled and waits for statusLoaded().
  setOkEnabled(false);
  bindClick("ok", &ServerSelectWindow::confirm);
  alignCenter();
}

void ServerSelectWindow::statusLoaded(ServerStatusPanel& reported) {
  // A server that is up can be picked as soon as it answers, while OK still waits for the slower
  // rows.
  if (reported.up()) reported.setEnabled(true);
  for (const auto& row : rows_)
    if (!row->loaded()) return;
  setOkEnabled(true);
  // A row the player picked while others were loading keeps its selection.
  if (!chosenByHand_) preselectFastest();
}

void ServerSelectWindow::preselectFastest() {
  ServerStatusPanel* fastest = nullptr;
  // The strict comparison lets the earlier row win a tie: latencies of 80, 40 and 40 select the
  // second row. If no server is up, nothing is selected and selectedHost_ stays as it was.
  for (const auto& row : rows_)
    if (row->up() && (!fastest || row->latency() < fastest->latency())) fastest = row.get();
  if (fastest) {
    // choose() marks every choice as made by hand, so the flag is put back after this automatic
    // one.
    bool byHand = chosenByHand_;
    choose(*fastest);
    chosenByHand_ = byHand;
  }
}

void ServerSelectWindow::choose(ServerStatusPanel& chosen) {
  chosenByHand_ = true;
  // Goes over all the rows so that the previous selection is cleared along with setting the new
  // one.
  for (const auto& row : rows_) row->setSelected(row.get() == &chosen);
  selectedHost_ = chosen.host();
}

void ServerSelectWindow::setOkEnabled(bool enabled) {
  // confirm() is public and tests this flag, so the rule holds even when the call does not come
  // from the button.
  okEnabled_ = enabled;
  if (auto ok = part<SimpleButton>("ok")) {
    ok->setEnabled(enabled);
    ok->setMouseEnabled(enabled);
    ok->setAlpha(enabled ? 1 : kDimmedOkAlpha);
  }
}

void ServerSelectWindow::confirm() {
  if (!okEnabled_) return;
  // The callback and host are copied before close(), because teardown() clears onSelect_. Calling
  // it last also means the picker has been closed when the connection starts.
  auto onSelect = onSelect_;
  std::string host = selectedHost_;
  close();
  if (onSelect) onSelect(host);
}

void ServerSelectWindow::teardown() {
  // The rows are disposed of before the base class takes down the window they were rendered into.
  for (const auto& row : rows_) row->dispose();
  rows_.clear();
  onSelect_ = nullptr;
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
