/*
 * Shows the player's contacts as rows and routes chat model events to those rows and to chat tabs
 * in the bottom bar. built() creates the row list, subscribes to the model and then loads the
 * contacts it already has. contacts_ finds a row by name while list_ holds the same rows in
 * display order, so additions and removals must touch both. Conversations pass through chatTab(),
 * which reuses a player's tab or makes one, and tabsOpened_ remembers the order in which they were
 * opened. Hiding the window leaves the subscriptions in place, so tabs still open for incoming
 * lines.
 */
#include "shell/chat/ContactList.h"

#include <algorithm>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/section/SectionManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "shell/chat/AddContactWindow.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"
#include "shell/chat/ChatTab.h"
#include "shell/chat/ChatViews.h"
#include "shell/chat/ChatWindow.h"
#include "shell/chat/ChatWindowButtons.h"
#include "shell/chat/ContactListContact.h"
#include "shell/lobby/BottomBar.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
std::shared_ptr<ChatManager> chatModel() {
  return AppManager::managers().get<ChatManager>();
}
// Accepts a flag sent as a boolean or as a number: true and 1 count as set, while 0, null, strings
// and a missing value do not.
bool truthy(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  return false;
}
// A field that is missing or is not a string reads as empty, so callers need just one check.
std::string textOf(const Json& record, const char* key) {
  auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<ContactList> ContactList::create(const Config& config) {
  return make<ContactList>(onSkin(config, kSkin));
}

void ContactList::configure(const Config& given) {
  Config config = given;
  config.zOrder = ZOrder::TOOL_WINDOW;
  // Above the page's bottom row of buttons, which it would otherwise cover.
  config.margin = InsetsSpec({0, 0, kMargin + kPageButtonRow, kMargin});
  // Kept weakly, so this window does not extend the bar's life; the tab functions do nothing once
  // the bar is gone.
  bottomBar_ = config.bottomBar;
  Window::configure(config);
}

void ContactList::built() {
  SkinnedWindow<Window>::built();
  if (visual()) {
    setWidth(visual()->width());
    setHeight(visual()->height());
  }
  SkinParts::labelButton(visual(), "profile", "contact_list_profile_btn", "Profile");
  SkinParts::labelButton(visual(), "addContact", "contact_list_add_btn", "Add");
  SkinParts::labelButton(visual(), "removeContact", "contact_list_remove_btn", "Remove");
  bindClick("profile", &ContactList::openProfile);
  bindClick("addContact", &ContactList::addContact);
  bindClick("removeContact", &ContactList::askRemove);

  std::weak_ptr<ContactList> weak = selfAs<ContactList>();
  auto row = ListLayout::create({.horizontal = true, .reverse = true});
  row->add(ChatWindowMinimizeButton::create({.click = [weak](const std::shared_ptr<Button>&) {
    // Minimising hides the window and keeps it built, with its rows and subscriptions.
    if (auto self = weak.lock(); self && !self->destroyed()) self->hide();
  }}));
  list_ = ListLayout::create({});
  TextPanel::Config note;
  note.descriptionColor = UiConfig::CONTROL_LABEL_DARK;
  emptyNote_ = TextPanel::create(note);
  emptyNote_->setText(ClipUtil::languageTextOr("contact_list_empty", "Your friends list is empty."));
  // The note sits in column_ beside list_ and not inside list_, because rows() and sortRows() cast
  // each item of list_ to a contact row without checking.
  column_ = ListLayout::create({});
  column_->add(list_);
  setItem(ChatViews::toolWindowContent(row, ChatViews::lightScroll(column_)));
  // Needs list_, column_ and emptyNote_ to exist, since an event or the first load fills them.
  follow();
  if (auto chat = chatModel()) setList(chat->getContactList());
  // Called again although setList() ends with it: without a chat model, or with a list that is not
  // an array, setList() does not get that far and the note would be missing.
  showEmptyNote();
}

bool ContactList::saysEmpty() const {
  return column_ && emptyNote_ && column_->contains(emptyNote_);
}

// An empty list says so instead of showing a blank panel.
void ContactList::showEmptyNote() {
  if (!column_ || !emptyNote_) return;
  // Asking the column first makes repeated calls harmless: the note is neither added twice nor
  // removed when absent.
  const bool shown = column_->contains(emptyNote_);
  if (contacts_.empty() && !shown) column_->addFirst(emptyNote_);
  if (!contacts_.empty() && shown) column_->remove(emptyNote_);
}

void ContactList::follow() {
  auto chat = chatModel();
  if (!chat) return;
  std::weak_ptr<ContactList> self = selfAs<ContactList>();
  // Each subscription is tied to a weak reference to this window and stored in chatEvents_, which
  // teardown() clears to stop them all.
  auto on = [&](EventType<ChatEvent> type, std::function<void(ContactList&, ChatEvent&)> react) {
    chatEvents_.push_back(chat->on(type, self, std::move(react)));
  };
  on(ChatEvent::ON_CONTACTLIST_RECEIVE, [](ContactList& list, ChatEvent&) {
    // The event serves as a signal here; the contacts are read from the model again.
    if (auto model = chatModel()) list.setList(model->getContactList());
  });
  on(ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE,
     [](ContactList& list, ChatEvent& e) { list.setOnline(e.name, e.params.toJson()); });
  on(ChatEvent::ON_MESSAGE_RECEIVE, [](ContactList& list, ChatEvent& e) {
    if (e.message) list.acceptChat(*e.message);
  });
  on(ChatEvent::ON_CHAT_START, [](ContactList& list, ChatEvent& e) { list.startChat(e.name); });
  on(ChatEvent::ON_CHALLENGE, [](ContactList& list, ChatEvent& e) { list.challenge(e.name, e.userId); });
  on(ChatEvent::ON_CANCEL_CHALLENGE, [](ContactList& list, ChatEvent& e) { list.cancelChallenge(e.name); });
}

void ContactList::showTutorial() {
  if (auto tips = AppManager::managers().get<TutorialManager>())
    tips->tip("contact_list_controls", list_ ? PopupTarget(list_->layoutLayer()) : PopupTarget());
}

// Online contacts first; rows stay until the player removes them here.
void ContactList::setList(Json& list) {
  if (!list.is_array()) return;
  std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
    return truthy(a.value("online", Json())) > truthy(b.value("online", Json()));
  });
  std::weak_ptr<ContactList> weak = selfAs<ContactList>();
  for (const Json& record : list) {
    if (!record.is_object()) continue;
    std::string name = textOf(record, "name");
    // Rows are keyed by name, so a record without one cannot be shown and a second record with the
    // same name adds no row.
    if (name.empty() || contacts_.contains(name)) continue;
    ContactListContact::Config row;
    row.data = record;
    row.select = [weak](ContactListContact& chosen) {
      if (auto self = weak.lock()) {
        // Clearing the others before marking the chosen row keeps the selection to one row at a
        // time.
        self->deselectAll(chosen.name());
        chosen.setSelected(true);
      }
    };
    row.startChat = [weak](ContactListContact& chosen) {
      if (auto self = weak.lock()) self->startChat(chosen.name());
    };
    row.contactDetails = [weak](ContactListContact& chosen) {
      if (auto self = weak.lock()) self->openProfileOf(chosen);
    };
    auto contact = ContactListContact::create(row);
    contacts_[name] = contact;
    list_->add(contact);
  }
  // A second pass over the online records, known rows included, because a new row takes its online
  // flag from the record but not its game; setOnline() fills that in.
  for (const Json& record : list)
    if (record.is_object() && truthy(record.value("online", Json())))
      setOnline(textOf(record, "name"), record);
  sortRows();
  showEmptyNote();
}

