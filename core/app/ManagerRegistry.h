#pragma once

#include <functional>
#include <memory>

namespace qv {

class StorageManager;
class ChatManager;
class GameManager;
class GameLoader;
class QuickGame;
class TournamentFinder;
class Player;
class ToolTipManager;
class TutorialManager;
class DataRepository;
class PurchaseProvider;
class ImageLibrary;
class SoundManager;
class PromotionProvider;
class InvitationProvider;
class SocialSharingProvider;
class AuthenticationProvider;
class GambleManager;
class LangManager;

// The long-lived managers and providers, one instance each. Layers above the core register a
// factory for what they own; the application object creates them in a fixed order at start, and a
// slot whose layer registered nothing stays empty.
struct ManagerRegistry {
  template <class T>
  struct Slot {
    std::shared_ptr<T> instance;
    std::function<std::shared_ptr<T>()> factory;
    // Creates the instance unless one was installed already; returns it.
    std::shared_ptr<T> create() {
      if (!instance && factory) instance = factory();
      return instance;
    }
    T* operator->() const { return instance.get(); }
    explicit operator bool() const { return static_cast<bool>(instance); }
  };

  Slot<ChatManager> chatManager;
  Slot<StorageManager> storageManager;
  Slot<GameManager> gameManager;
  Slot<GameLoader> gameLoader;
  Slot<QuickGame> quickGameFinder;
  Slot<TournamentFinder> tournamentGameFinder;
  Slot<Player> musicPlayer;
  Slot<ToolTipManager> toolTipManager;
  Slot<TutorialManager> tutorialManager;
  Slot<DataRepository> dataRepository;
  Slot<PurchaseProvider> purchaseProvider;
  Slot<ImageLibrary> imageLibrary;
  Slot<SoundManager> soundManager;
  Slot<PromotionProvider> promotionProvider;
  Slot<InvitationProvider> invitationProvider;
  Slot<SocialSharingProvider> socialSharingProvider;
  Slot<AuthenticationProvider> authenticationProvider;
  Slot<GambleManager> gambleManager;
  Slot<LangManager> langManager;

  // The start order: the battle manager first (the loader and finders keep it), the tip manager
  // after storage; then the providers and libraries the entry point left empty.
  void createInStartOrder();
};

}  // namespace qv
