/*
 * Builds a new string from feed markup, copying over only what it recognises. sanitize moves from
 * one "<" to the next: appendText escapes the text in between, readTag reads the tag, and the
 * tag's name decides whether it is written, dropped or pushed on the stack of open elements.
 * Closing tags are written from that stack, so they match the opening ones in number and order. A
 * link's address passes through decodeAddress, isWebAddress and appendText in that order, because
 * the check has to see the decoded characters and the output has to be escaped again.
 */
#include "platform/feed/FeedHtml.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace qv {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for the negative values that bytes
  // above 0x7F have where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// The prefix must be given in lower case, since only the text is folded before comparing.
bool startsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == prefix;
}

// The length of a character reference at text[0] == '&' ("&amp;", "&#39;", "&#x27;"), or 0.
std::size_t referenceLength(std::string_view text) {
  std::size_t i = 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    std::size_t digits = i;
    // Reads at most 8 digits, so a longer run fails the test for ";" below and counts as plain
    // text. The limit also keeps the value within the range of strtoul in decodeAddress.
    while (i < text.size() && i - digits < 8 &&
           (hex ? std::isxdigit(static_cast<unsigned char>(text[i]))
                : std::isdigit(static_cast<unsigned char>(text[i]))))
      ++i;
    if (i == digits) return 0;
  } else {
    std::size_t letters = i;
    while (i < text.size() && i - letters < 10 && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    if (i == letters) return 0;
  }
  // The length includes both the "&" and the ";": for "&#x27;" the digits end at i = 5, where the
  // ";" stands, and 6 is returned.
  return i < text.size() && text[i] == ';' ? i + 1 : 0;
}

// Text as it may stand in the result: references stay (the renderer decodes the ones it knows),
// every other "&", "<", ">" and quote is escaped.
void appendText(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '&') {
      std::size_t length = referenceLength(text.substr(i));
      if (length > 0) {
        out.append(text.substr(i, length));
        // One less than the length, because the loop's own ++i steps over the last character.
        i += length - 1;
      } else {
        out += "&amp;";
      }
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
}

// The few references an address may carry in markup, decoded, so "javascript&#58;" cannot pass
// as a relative address.
std::string decodeAddress(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '&') {
      out += value[i];
      continue;
    }
    std::size_t length = referenceLength(value.substr(i));
    if (length == 0) {
      out += '&';
      continue;
    }
    // Strips the "&" and the ";": "&#58;" has length 5, so name is the three characters "#58",
    // which decode to ":".
    std::string_view name = value.substr(i + 1, length - 2);
    if (name == "amp") {
      out += '&';
    } else if (!name.empty() && name[0] == '#') {
      bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      unsigned long code =
          std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10);
      // Anything outside printable ASCII makes the address unusable, which refuses it.
      out += code >= 0x21 && code < 0x7F ? char(code) : '\x01';
    } else {
      // Other named references become the same control character, which isWebAddress refuses.
      out += '\x01';
    }
    i += length - 1;
  }
  return out;
}

struct Tag {
  std::string name;  // lower case
  bool closing = false;
  bool selfClosing = false;
  std::string href;  // raw value of the href attribute
};

// Reads a tag at html[at] == '<'; returns the offset after its ">", or npos when none closes it.
std::size_t readTag(std::string_view html, std::size_t at, Tag& tag) {
  std::size_t i = at + 1;
  if (i < html.size() && html[i] == '/') {
    tag.closing = true;
    ++i;
  }
  std::size_t nameStart = i;
  while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i]))) ++i;
  // A "<" or "</" with no letter or digit after it, as in "a < b", is not a tag; sanitize then
  // writes it as text.
  if (i == nameStart) return std::string_view::npos;
  tag.name = lower(html.substr(nameStart, i - nameStart));
  while (i < html.size()) {
    char c = html[i];
    if (c == '>') {
      tag.selfClosing = i > at && html[i - 1] == '/';
      return i + 1;
    }
    if (isSpace(c) || c == '/') {
      ++i;
      continue;
    }
    std::size_t attrStart = i;
    while (i < html.size() && !isSpace(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
    std::string attr = lower(html.substr(attrStart, i - attrStart));
    while (i < html.size() && isSpace(html[i])) ++i;
    std::string value;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && isSpace(html[i])) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        char quote = html[i];
        // A quoted value runs to its matching quote, so a ">" inside it does not end the tag.
        // Without that quote the whole tag counts as unclosed.
        std::size_t end = html.find(quote, i + 1);
        if (end == std::string_view::npos) return std::string_view::npos;
        value = std::string(html.substr(i + 1, end - i - 1));
        i = end + 1;
      } else {
        std::size_t start = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
        value = std::string(html.substr(start, i - start));
      }
    }
    // When href is repeated, the last one wins. Other attributes are read only to find where the
    // tag ends.
    if (attr == "href") tag.href = value;
    if (attrStart == i) ++i;
  }
  return std::string_view::npos;
}

