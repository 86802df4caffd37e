#include "core/app/ManagerRegistry.h"

namespace qv {

void ManagerRegistry::createInStartOrder() {
  gameManager.create();
  gameLoader.create();
  quickGameFinder.create();
  tournamentGameFinder.create();
  musicPlayer.create();
  toolTipManager.create();
  tutorialManager.create();
  dataRepository.create();
  purchaseProvider.create();
  imageLibrary.create();
  soundManager.create();
  promotionProvider.create();
  invitationProvider.create();
  socialSharingProvider.create();
  authenticationProvider.create();
  gambleManager.create();
}

}  // namespace qv