void ContactList::setOnline(const std::string& name, const Json& status) {
  auto row = getContact(name);
  if (!row) return;
  // The game goes in before the online flag because a row that goes offline clears its game. With
  // {"online": false, "gameType": "x"} the row ends offline and without a game; in the reverse
  // order "x" would stay.
  row->setGameType(status.is_object() ? textOf(status, "gameType") : std::string());
  // A status without the flag changes the game and leaves the row online or offline as it was.
  if (status.is_object() && status.contains("online")) row->setOnline(truthy(status["online"]));
  sortRows();
}

// Orders by online state and then by name, so an online "Zoe" stands above an offline "Adam".
// Names compare by character code, which puts "Zoe" before "adam" among equals.
void ContactList::sortRows() {
  list_->sortItems([](const std::shared_ptr<Component>& a, const std::shared_ptr<Component>& b) {
    auto first = std::static_pointer_cast<ContactListContact>(a);
    auto second = std::static_pointer_cast<ContactListContact>(b);
    if (first->online() != second->online()) return first->online();
    return first->name() < second->name();
  });
}

std::vector<std::shared_ptr<ContactListContact>> ContactList::rows() const {
  std::vector<std::shared_ptr<ContactListContact>> shown;
  for (const auto& item : list_->items()) shown.push_back(std::static_pointer_cast<ContactListContact>(item));
  return shown;
}

