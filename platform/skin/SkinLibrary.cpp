/*
 * Loads skin files, checks them together, and hands out descriptions and display trees by skin
 * name. Loading runs in a fixed order: the theme, which the validator needs, then the families,
 * then references and contracts, which need the families' skins in place. Errors gather in one
 * shared list, and a library is returned only when that list stays empty. Loaded skins are then
 * packed, and definition unpacks one under a lock when it is first asked for.
 */
#include "platform/skin/SkinLibrary.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/display/DisplayObject.h"
#include "platform/skin/SkinBuilder.h"
#include "platform/skin/SkinValidator.h"

namespace qv {

namespace {

constexpr const char* kThemeFile = "theme.json";
constexpr const char* kContractsFile = "contracts.json";
// 4 << 20 is 4,194,304 bytes (4 MiB); a file of exactly that size is still read.
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

std::optional<Json> parseFile(const std::string& file, const std::string& text, const SkinErrors& errors) {
  // The false argument turns parse exceptions off, so broken text comes back as a discarded value
  // that can be reported like other problems.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    errors.add(file, "not valid JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace

// Reads the directory's own .json files without going into subdirectories, and keys them by bare
// file name. A file that is too large ends the load at once, so its error is then the only one
// returned.
SkinLibrary::LoadResult SkinLibrary::loadDirectory(const std::filesystem::path& directory) {
  std::map<std::string, std::string> files;
  std::error_code error;
  // If the directory cannot be opened, the iterator starts at its end and error is set; the loop
  // is skipped and the test after it reports the reason.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    if (entry.file_size() > kMaxFileBytes)
      return {nullptr, {entry.path().filename().string() + ": too large"}};
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    files[entry.path().filename().string()] = text.str();
  }
  if (error) return {nullptr, {directory.string() + ": " + error.message()}};
  return loadTexts(files);
}

// A missing or broken theme does not stop the load: the families are still checked against an
// empty theme, so their problems are listed in the same run.
SkinLibrary::LoadResult SkinLibrary::loadTexts(const std::map<std::string, std::string>& files) {
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<SkinLibrary> library(new SkinLibrary());
  SkinErrors errors;
  auto themeText = files.find(kThemeFile);
  if (themeText == files.end()) {
    errors.add("", std::string(kThemeFile) + " is missing");
  } else if (auto json = parseFile(kThemeFile, themeText->second, errors)) {
    // The object from about writes to the same list as errors, so theme problems also fail the
    // load.
    SkinErrors themeErrors = errors.about(kThemeFile);
    library->theme_ = SkinTheme::parse(*json, themeErrors);
    // The validator is given the parsed theme, so fills can be checked only after SkinTheme::parse
    // has filled it.
    SkinValidator validator(library->theme_);
    if (json->contains("fills") && (*json)["fills"].is_object())
      for (const auto& [name, fill] : (*json)["fills"].items())
        validator.checkFill(fill, themeErrors, "fills." + name, false);
  }
  // The map is sorted by file name, which fixes the order of errors and of definitions: if a.json
  // and b.json define the same skin, b.json is the one refused.
  for (const auto& [file, text] : files) {
    if (file == kThemeFile || file == kContractsFile) continue;
    if (auto json = parseFile(file, text, errors)) library->addFamily(file, *json, errors);
  }
  // Must follow the loop over the files, as a skin may refer to one from a family that is read
  // later.
  library->checkReferences(errors);
  if (auto contracts = files.find(kContractsFile); contracts != files.end())
    if (auto json = parseFile(kContractsFile, contracts->second, errors))
      library->checkContracts(*json, errors);
  if (!errors.empty()) return {nullptr, errors.list()};
  library->pack();
  return {library, {}};
}

void SkinLibrary::addFamily(const std::string& file, const Json& json, const SkinErrors& errors) {
  SkinErrors fileErrors = errors.about(file);
  if (!json.is_object() || !json.contains("skins") || !json["skins"].is_object()) {
    fileErrors.add("", "a skin family is {\"skins\": {\"Name\": node, ...}}");
    return;
  }
  for (const auto& [key, value] : json.items())
    if (key != "skins" && key != "note") fileErrors.add(key, "unknown field");
  SkinValidator validator(theme_);
  for (const auto& [name, root] : json["skins"].items()) {
    SkinErrors skinErrors = errors.about("skin '" + name + "'");
    // The first definition stays, and the later one is reported without being validated.
    if (auto existing = skins_.find(name); existing != skins_.end()) {
      skinErrors.add("", "defined in " + existing->second.file + " and again in " + file);
      continue;
    }
    validator.checkSkin(root, skinErrors, references_[name]);
    // The skin is stored even when validation found problems, so references to it are not reported
    // as unknown too.
    Skin& skin = skins_[name];
    skin.file = file;
    skin.root = std::make_unique<Json>(root);
  }
}

void SkinLibrary::checkReferences(const SkinErrors& errors) const {
  for (const auto& [name, targets] : references_)
    for (const auto& target : targets)
      if (!skins_.count(target))
        errors.about("skin '" + name + "'").add("", "refers to the unknown skin '" + target + "'");
  // A skin may not contain itself, however far down.
  enum class Mark { None, Visiting, Done };
  std::map<std::string, Mark> marks;
  // Walks the references depth first. Meeting a skin that is still being visited means a loop:
  // with A naming B and B naming A, the visit of B finds A open and reports it. A skin reached by
  // two separate paths is Done the second time and is no error.
  std::function<void(const std::string&)> visit = [&](const std::string& name) {
    marks[name] = Mark::Visiting;
    if (auto it = references_.find(name); it != references_.end())
      for (const auto& target : it->second) {
        // Already reported by the loop above; it has no references to follow.
        if (!skins_.count(target)) continue;
        if (marks[target] == Mark::Visiting)
          errors.about("skin '" + name + "'").add("", "contains itself through '" + target + "'");
        else if (marks[target] == Mark::None)
          visit(target);
      }
    marks[name] = Mark::Done;
  };
  for (const auto& [name, skin] : skins_)
    if (marks[name] == Mark::None) visit(name);
}

void SkinLibrary::checkContracts(const Json& json, const SkinErrors& errors) const {
  SkinErrors fileErrors = errors.about(kContractsFile);
  if (!json.is_object() || !json.contains("contracts") || !json["contracts"].is_object()) {
    fileErrors.add("", "contracts are {\"contracts\": {\"SkinName\": contract, ...}}");
    return;
  }
  for (const auto& [name, value] : json["contracts"].items()) {
    SkinContract contract = SkinContract::parse(value, fileErrors, name);
    // The lines from require already name the skin, so they are added without a subject or place.
    for (const auto& problem : require(name, contract)) errors.add("", problem);
  }
}

// The finder holds a bare this and must not be used after the library is gone.
SkinContract::SkinFinder SkinLibrary::finder() const {
  return [this](const std::string& name) { return definition(name); };
}

std::vector<std::string> SkinLibrary::names() const {
  std::vector<std::string> list;
  for (const auto& [name, skin] : skins_) list.push_back(name);
  return list;
}

// Runs at the end of loading, before the library is handed out, so it takes no lock. Calling it
// later would leave pointers returned by definition dangling.
void SkinLibrary::pack() {
  for (auto& [name, skin] : skins_) {
    skin.packed = Json::to_msgpack(*skin.root);
    skin.root.reset();
  }
}

const Json* SkinLibrary::definition(const std::string& name) const {
  auto it = skins_.find(name);
  if (it == skins_.end()) return nullptr;
  // Once unpacked the tree stays where it is, so callers may keep the pointer.
  const Skin& skin = it->second;
  // Guards root and packed, which change here after loading. Two threads asking for the same skin
  // take turns, and the second finds the tree ready.
  std::lock_guard lock(unpacking_);
  if (!skin.root) {
    skin.root = std::make_unique<Json>(Json::from_msgpack(skin.packed));
    skin.packed = {};
  }
  return skin.root.get();
}

std::size_t SkinLibrary::parsedCount() const {
  // Another thread may be setting a root in definition meanwhile, so the count takes the same
  // lock.
  std::lock_guard lock(unpacking_);
  std::size_t count = 0;
  for (const auto& [name, skin] : skins_)
    if (skin.root) ++count;
  return count;
}

// Uses an error list of its own, so the result holds this skin's problems alone.
std::vector<std::string> SkinLibrary::require(const std::string& name, const SkinContract& contract) const {
  SkinErrors errors("skin '" + name + "'");
  if (const Json* root = definition(name))
    contract.check(*root, finder(), errors, "");
  else
    errors.add("", "does not exist");
  return errors.list();
}

std::shared_ptr<DisplayObject> SkinLibrary::instantiate(const std::string& name) const {
  const Json* root = definition(name);
  if (!root) return nullptr;
  // The lock taken in definition is released by now, so the builder can ask this library for
  // further skins without blocking itself.
  return SkinBuilder(*this).build(*root);
}

}  // namespace qv
