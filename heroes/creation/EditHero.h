#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/section/PageNames.h"
#include "heroes/creation/HeroLooks.h"
#include "platform/value/Json.h"
#include "ui/window/WindowPage.h"

namespace qv {

class AvatarButton;
class Button;
class Character;
class CheckField;
class ComboField;
class CustomizationOptions;
class Hero;
class ListLayout;
class ProgressWindow;
class Race;
class RpcPool;
class TypeField;

// The hero editor ("EditHero"): with {race, characterId, redirectOnHeroCreate} it creates a
// hero, with {hero} it edits one. The name, the character (fixed when editing), the model, the
// mirroring and the customization options stand around a layered preview; Done checks the
// fields and creates or updates the hero, then opens the page the creation was asked to end on
// (else the hero's profile). Every model change starts the options and the slots afresh, so no
// item of another model is ever sent.
class EditHero : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kEditHero;
  static constexpr int DEFAULT_CUSTOMIZATION_COUNT = 3;
  static constexpr const char* kCustomizationService = "hero_customization";

  explicit EditHero(const Config& config);
  ~EditHero() override;

  void displayPage() override;
  void closeContent() override;
  void destroy() override;

  bool editing() const { return hero_ != nullptr; }
  bool loadingShown() const { return loading_ != nullptr; }
  bool savingShown() const { return saving_ != nullptr; }
  const std::shared_ptr<TypeField>& nameField() const { return name_; }
  const std::shared_ptr<ComboField>& characterList() const { return characterList_; }
  const std::shared_ptr<ComboField>& modelList() const { return modelList_; }
  const std::shared_ptr<CheckField>& mirror() const { return flip_; }
  const std::shared_ptr<Button>& infoButton() const { return info_; }
  const std::shared_ptr<Button>& doneButton() const { return done_; }
  const std::shared_ptr<AvatarButton>& preview() const { return preview_; }
  CustomizationOptions* options() const { return options_.get(); }
  std::string defaultName() const;

  // What the player does, as the controls do it.
  void chooseCharacter(int id);
  void chooseModel(int id);
  void tapName();
  void done();
  void back();
  void showCharacterInfo();

 private:
  std::shared_ptr<Window> makeWindow() override;
  void buildControls();
  void charactersLoaded(const Json& data);
  void loadComplete(bool success);
  void characterChanged();
  void modelChanged();
  void adjustCustomizations();
  std::shared_ptr<Character> chosenCharacter() const;
  const HeroLooks::Model* chosenModel() const;
  void save();
  void saved(bool success, const Json& data, const Json& errors);
  void buySlot(std::function<void()> unlock);
  void closeLoading();
  void closeSaving();
  bool gone() const { return destroyed() || closing_; }
  int slotTotal() const;

  std::shared_ptr<Hero> hero_;
  std::shared_ptr<Race> race_;
  int characterId_ = 0;
  std::string redirect_;
  HeroLooks looks_;
  Json customizations_ = Json::object();
  std::shared_ptr<TypeField> name_;
  std::shared_ptr<ComboField> characterList_;
  std::shared_ptr<ComboField> modelList_;
  std::shared_ptr<CheckField> flip_;
  std::shared_ptr<Button> info_;
  std::shared_ptr<Button> done_;
  std::shared_ptr<Button> backButton_;
  std::shared_ptr<AvatarButton> preview_;
  std::shared_ptr<ListLayout> optionColumn_;
  std::unique_ptr<CustomizationOptions> options_;
  std::shared_ptr<RpcPool> pool_;
  std::shared_ptr<ProgressWindow> loading_;
  std::shared_ptr<ProgressWindow> saving_;
  bool closing_ = false;
};

}  // namespace qv