void ContactList::removeContact(const std::string& name) {
  auto found = contacts_.find(name);
  if (found == contacts_.end()) return;
  // This copy keeps the row alive after the erase, so that it can still be taken out of the list
  // and disposed of. The erase comes before showEmptyNote(), which looks at contacts_.
  auto row = found->second;
  contacts_.erase(found);
  list_->remove(row);
  row->dispose();
  showEmptyNote();
}

std::shared_ptr<ContactListContact> ContactList::getContact(const std::string& name) const {
  auto found = contacts_.find(name);
  return found == contacts_.end() ? nullptr : found->second;
}

std::shared_ptr<ContactListContact> ContactList::getSelectedContact() const {
  for (const auto& [name, row] : contacts_)
    if (row->selected()) return row;
  return nullptr;
}

void ContactList::deselectAll(const std::string& except) {
  for (const auto& [name, row] : contacts_)
    if (name != except) row->setSelected(false);
}

// ---- chat tabs

void ContactList::syncMessages() {
  auto chat = chatModel();
  if (!chat) return;
  // Group lines are passed over, since tabs here belong to single players.
  for (const auto& line : chat->getPendingMessages())
    if (!line->isGroup()) acceptChat(*line);
  // A queued challenge lacking a user id is handled with id 0.
  for (const Json& queued : chat->getPendingChallenges())
    challenge(queued.value("name", std::string()), queued.value("userId", 0));
}

void ContactList::acceptChat(const ChatMessage& message) {
  // The sender's name identifies the tab, so a line without one has nowhere to go.
  if (message.from.empty()) return;
  if (auto tab = chatTab(message.from, message.userId))
    if (auto window = tab->chatWindow()) window->chatApp()->printMessage(message);
}

std::shared_ptr<ChatTab> ContactList::chatTab(const std::string& name, int userId, bool challenge) {
  auto bar = bottomBar_.lock();
  if (!bar || name.empty()) return nullptr;
  const std::string id = ChatTab::taskIdFor(name);
  // An open tab is returned as it is: userId and challenge apply to a new tab only. The result is
  // null if the task under this id is not a ChatTab.
  if (auto task = bar->getTask(id)) return std::dynamic_pointer_cast<ChatTab>(task);
  // Runs before the new tab is added, so the strip does not exceed the limit even for a moment.
  makeRoomForTab(*bar);
  // A challenge has already sounded its horn in challenge(), so the message sound is left to
  // ordinary conversations.
  if (!challenge) SoundManager::playNotification(SoundAssets::MESSAGE);
  ChatTab::Config config;
  config.taskId = id;
  config.name = name;
  config.userId = userId;
  config.challenge = challenge;
  auto tab = ChatTab::create(config);
  bar->addTask(tab);
  tabsOpened_.push_back(id);
  return tab;
}

