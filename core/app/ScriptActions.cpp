/*
 * Keeps named actions in one map built on first use; defining a name again replaces its action,
 * and find() returns a pointer into the map.
 */
#include "core/app/ScriptActions.h"

#include <map>

namespace qv {

namespace {

std::map<std::string, ScriptActions::Action>& actions() {
  static std::map<std::string, ScriptActions::Action> all;
  return all;
}

}  // namespace

void ScriptActions::define(const std::string& name, Action action) {
  actions()[name] = std::move(action);
}

const ScriptActions::Action* ScriptActions::find(const std::string& name) {
  auto found = actions().find(name);
  return found == actions().end() ? nullptr : &found->second;
}

}  // namespace qv
