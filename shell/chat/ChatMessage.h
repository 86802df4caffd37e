#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// One chat line, as received or as sent. Keys of the data that the record does not declare are
// ignored.
class ChatMessage : public DataMapper {
 public:
  using Date = std::chrono::system_clock::time_point;
  // The name shown on the player's own lines.
  static constexpr const char* kSelfNameKey = "chat_app_self_name";
  // What a view can show of a pushed name and line, in characters: the rest is cut before any
  // text is shaped, so a huge value costs no more than a long one.
  static constexpr std::size_t kMostNameChars = 64;
  static constexpr std::size_t kMostLineChars = 1000;

  // The text's first `most` characters, cut on a character boundary.
  static std::string cut(const std::string& text, std::size_t most);

  explicit ChatMessage(const Json& data = Json::object());

  // The language text of `code` (its first variant) with the sender's name as argument, else
  // `message`.
  std::string content() const;
  // `from`, or `displayAs` when there is no sender.
  std::string fromName() const;
  // "[hh:mm:ss] name: content\n" in local time: the line of every chat view.
  std::string formatedContent() const;
  // `date` as milliseconds since the epoch; views merge histories by it.
  std::int64_t sortField() const;
  bool isGroup() const { return !group.empty(); }

  int id = 0;  // > 0: the server wants a receipt
  int userId = 0;
  std::string name;  // on a sent line: the recipient
  std::string from;
  std::string displayAs;
  std::string message;
  std::string code;
  std::string group;
  Date date = std::chrono::system_clock::now();
};

}  // namespace qv
