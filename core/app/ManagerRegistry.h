#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace qv {

// The long-lived managers and providers, one instance each, keyed by their type. The layer that
// owns a type defines its factory at start-up, so this registry names none of them; the
// application object creates them in the start order of their roles, and destroys them in the
// reverse of their creation. A type whose layer defined nothing stays empty.
class ManagerRegistry {
 public:
  // The start order, by role: the chat model (it needs nothing), storage, the battle manager (the
  // loader, finders and the views' listeners keep it), the tip manager after storage; then the
  // providers and libraries the entry point left empty, and the owner of the battle's windows. The language
  // texts come with the first version announcement.
  enum class Role {
    ChatManager,
    Storage,
    GameManager,
    GameLoader,
    QuickGameFinder,
    TournamentGameFinder,
    BattleViews,
    MusicPlayer,
    ToolTipManager,
    TutorialManager,
    DataRepository,
    PurchaseProvider,
    ImageLibrary,
    SoundManager,
    PromotionProvider,
    InvitationProvider,
    SocialSharingProvider,
    AuthenticationProvider,
    BattleWindows,
    GambleManager,
    LangManager,
  };

  ManagerRegistry() = default;
  ManagerRegistry(const ManagerRegistry&) = delete;
  ManagerRegistry& operator=(const ManagerRegistry&) = delete;
  ~ManagerRegistry() { clear(); }

  // The factory of T's one instance, made in the start order of its role (or on first create<T>).
  template <class T>
  void define(Role role, std::function<std::shared_ptr<T>()> factory) {
    Entry& entry = entries_[typeid(T)];
    entry.role = role;
    entry.factory = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  }
  template <class T>
  bool defined() const {
    auto it = entries_.find(typeid(T));
    return it != entries_.end() && it->second.factory;
  }

  // The instance, or none before it was made.
  template <class T>
  std::shared_ptr<T> get() const {
    auto it = entries_.find(typeid(T));
    return it == entries_.end() ? nullptr : std::static_pointer_cast<T>(it->second.instance);
  }
  // Makes the instance from its factory unless there is one already; returns it (none without a
  // factory).
  template <class T>
  std::shared_ptr<T> create() {
    return std::static_pointer_cast<T>(createEntry(typeid(T), entries_[typeid(T)]));
  }
  // Installs an instance made elsewhere (the entry point's variants, a test's); none clears it.
  template <class T>
  void set(std::shared_ptr<T> instance) {
    Entry& entry = entries_[typeid(T)];
    entry.instance = std::move(instance);
    if (entry.instance) created_.push_back(typeid(T));
  }

  // Creates every defined role that has no instance yet, in the order of the roles, up to the
  // language texts.
  void createInStartOrder();
  // Destroys the instances, the last created first; factories stay.
  void clear();

 private:
  struct Entry {
    Role role = Role::LangManager;
    std::function<std::shared_ptr<void>()> factory;
    std::shared_ptr<void> instance;
  };
  std::shared_ptr<void> createEntry(std::type_index type, Entry& entry);

  std::map<std::type_index, Entry> entries_;
  std::vector<std::type_index> created_;
};

}  // namespace qv
