/*
 * Runs the library's event parser over a text and builds the tree as events arrive, counting open
 * objects and arrays on the way. The first level past the limit makes the handler return false,
 * which stops the parser there, so the rest of the text is never read into the tree.
 */
#include "platform/value/DepthLimitedJson.h"

namespace qv {

namespace {

// Forwards every event to the library's tree builder and refuses to open a level past the limit.
class DepthLimitedBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

  // The false turns off the tree builder's exceptions; failures are reported through return values
  // and error_ instead.
  DepthLimitedBuilder(Json& root, int maxDepth) : builder_(root, false), maxDepth_(maxDepth) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) {
    return builder_.number_float(value, text);
  }
  bool string(std::string& value) { return builder_.string(value); }
  bool binary(Json::binary_t& value) { return builder_.binary(value); }
  bool key(std::string& value) { return builder_.key(value); }
  bool start_object(std::size_t size) { return enter() && builder_.start_object(size); }
  bool end_object() {
    // Closing a level gives it back, so siblings do not add up: [[],[]] reaches depth 2, not 3.
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t size) { return enter() && builder_.start_array(size); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) {
    error_ = failure.what();
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  // With maxDepth_ 2 the text [[[ fails at the third bracket, where depth_ becomes 3. A limit of 0
  // still lets a bare number or string through, since those never come here.
  bool enter() {
    if (++depth_ <= maxDepth_) return true;
    error_ = "nesting deeper than " + std::to_string(maxDepth_) + " levels";
    return false;
  }

  Builder builder_;
  int maxDepth_;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

std::optional<Json> DepthLimitedJson::parse(std::string_view text, std::string* error, int maxDepth) {
  Json root;
  DepthLimitedBuilder builder(root, maxDepth);
  bool parsed = Json::sax_parse(text.begin(), text.end(), &builder);
  if (parsed && !root.is_discarded()) return root;
  // The message is either the parser's own or the one from enter(); the general text covers a
  // failure that left none.
  if (error) *error = builder.error().empty() ? "invalid JSON" : builder.error();
  return std::nullopt;
}

}  // namespace qv
