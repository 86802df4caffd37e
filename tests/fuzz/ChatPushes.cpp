// Chat lines, contact lists, online states and blocked lists from a broken or hostile server: the
// model must take anything and never keep more than its caps or a name longer than a view shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/loop/Loop.h"
#include "platform/value/BoundedJson.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

qv::ChatManager& model() {
  static std::shared_ptr<qv::ChatManager> chat = [] {
    qv::Loop::startVirtual();
    return std::make_shared<qv::ChatManager>([](const qv::Json&) {});
  }();
  return *chat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  auto parsed = qv::parseBoundedJson({reinterpret_cast<const char*>(data + 1), size - 1},
                                     {.maxBytes = 1 << 16, .maxDepth = 32});
  if (!parsed.value) return 0;
  auto& chat = model();
  // The first byte picks the push, as the chat service's handlers take them.
  switch (data[0] % 4) {
    case 0:
      chat.acceptChat(*parsed.value);
      break;
    case 1:
      chat.setContactList(*parsed.value);
      break;
    case 2:
      chat.changeOnlineStatus(*parsed.value);
      break;
    default:
      chat.setBlockedList(*parsed.value);
      break;
  }
  const auto pending = chat.getPendingMessages();
  check(pending.size() <= qv::ChatManager::kMostPending);
  for (const auto& line : pending) {
    // A name is cut to its characters, each at most four bytes.
    check(line->from.size() <= 4 * qv::ChatMessage::kMostNameChars);
    check(line->message.size() <= 4 * qv::ChatMessage::kMostLineChars);
  }
  check(chat.getContactList().size() <= qv::ChatManager::kMostContacts);
  check(chat.blockedUsers().size() <= qv::ChatManager::kMostBlocked);
  return 0;
}
