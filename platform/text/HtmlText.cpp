/*
 * Turns a small HTML dialect into styled text, and escapes plain text for the way back. parse
 * walks the input once, gathering raw text until readTag recognises a tag; flush then appends that
 * text with the format and link on top of a stack of open elements. An opening tag pushes a format
 * already merged with the one beneath it, and a closing tag pops back to its match. Entities are
 * decoded only in gathered text and in attribute values, after the tags are found, so a decoded
 * "<" cannot start a tag.
 */
#include "platform/text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <vector>

#include "platform/text/Utf8.h"

namespace qv {

namespace {

// An empty name after a successful read marks a comment or declaration, which parse skips.
struct Tag {
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::map<std::string, std::string> attributes;  // names lower case, values with entities decoded
};

// An element not closed yet. Format and link already include what it inherits, so the stack's top
// entry alone describes the current text.
struct Open {
  std::string name;
  TextFormat format;
  std::string link;
};

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Decodes in a single pass and does not rescan its output: "&amp;lt;" becomes the text "&lt;", not
// "<".
std::string decodeEntities(std::string_view text) {
  static const std::map<std::string, std::uint32_t, std::less<>> kNamed = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    std::size_t semicolon = text.find(';', i);
    // The semicolon must come within ten bytes of the ampersand, which leaves nine for the name;
    // "#x10FFFF" takes eight. Failing that, the ampersand is plain text.
    if (semicolon == std::string_view::npos || semicolon - i > 10) {
      out += '&';
      continue;
    }
    std::string_view name = text.substr(i + 1, semicolon - i - 1);
    std::uint32_t code = 0;
    bool known = false;
    if (!name.empty() && name[0] == '#') {
      bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      std::string_view digits = name.substr(hex ? 2 : 1);
      auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      // from_chars stops at the first character that is no digit, so the end check refuses
      // "&#65x;", and its error covers overflow. Zero, surrogates and values beyond Unicode are
      // refused too.
      known = error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && code > 0 &&
              code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    } else if (auto it = kNamed.find(lower(name)); it != kNamed.end()) {
      code = it->second;
      known = true;
    }
    // Only the ampersand is written and the scan goes on right behind it, so an unknown "&foo;"
    // comes out as it went in.
    if (!known) {
      out += '&';
      continue;
    }
    utf8::append(out, code);
    i = semicolon;
  }
  return out;
}

// Reads a tag starting at html[at] == '<'; returns the offset after it, or npos when it is no tag.
std::size_t readTag(std::string_view html, std::size_t at, Tag& tag) {
  std::size_t i = at + 1;
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  std::size_t nameStart = i;
  while (i < html.size() && (std::isalnum(static_cast<unsigned char>(html[i])) || html[i] == '-')) ++i;
  if (i == nameStart) {
    // Comments and declarations are skipped whole; anything else is text.
    if (html.substr(at, 2) == "<!" || html.substr(at, 2) == "<?") {
      std::size_t end = html.find('>', at);
      if (end != std::string_view::npos) {
        tag.name.clear();
        return end + 1;
      }
    }
    // A "<" with no name behind it, as in "a < b", is reported as no tag, and parse keeps it as
    // text.
    return std::string_view::npos;
  }
  tag.name = lower(html.substr(nameStart, i - nameStart));
  while (i < html.size()) {
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    if (i >= html.size()) break;
    if (html[i] == '>') return i + 1;
    if (html[i] == '/') {
      tag.selfClosing = true;
      ++i;
      continue;
    }
    std::size_t attrStart = i;
    while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '=' &&
           html[i] != '>' && html[i] != '/')
      ++i;
    std::string name = lower(html.substr(attrStart, i - attrStart));
    std::string value;
    while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && std::isspace(static_cast<unsigned char>(html[i]))) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        char quote = html[i++];
        std::size_t end = html.find(quote, i);
        // A quote left open makes the whole tag text.
        if (end == std::string_view::npos) return std::string_view::npos;
        // The closing quote is found before decoding, so "&quot;" inside a value does not end it.
        value = utf8::sanitize(decodeEntities(html.substr(i, end - i)));
        i = end + 1;
      } else {
        // An unquoted value runs to white space or ">", so slashes stay part of it, as in
        // href=a/b.
        std::size_t valueStart = i;
        while (i < html.size() && !std::isspace(static_cast<unsigned char>(html[i])) && html[i] != '>') ++i;
        value = utf8::sanitize(decodeEntities(html.substr(valueStart, i - valueStart)));
      }
    }
    if (name.empty()) {
      ++i;
      continue;
    }
    // A repeated attribute keeps its last value.
    tag.attributes[name] = value;
  }
  return std::string_view::npos;  // never closed: text
}

// Takes exactly six hex digits with an optional "#". Anything else gives nullopt, which leaves the
// colour unset.
std::optional<std::uint32_t> parseColor(const std::string& value) {
  std::string_view digits = value;
  if (!digits.empty() && digits[0] == '#') digits.remove_prefix(1);
  if (digits.size() != 6) return std::nullopt;
  std::uint32_t color = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return color;
}

