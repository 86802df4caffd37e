/*
 * Turns a document name and the current language into a server path and opens a text window on it.
 * open takes the language and the offered list from LangManager, path checks both name and code,
 * and no window is made unless that check passes.
 */
#include "shell/login/TermsDocument.h"

#include <cctype>
#include <memory>

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TextForm.h"

namespace qv {

namespace {
// Without a loaded list there is nothing to compare with, so the form of the code decides; with
// one, the code must equal a record's "code" exactly.
bool offered(const std::string& code, const Json& languages) {
  if (code.empty()) return false;
  if (!languages.is_array() || languages.empty()) return LangManager::isPlainCode(code);
  for (const Json& record : languages)
    if (record.is_object() && toPlainText(record.value("code", Json())) == code) return true;
  return false;
}
}  // namespace

std::string TermsDocument::percentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Read as unsigned char: a negative char would be invalid for isalnum and would give a wrong
  // index into kHex. "/" (0x2F) becomes "%2F", and a character of several UTF-8 bytes becomes one
  // escape per byte.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

std::optional<std::string> TermsDocument::path(const std::string& name, const std::string& code,
                                               const Json& languages) {
  if ((name != kPrivacy && name != kTerms) || !offered(code, languages)) return std::nullopt;
  // For "terms" and "en" this gives "/terms/en?txt=1".
  return "/" + name + "/" + percentEncode(code) + "?txt=1";
}

std::shared_ptr<TextForm> TermsDocument::open(const std::string& name) {
  auto lang = AppManager::managers().get<LangManager>();
  if (!lang) return nullptr;
  auto url = path(name, lang->curLang(), lang->availableLanguages());
  if (!url) return nullptr;
  TextForm::Config config;
  config.header = ClipUtil::languageText("registration_tos_form", name);
  config.url = *url;
  auto form = TextForm::create(config);
  // Sized before it shows: the text region stretches over the skin's place for it.
  form->doLayout();
  return form;
}

}  // namespace qv
