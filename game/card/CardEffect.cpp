#include "game/card/CardEffect.h"

namespace qv {

namespace {
std::map<std::string, CardEffect::Maker>& makers() {
  static std::map<std::string, CardEffect::Maker> registered;
  return registered;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}
}  // namespace

void CardEffect::registerClass(const std::string& className, Maker maker) {
  makers()[className] = std::move(maker);
}

void CardEffect::unregisterAllForTesting() {
  makers().clear();
}

std::shared_ptr<CardEffect> CardEffect::make(const std::string& effect, Config config) {
  std::string className = kFallbackClass;
  if (!effect.empty()) {
    auto pieces = split(effect, ';');
    if (makers().count(pieces[0])) className = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      auto parts = split(pieces[i], '=');
      // Only documented options come from the string: the caller's target and scale stay.
      if (parts[0].empty() || !isStringOption(parts[0])) continue;
      config.options[parts[0]] = parts.size() > 1 ? Json(parts[1]) : Json();
    }
  }
  auto maker = makers().find(className);
  if (maker != makers().end() && maker->second) {
    if (auto made = maker->second(className, config)) return made;
  }
  // Until the table registers its effects, the fallback is a plain effect of that class name.
  return std::make_shared<CardEffect>(className, std::move(config));
}

}  // namespace qv