bool isKept(const std::string& name) {
  return name == "b" || name == "i" || name == "u" || name == "p" || name == "a";
}

// Where a raw-text element (script, style) ends: after its closing tag, or the end of the text.
std::size_t skipRawText(std::string_view html, std::size_t from, const std::string& name) {
  std::string closing = "</" + name;
  for (std::size_t i = html.find('<', from); i != std::string_view::npos; i = html.find('<', i + 1)) {
    if (startsWith(html.substr(i), closing)) {
      std::size_t end = html.find('>', i);
      return end == std::string_view::npos ? html.size() : end + 1;
    }
  }
  // An element that is never closed swallows the rest of the text, so no script or style content
  // leaks into the result.
  return html.size();
}

}  // namespace

bool FeedHtml::isWebAddress(std::string_view address) {
  // Leading white space is skipped before the scheme is tested, but a space anywhere later, even
  // at the end, makes the address fail.
  std::size_t start = 0;
  while (start < address.size() && isSpace(address[start])) ++start;
  std::string_view rest = address.substr(start);
  std::string_view host;
  if (startsWith(rest, "http://")) {
    host = rest.substr(7);
  } else if (startsWith(rest, "https://")) {
    host = rest.substr(8);
  } else {
    return false;
  }
  if (host.empty() || host[0] == '/') return false;
  // Accepts printable ASCII only. Bytes above 0x7F fail whether char is signed or not, being
  // either negative or too large.
  return std::all_of(rest.begin(), rest.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

std::string FeedHtml::sanitize(std::string_view html) {
  // The limit applies to the input; the result can be longer, since escaping turns one character
  // into several. A tag cut in half here has no ">" and ends up as text.
  html = html.substr(0, std::min(html.size(), kMaxLength));
  std::string out;
  std::vector<std::string> open;  // the kept elements, innermost last
  auto closeTo = [&](std::size_t depth) {
    while (open.size() > depth) {
      // The ending for a link mirrors the opening written further down, with its bracket and
      // underline, so the two must change together.
      out += open.back() == "a" ? "</a></u>] " : "</" + open.back() + ">";
      open.pop_back();
    }
  };
  std::size_t i = 0;
  while (i < html.size()) {
    std::size_t lt = html.find('<', i);
    appendText(out, html.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
    if (lt == std::string_view::npos) break;
    std::string_view rest = html.substr(lt);
    // Must come before the test for "<!", which a comment also matches: that branch would stop at
    // the first ">" inside the comment.
    if (startsWith(rest, "<!--")) {
      std::size_t end = html.find("-->", lt + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    if (startsWith(rest, "<!") || startsWith(rest, "<?")) {
      std::size_t end = html.find('>', lt);
      i = end == std::string_view::npos ? html.size() : end + 1;
      continue;
    }
    Tag tag;
    std::size_t after = readTag(html, lt, tag);
    // Only the "<" is written and scanning resumes right after it, so the following characters are
    // still examined for tags.
    if (after == std::string_view::npos) {
      out += "&lt;";
      i = lt + 1;
      continue;
    }
    i = after;
    if (!tag.closing && (tag.name == "script" || tag.name == "style")) {
      // The self-closing form has no content to skip, so the text after it is kept.
      if (!tag.selfClosing) i = skipRawText(html, after, tag.name);
      continue;
    }
    if (tag.name == "img") {
      if (!tag.closing && tag.selfClosing) out += "image";
      continue;
    }
    if (tag.name == "br") {
      if (!tag.closing) out += "<br/>";
      continue;
    }
    if (!isKept(tag.name)) continue;
    if (tag.closing) {
      auto it = std::find(open.rbegin(), open.rend(), tag.name);
      // Turns the reverse iterator into the element's index, so that it and all elements inside it
      // are closed. With p, b, i open, a closing b gives 2 - 1 = 1: i and b are closed and p
      // stays. A closing tag with no open match is ignored.
      if (it != open.rend()) closeTo(static_cast<std::size_t>(open.rend() - it) - 1);
      continue;
    }
    // Past the depth limit only the tag is dropped; its text still reaches the output.
    if (tag.selfClosing || static_cast<int>(open.size()) >= kMaxDepth) continue;
    if (tag.name == "a") {
      // Links never nest, and only web addresses are kept.
      if (std::find(open.begin(), open.end(), "a") != open.end()) continue;
      std::string href = decodeAddress(tag.href);
      if (!isWebAddress(href)) continue;
      out += " [<u><a href=\"";
      // Decoding may have brought quotes or "<" into the address, so it is escaped again, or it
      // could end the attribute.
      appendText(out, href);
      out += "\">";
    } else {
      out += "<" + tag.name + ">";
    }
    open.push_back(tag.name);
  }
  // Closes whatever the input left open, so the result is balanced and cannot affect markup placed
  // after it.
  closeTo(0);
  return out;
}

}  // namespace qv
