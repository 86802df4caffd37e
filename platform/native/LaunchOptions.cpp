#include "platform/native/LaunchOptions.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <string_view>

namespace qv {

namespace {

constexpr std::size_t kMaxValueLength = 4096;
constexpr int kMaxRunMs = 24 * 60 * 60 * 1000;

// An error text, or nothing when the value was taken.
using Apply = std::function<std::optional<std::string>(LaunchOptions&, const std::string&)>;

struct OptionSpec {
  std::string_view name;
  bool takesValue;
  std::string_view help;
  Apply apply;
};

bool hasControlCharacters(std::string_view text) {
  for (unsigned char c : text)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

std::optional<int> wholeNumber(std::string_view text, int min, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<std::vector<int>> numberList(std::string_view text, int min, int max, std::size_t maxCount) {
  std::vector<int> numbers;
  for (auto part : splitOn(text, ',')) {
    auto number = wholeNumber(part, min, max);
    if (!number || numbers.size() == maxCount) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<DeviceSpec> deviceSpec(std::string_view text) {
  auto at = text.find('@');
  auto by = text.find('x');
  if (at == std::string_view::npos || by == std::string_view::npos || by > at) return std::nullopt;
  auto width = wholeNumber(text.substr(0, by), 1, 16384);
  auto height = wholeNumber(text.substr(by + 1, at - by - 1), 1, 16384);
  double dpi = 0;
  auto dpiText = text.substr(at + 1);
  auto [end, ec] = std::from_chars(dpiText.data(), dpiText.data() + dpiText.size(), dpi);
  if (!width || !height || ec != std::errc() || end != dpiText.data() + dpiText.size() || !(dpi > 0) ||
      dpi > 2000)
    return std::nullopt;
  return DeviceSpec{*width, *height, dpi};
}

// A host name or address with an optional port: "example.org", "10.0.0.2:10180", "[::1]:80".
bool isHostAndPort(std::string_view text) {
  std::string_view host = text;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    auto close = text.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (char c : text.substr(1, close - 1))
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    std::string_view rest = text.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    if (!rest.empty()) port = rest.substr(1);
    return rest.empty() || wholeNumber(port, 1, 65535).has_value();
  }
  if (auto colon = text.find(':'); colon != std::string_view::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (!wholeNumber(port, 1, 65535)) return false;
  }
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  for (char c : host)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
  return true;
}

bool isLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > 35) return false;
  for (char c : tag)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

Apply launchParameter(std::string name) {
  return [name](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
    options.parameters[name] = value;
    return std::nullopt;
  };
}

Apply text(std::string LaunchOptions::*field) {
  return [field](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
    if (value.empty()) return "needs a value";
    options.*field = value;
    return std::nullopt;
  };
}

Apply hostAndPort(std::string LaunchOptions::*field) {
  return [field](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
    if (!isHostAndPort(value)) return "takes a host name with an optional :port";
    options.*field = value;
    return std::nullopt;
  };
}

Apply flag(bool LaunchOptions::*field) {
  return [field](LaunchOptions& options, const std::string&) -> std::optional<std::string> {
    options.*field = true;
    return std::nullopt;
  };
}

const std::vector<OptionSpec>& optionSpecs() {
  static const std::vector<OptionSpec> specs = {
      {"defaultLanguage", true, "language used when none is stored", launchParameter("defaultLanguage")},
      {"accessToken", true, "access token sent with the log-in", launchParameter("accessToken")},
      {"showIntro", true, "non-zero: open the lobby on the welcome page", launchParameter("showIntro")},
      {"allowFacebookConnect", true, "non-zero: offer the social-network log-in",
       launchParameter("allowFacebookConnect")},
      {"referUrl", true, "referring address reported to the server", launchParameter("referUrl")},
      {"serverHost", true, "server named by a launching page", launchParameter("serverHost")},
      {"userAgent", true, "user-agent text of a launching browser", launchParameter("userAgent")},
      {"device", true, "WIDTHxHEIGHT@DPI: reproduce that screen",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         auto spec = deviceSpec(value);
         if (!spec) return "takes WIDTHxHEIGHT@DPI, such as 1280x720@320";
         options.device = spec;
         return std::nullopt;
       }},
      {"os", true, "operating system name to report, such as \"Windows 7\"",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         if (value.empty() || value.size() > 128) return "takes a name of 1 to 128 characters";
         options.osName = value;
         return std::nullopt;
       }},
      {"languages", true, "preferred languages, most preferred first: de-DE,en",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         std::vector<std::string> tags;
         for (auto tag : splitOn(value, ',')) {
           if (!isLanguageTag(tag) || tags.size() == 16)
             return "takes up to 16 language tags separated by commas";
           tags.emplace_back(tag);
         }
         options.languages = std::move(tags);
         return std::nullopt;
       }},
      {"ports", true, "game server ports tried in turn: 10137,20137,80",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         auto ports = numberList(value, 1, 65535, 8);
         if (!ports) return "takes up to 8 port numbers separated by commas";
         options.ports = std::move(*ports);
         return std::nullopt;
       }},
      {"httpPort", true, "port of the game server's files (default 80)",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         auto port = wholeNumber(value, 1, 65535);
         if (!port) return "takes a port number";
         options.httpPort = *port;
         return std::nullopt;
       }},
      {"coordinator", true, "host[:port] of the server list", hostAndPort(&LaunchOptions::coordinator)},
      {"contentHost", true, "host[:port] of the content files", hostAndPort(&LaunchOptions::contentHost)},
      {"data-dir", true, "directory of the local storage", text(&LaunchOptions::dataDir)},
      {"data-root", true, "folder holding the game's data (data/, content/)", text(&LaunchOptions::dataRoot)},
      {"url-opener", true, "program that opens addresses (default xdg-open)",
       text(&LaunchOptions::urlOpener)},
      {"screenshot-dir", true, "directory screenshots are written to", text(&LaunchOptions::screenshotDir)},
      {"screenshot-at", true, "run times in ms at which to take screenshots: 500,4000",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         auto times = numberList(value, 0, kMaxRunMs, 64);
         if (!times) return "takes up to 64 times in milliseconds separated by commas";
         options.screenshotAtMs = std::move(*times);
         return std::nullopt;
       }},
      {"exit-after", true, "quit after this many ms of run time",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         auto ms = wholeNumber(value, 1, kMaxRunMs);
         if (!ms) return "takes a time in milliseconds";
         options.exitAfterMs = *ms;
         return std::nullopt;
       }},
      {"script", true, "file of input steps to play (a test run)", text(&LaunchOptions::scriptPath)},
      {"virtual-clock", false, "time moves only as the run steps it", flag(&LaunchOptions::virtualClock)},
      {"clock-name", true, "name the virtual clock reports its time under (1 to 64 characters)",
       [](LaunchOptions& options, const std::string& value) -> std::optional<std::string> {
         if (value.empty() || value.size() > 64) return "takes a name of 1 to 64 characters";
         options.clockName = value;
         return std::nullopt;
       }},
      {"headless", false, "render without a visible window", flag(&LaunchOptions::headless)},
      {"verbose", false, "diagnostics on stderr", flag(&LaunchOptions::verbose)},
  };
  return specs;
}