// "14", "+2" or "-2" (relative to the current size).
std::optional<double> parseSize(const std::string& value, double current) {
  if (value.empty()) return std::nullopt;
  bool relative = value[0] == '+' || value[0] == '-';
  std::string_view digits = value;
  // from_chars accepts no leading "+", so the sign is taken off here and applied below. With a
  // current size of 12, "+2" gives 14, "-2" gives 10, and "-20" gives -8, which is clamped to 1.
  if (relative) digits.remove_prefix(1);
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  double size = relative ? current + (value[0] == '-' ? -number : number) : number;
  return std::clamp(size, 1.0, 512.0);
}

std::optional<TextAlign> parseAlign(const std::string& value) {
  std::string v = lower(value);
  if (v == "left") return TextAlign::Left;
  if (v == "center" || v == "centre") return TextAlign::Center;
  if (v == "right") return TextAlign::Right;
  if (v == "justify") return TextAlign::Justify;
  return std::nullopt;
}

}  // namespace

StyledText HtmlText::parse(std::string_view html, const TextFormat& base) {
  // The cut counts bytes and may fall inside a character or a tag: flush sanitizes the text, and a
  // tag cut short is read as text.
  html = html.substr(0, kMaxLength);
  StyledText result;
  // The nameless bottom entry holds the base format. Closing tags cannot remove it, so
  // stack.back() is valid throughout.
  std::vector<Open> stack{{"", base.resolved(), ""}};
  std::string text;
  bool paragraphBreak = false;  // a paragraph ended: the next text starts a new line
  auto breakLine = [&] {
    paragraphBreak = false;
    result.append("\n", stack.back().format, stack.back().link);
  };
  // Must run before the stack changes, or the gathered text would take the format of the next
  // element. A pending paragraph break is written only once text follows: "<p>a</p><p>b</p>" gives
  // "a\nb" with no line break at the end.
  auto flush = [&] {
    if (text.empty()) return;
    if (paragraphBreak) breakLine();
    result.append(utf8::sanitize(decodeEntities(text)), stack.back().format, stack.back().link);
    text.clear();
  };
  // A pending paragraph break is written in addition to the tag's own: "<p>a</p><br>b" gives
  // "a\n\nb".
  auto newline = [&] {
    flush();
    if (paragraphBreak) breakLine();
    breakLine();
  };
  for (std::size_t i = 0; i < html.size();) {
    if (html[i] != '<') {
      text += html[i++];
      continue;
    }
    Tag tag;
    std::size_t after = readTag(html, i, tag);
    if (after == std::string_view::npos) {
      text += html[i++];
      continue;
    }
    i = after;
    if (tag.name.empty()) continue;  // comment
    flush();
    if (tag.name == "br") {
      newline();
      continue;
    }
    if (tag.closing) {
      // The search runs from the innermost element outwards and stops short of the bottom entry. A
      // match is removed with everything opened inside it, so "</b>" in "<b><i>x</b>" ends the
      // italics too; a closing tag without a match pops nothing.
      auto open =
          std::find_if(stack.rbegin(), stack.rend() - 1, [&](const Open& o) { return o.name == tag.name; });
      if (open != stack.rend() - 1) stack.erase(std::next(open).base(), stack.end());
      if (tag.name == "p") paragraphBreak = true;
      continue;
    }
    if (tag.name == "p" && !result.empty() && result.plain().back() != '\n') paragraphBreak = true;
    Open next{tag.name, {}, stack.back().link};
    TextFormat& format = next.format;
    if (tag.name == "b" || tag.name == "strong") format.bold = true;
    if (tag.name == "i" || tag.name == "em") format.italic = true;
    if (tag.name == "u") format.underline = true;
    if (tag.name == "font") {
      if (auto it = tag.attributes.find("color"); it != tag.attributes.end())
        format.color = parseColor(it->second);
      if (auto it = tag.attributes.find("size"); it != tag.attributes.end())
        format.size = parseSize(it->second, stack.back().format.size.value_or(12));
      if (auto it = tag.attributes.find("face"); it != tag.attributes.end() && !it->second.empty())
        format.font = it->second;
    }
    if (tag.name == "p" || tag.name == "textformat")
      if (auto it = tag.attributes.find("align"); it != tag.attributes.end())
        format.align = parseAlign(it->second);
    if (tag.name == "a")
      if (auto it = tag.attributes.find("href"); it != tag.attributes.end()) next.link = it->second;
    format = stack.back().format.overriddenBy(format);
    // Such a tag gets no stack entry, so its format touches no text. Counting the bottom entry, up
    // to kMaxDepth elements can be open at once.
    if (tag.selfClosing || int(stack.size()) > kMaxDepth) continue;
    stack.push_back(std::move(next));
  }
  flush();
  return result;
}

std::string HtmlText::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace qv
