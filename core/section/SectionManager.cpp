#include "core/section/SectionManager.h"

#include "core/callbacks/CallLater.h"
#include "core/section/NamedRegistry.h"
#include "platform/lifetime/FreedMemory.h"

namespace qv {

namespace {
struct State {
  std::shared_ptr<BaseSection> section;
  std::string sectionName;
  bool transitioning = false;
  std::unique_ptr<CallbackManager> callbacks = std::make_unique<CallbackManager>();
};
State& state() {
  static State current;
  return current;
}
using SectionRegistry = NamedRegistry<BaseSection, BaseSection::Config>;
}  // namespace

bool SectionManager::moveToSection(const std::string& name, const Params& params) {
  State& s = state();
  if (s.transitioning) return false;
  s.transitioning = true;
  s.sectionName = name;
  Json request = {{"name", name}, {"params", params.toJson()}};
  auto afterClose =
      Callback([name, params] { CallLater::nextFrame(Callback([name, params] { build(name, params); })); });
  if (s.section) {
    s.section->close(afterClose);
    s.callbacks->execute("sectionClosing", {Value(request)});
  } else {
    afterClose({});
  }
  return true;
}

void SectionManager::build(const std::string& name, const Params& params) {
  State& s = state();
  BaseSection::Config config;
  config.openPage = params.getString("openPage");
  if (const Value* pageParams = params.find("openPageParams"); pageParams && pageParams->isObject())
    if (auto typed = pageParams->object<Params>()) config.openPageParams = *typed;
  if (s.section)
    config.background = s.section->background;
  else if (auto handed = params.getObject<SectionBackground>("background"))
    config.background = handed;
  s.section = SectionRegistry::create(BaseSection::kClassPrefix + name, config);
  if (!s.section) {
    s.transitioning = false;
    return;
  }
  s.section->displaySection(Callback([] {
    state().transitioning = false;
    // The old section and the new one's set-up are done with: their freed memory goes back.
    FreedMemory::returnToSystem();
  }));
}

void SectionManager::moveToPage(const std::string& name, const Params& params) {
  if (auto current = state().section) current->moveToPage(name, params);
}

bool SectionManager::moveToPageWithinSection(const std::string& sectionName, const std::string& pageName,
                                             const Params& params) {
  if (sectionName == state().sectionName) {
    moveToPage(pageName, params);
    return true;
  }
  return moveToSection(sectionName,
                       Params{{"openPage", pageName}, {"openPageParams", std::make_shared<Params>(params)}});
}

std::shared_ptr<BaseSection> SectionManager::section() {
  return state().section;
}
const std::string& SectionManager::sectionName() {
  return state().sectionName;
}
bool SectionManager::sectionTransitioning() {
  return state().transitioning;
}
CallbackManager& SectionManager::callbackManager() {
  return *state().callbacks;
}

void SectionManager::shutdown() {
  state() = State();
}

}  // namespace qv
