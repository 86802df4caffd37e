#pragma once

#include <optional>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class TextForm;

// The terms of use and the privacy notice of the registration, fetched as plain text from the
// game server in the player's language. Only the two documents exist; the language code goes into
// the path percent-encoded, and only when it is one the server offered.
class TermsDocument {
 public:
  static constexpr const char* kPrivacy = "privacy";
  static constexpr const char* kTerms = "terms";

  TermsDocument() = delete;

  // "/" + name + "/" + code + "?txt=1", or none for another name or a code not offered
  // (`languages`: the loaded list of {"code": ...} records; an empty list offers plain codes).
  static std::optional<std::string> path(const std::string& name, const std::string& code,
                                         const Json& languages);
  static std::string percentEncode(const std::string& text);
  // The document's text window in the current language, headed by its "registration_tos_form"
  // text; none when the name or the language does not qualify.
  static std::shared_ptr<TextForm> open(const std::string& name);
};

}  // namespace qv
