/*
 * Answers text lookups from a JSON table held in memory, so tests of the boxes can compare exact
 * wording. Lookups run through the same LanguageTable code as real tables, and english() supplies
 * the entries that BoxTest installs.
 */
#pragma once

#include <memory>
#include <string>

#include "core/lang/LanguageTable.h"
#include "core/lang/TextSource.h"

namespace qv::test {

// A language table given as JSON, as the language manager would answer from it.
class TableTexts : public TextSource {
 public:
  explicit TableTexts(Json table) : table_(std::move(table)) {}
  std::string text(const std::string& key, const Json& selector) const override {
    // A null selector becomes the number 0 before the lookup; other selectors are passed on
    // unchanged.
    return LanguageTable::text(table_, key, selector.is_null() ? Json(0) : selector);
  }
  // Tests compare these strings literally, so a changed wording here needs the same change in
  // their expectations.
  static std::shared_ptr<TableTexts> english() {
    return std::make_shared<TableTexts>(Json{
        {"message_ok_button", "Very well"},
        {"message_cancel_button", "Not now"},
        {"message_help_button", "Ask for help"},
        {"message_header_alert", "Hear ye"},
        {"message_header_warning", "Beware"},
        {"message_header_info", "Tidings"},
        {"message_header_confirm", "Are you certain?"},
        {"message_header_prompt", "Speak, traveller"},
        {"progress_window_loading", "Summoning ..."},
        {"progress_window_downloading", "Gathering the scrolls ..."},
        {"content_version_required_update", "This realm needs the newest edition."},
        {"content_version_optional_update", "A newer edition is ready."},
    });
  }

 private:
  Json table_;
};

}  // namespace qv::test