const OptionSpec* findSpec(std::string_view name) {
  for (const auto& spec : optionSpecs())
    if (spec.name == name) return &spec;
  return nullptr;
}

LaunchOptionsParse failure(std::string text) {
  return {.options = std::nullopt, .error = std::move(text)};
}

}  // namespace

LaunchOptionsParse LaunchOptions::parse(const std::vector<std::string>& args) {
  LaunchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") return {.options = std::nullopt, .error = {}, .help = true};
    if (arg.size() < 3 || arg.substr(0, 2) != "--") return failure("unexpected argument: " + args[i]);
    std::string_view body = arg.substr(2);
    auto equals = body.find('=');
    std::string_view name = body.substr(0, equals);
    const OptionSpec* spec = findSpec(name);
    if (!spec) return failure("unknown option: --" + std::string(name));
    std::string value;
    if (equals != std::string_view::npos) {
      if (!spec->takesValue) return failure("--" + std::string(name) + " takes no value");
      value = std::string(body.substr(equals + 1));
    } else if (spec->takesValue) {
      // "--device 1280x720@320" is the same as "--device=1280x720@320".
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        return failure("--" + std::string(name) + " needs a value");
      value = args[++i];
    }
    if (value.size() > kMaxValueLength || hasControlCharacters(value))
      return failure("--" + std::string(name) + ": value too long or holding control characters");
    if (auto error = spec->apply(options, value)) return failure("--" + std::string(name) + " " + *error);
  }
  return {.options = std::move(options)};
}

LaunchOptionsParse LaunchOptions::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

std::string LaunchOptions::usage() {
  std::string text = "usage: quarvyn [options]\n";
  for (const auto& spec : optionSpecs()) {
    std::string left = "  --" + std::string(spec.name) + (spec.takesValue ? "=..." : "");
    left.resize(std::max<std::size_t>(left.size() + 1, 26), ' ');
    text += left + std::string(spec.help) + "\n";
  }
  return text;
}

}  // namespace qv