void ContactList::makeRoomForTab(BottomBar& bar) {
  // Tabs can close without telling this list, so ids the bar no longer knows are dropped before
  // counting. With eight ids of which three are closed, five remain and no open tab has to go.
  std::erase_if(tabsOpened_, [&bar](const std::string& id) { return !bar.getTask(id); });
  // Leaves at most seven ids, so the tab that chatTab() adds next makes eight at most.
  while (tabsOpened_.size() >= kMostChatTabs) {
    auto oldest = bar.getTask(tabsOpened_.front());
    tabsOpened_.pop_front();
    // Its lines stay in the model's history for when the player opens the conversation again.
    if (oldest) bar.removeTask(oldest);
  }
}

void ContactList::startChat(const std::string& name) {
  if (auto tab = chatTab(name)) tab->activate();
}

void ContactList::challenge(const std::string& name, int userId) {
  SoundManager::playSound(SoundAssets::HORN);
  notify("challenge_game_available_notification", name, "A challenge from ");
  // An existing tab has to go first, because chatTab() would return it unchanged and the challenge
  // flag would be lost.
  closeTabOf(name);
  if (auto tab = chatTab(name, userId, true)) tab->activate();
}

void ContactList::cancelChallenge(const std::string& name) {
  notify("challenge_game_canceled_notification", name, "Challenge withdrawn: ");
  // The tab is looked up by player alone, so an ordinary conversation with that player closes as
  // well.
  closeTabOf(name);
}

void ContactList::closeTabOf(const std::string& name) {
  auto bar = bottomBar_.lock();
  if (!bar) return;
  // Closing goes through the window's closeChat(), which also takes the tab out of the strip. A
  // missing task or a tab without a window is left alone.
  if (auto tab = std::dynamic_pointer_cast<ChatTab>(bar->getTask(ChatTab::taskIdFor(name))))
    if (auto window = tab->chatWindow()) window->closeChat();
}

// Another player's name goes to the page as data.
void ContactList::notify(const std::string& key, const std::string& name, const std::string& fallback) {
  if (auto chat = chatModel()) chat->notify(ChatViews::named(key, name, fallback));
}

// ---- buttons

void ContactList::openProfile() {
  if (auto row = getSelectedContact()) openProfileOf(*row);
}

void ContactList::openProfileOf(const ContactListContact& row) {
  SectionManager::moveToPage(kProfilePage, Params{{"userId", row.id()}});
  hide();
}

void ContactList::addContact() {
  AddContactWindow::create()->doLayout();
  hide();
}

void ContactList::askRemove() {
  auto row = getSelectedContact();
  if (!row) return;
  std::weak_ptr<ContactList> weak = selfAs<ContactList>();
  // Copied because the answer arrives later, when the row may no longer exist.
  std::string name = row->name();
  MsgManager::confirm(ClipUtil::languageText("contact_list_confirm_remove", 1),
                      ClipUtil::languageText("contact_list_confirm_remove", 0),
                      {{"ok", {Callback([weak, name] {
                          if (auto chat = chatModel()) chat->removeContact(name);
                          // The model drops the contact even if this window has gone in the
                          // meantime; the row is removed only while the window lives.
                          if (auto self = weak.lock(); self && !self->destroyed()) self->removeContact(name);
                        })}}});
  hide();
}

void ContactList::doSize() {
  if (item())
    if (auto region = part("region")) item()->stretchOverRegion(region);
  Window::doSize();
}

void ContactList::render() {
  if (destroyed()) return;
  if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()); skin && item())
    item()->renderTo(skin);
  Window::render();
}

void ContactList::teardown() {
  // Dropped first, so that no model event reaches a handler after the rows and list_ are gone.
  chatEvents_.clear();
  contacts_.clear();
  list_.reset();
  column_.reset();
  emptyNote_.reset();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
