/*
 * Opens a one-button message box for a server announcement. open turns the kind into a header text
 * and picks the message out of the pushed parameters, and configure passes both to AlertWindow
 * before keeping the kind and parameters for later readers.
 */
#include "hud/result/AnnouncementWindow.h"

#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
const char* headerKey(AnnouncementWindow::Kind kind) {
  switch (kind) {
    case AnnouncementWindow::Kind::LevelUp:
      return "level_up_header";
    case AnnouncementWindow::Kind::NewAchievement:
      return "new_achievement_header";
    case AnnouncementWindow::Kind::QuestComplete:
      return "quest_complete_header";
  }
  return "";
}

// What the push names, shown as plain text (never markup).
std::string subject(AnnouncementWindow::Kind kind, const Json& params) {
  // Parameters that are not an object, or that lack the key, give an empty message.
  if (!params.is_object()) return {};
  const char* key = kind == AnnouncementWindow::Kind::LevelUp ? "level" : "name";
  auto it = params.find(key);
  if (it == params.end()) return {};
  // A string is used without its quotes and another value is written as JSON, so both "7" and 7
  // show as 7.
  return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::shared_ptr<AnnouncementWindow> AnnouncementWindow::open(Kind kind, const Json& params) {
  Config config;
  config.kind = kind;
  config.params = params;
  config.header = ClipUtil::languageText(headerKey(kind));
  config.message = subject(kind, params);
  config.okOnly = true;
  auto window = make<AnnouncementWindow>(config);
  window->doLayout();
  return window;
}

void AnnouncementWindow::configure(const Config& config) {
  AlertWindow::configure(config);
  kind_ = config.kind;
  params_ = config.params;
}

}  // namespace qv
