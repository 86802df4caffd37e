/*
 * Fills text placeholders from JSON arguments and offers small text helpers for capitals, white
 * space and random strings. One scanner decides what counts as a placeholder, so the test for
 * placeholders and the substitution agree. Too few arguments leave a visible mark in the text and
 * call a replaceable reporter shared by the whole program.
 */
#include "core/util/StringUtil.h"

#include <glib.h>
#include <sodium.h>

#include <cctype>

#include "platform/log/Log.h"

namespace qv {

namespace {

// Length of the placeholder starting at format[i] (a '%'), or 0 when the '%' is plain text.
std::size_t placeholderLength(std::string_view format, std::size_t i) {
  if (i + 1 >= format.size()) return 0;
  char code = format[i + 1];
  if (code == 's') return 2;
  // Digits after the code belong to the placeholder: "%d" has length 2 and "%d12" length 4, so a
  // digit meant as text right after "%d" would vanish.
  if (code == 'd') {
    std::size_t end = i + 2;
    while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
    return end - i;
  }
  if (code == 'f' && i + 2 < format.size() && format[i + 2] == '.') {
    std::size_t end = i + 3;
    while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end]))) ++end;
    // At least one digit must follow the point: "%f.2" has length 4, while "%f." stays plain text.
    return end > i + 3 ? end - i : 0;
  }
  return 0;
}

StringUtil::MissingArgumentReporter& missingArgumentReporter() {
  static StringUtil::MissingArgumentReporter reporter = [](std::string_view format) {
    Log::warn("A text has more placeholders than arguments: " + std::string(format));
  };
  return reporter;
}

}  // namespace

void StringUtil::setMissingArgumentReporter(MissingArgumentReporter reporter) {
  // An empty reporter turns reporting off, since sprintf tests it before the call.
  missingArgumentReporter() = std::move(reporter);
}

bool StringUtil::hasPlaceholder(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '%' && placeholderLength(text, i) > 0) return true;
  return false;
}

std::string StringUtil::sprintf(std::string_view format, const std::vector<Json>& args) {
  if (format.empty()) return {};
  if (args.empty()) return std::string(format);
  // Holds pointers into the arguments, which outlive this call, so no values are copied.
  std::vector<const Json*> flat;
  for (const Json& arg : args) {
    if (arg.is_array())
      for (const Json& element : arg) flat.push_back(&element);
    else
      flat.push_back(&arg);
  }
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size();) {
    std::size_t length = format[i] == '%' ? placeholderLength(format, i) : 0;
    if (length == 0) {
      out += format[i++];
      continue;
    }
    if (next < flat.size())
      out += toPlainText(*flat[next]);
    else
      out += kMissingArgument;
    // Counts on past the last argument, which is how the shortage is noticed after the loop. "%s
    // of %s" with only 3 gives "3 of …" and one report, however many are missing. Surplus
    // arguments are ignored.
    ++next;
    i += length;
  }
  if (next > flat.size())
    if (const auto& report = missingArgumentReporter()) report(format);
  return out;
}

std::string StringUtil::ucFirst(std::string_view text) {
  if (text.empty()) return {};
  std::string owned(text);
  // The GLib calls below need valid UTF-8; for other bytes only the first one is changed.
  if (!g_utf8_validate(owned.c_str(), static_cast<gssize>(owned.size()), nullptr)) {
    owned[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(owned[0])));
    return owned;
  }
  const char* rest = g_utf8_next_char(owned.c_str());
  // Only the first character is passed on. The result may be longer than it was, as "ß" becomes
  // "SS", so it is joined to the rest, not written over the old bytes.
  gchar* upper = g_utf8_strup(owned.c_str(), rest - owned.c_str());
  std::string result = upper;
  g_free(upper);
  return result + rest;
}

std::string StringUtil::randomString(int length) {
  // A negative result means the generator could not be set up, and the caller gets an empty text.
  // Calling it again after success is harmless.
  if (sodium_init() < 0) return {};
  std::string text;
  for (int i = 0; i < length; ++i)
    text += kRandomAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kRandomAlphabet.size()))];
  return text;
}

std::string StringUtil::oneLine(std::string_view text) {
  std::string line;
  bool blank = false;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      blank = true;
      continue;
    }
    // A blank is written only once the run has ended, so "a \n b" gives "a b". Runs at either end
    // are kept as one blank, not trimmed.
    if (blank) line += ' ';
    blank = false;
    line += c;
  }
  if (blank) line += ' ';
  return line;
}

}  // namespace qv
