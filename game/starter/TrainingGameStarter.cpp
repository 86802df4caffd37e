/*
 * Carries a training battle from the request to the search: both option lists are fetched, the
 * dialog offers them, and its ok button installs the AI finder and sends the chosen pair. The
 * lists sit in one static shared by all starters, so once both are filled a start opens the dialog
 * directly. From the fetch until the dialog closes the starter holds itself through self_, while
 * the callbacks hold it weakly. It must be owned by a shared_ptr, as create() makes it, because
 * start() calls shared_from_this().
 */
#include "game/starter/TrainingGameStarter.h"

#include "core/app/AppManager.h"
#include "core/storage/StorageManager.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameManager.h"
#include "game/reference/AiDifficulty.h"
#include "game/reference/Character.h"
#include "game/service/Play.h"
#include "game/starter/StarterHooks.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/ListLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

struct Lists {
  Json characters;
  Json difficulties;
};

Lists& lists() {
  static Lists held;
  return held;
}

// The random choice first, then the rows as the records read them.
template <class Record>
Json options(const Json& rows, const char* valueKey, const Json& randomValue) {
  Json list = Json::array(
      {{{valueKey, randomValue}, {"name", ClipUtil::languageText(TrainingGameStarter::kRandomText)}}});
  // A reply that is no array still yields the random row, so the list is not null and counts as
  // loaded.
  if (!rows.is_array()) return list;
  for (const auto& row : rows) {
    Record record(row);
    // Rows carry both id and code because the combos map different keys: characters by id,
    // difficulties by code.
    list.push_back({{"id", record.id}, {"code", record.code}, {"name", record.name}});
  }
  return list;
}

// Gives the fallback when there is no storage manager or nothing is stored under the key.
Json stored(const char* key, const Json& fallback) {
  auto storage = AppManager::managers().get<StorageManager>();
  auto value = storage ? storage->getVar(key) : std::nullopt;
  return value ? *value : fallback;
}

std::shared_ptr<ComboField> combo(const char* label, const Json& options, const char* valueKey,
                                  const Json& preset) {
  ComboField::Config config;
  config.renderLabel = true;
  config.label = ClipUtil::languageText(label);
  config.mapping = ComboField::Mapping{.value = valueKey, .label = "name"};
  config.options = options.is_array() ? options : Json::array();
  auto field = ComboField::create(config);
  // The preset goes in as text, so a stored 7 becomes "7"; startTraining() parses it back to a
  // number.
  field->setValue(toPlainText(preset));
  return field;
}

}  // namespace

std::shared_ptr<TrainingGameStarter> TrainingGameStarter::create(Config config) {
  return std::shared_ptr<TrainingGameStarter>(new TrainingGameStarter(std::move(config)));
}

const Json& TrainingGameStarter::characters() {
  return lists().characters;
}

const Json& TrainingGameStarter::difficulties() {
  return lists().difficulties;
}

void TrainingGameStarter::resetForTesting() {
  lists() = {};
}

void TrainingGameStarter::start() {
  // One filled list is not enough: when the other failed, both are asked for again.
  if (!lists().characters.is_null() && !lists().difficulties.is_null()) {
    showDialog();
    return;
  }
  // Both lists are asked at once; the dialog opens when both have answered, however.
  self_ = std::static_pointer_cast<TrainingGameStarter>(shared_from_this());
  // Set before the calls, so even an answer that comes back at once counts down from 2 and the
  // first of the two cannot open the dialog.
  pendingLists_ = 2;
  auto answered = [weak = std::weak_ptr<TrainingGameStarter>(self_)] {
    auto self = weak.lock();
    if (self && --self->pendingLists_ == 0) self->showDialog();
  };
  progress_ = ProgressWindow::create();
  progress_->render();
  Play::call(
      "play.getActiveCharacters", Json::object(),
      [answered](const Json& rows) {
        // Filed before answered(), because the last answer opens the dialog, which reads the
        // lists.
        lists().characters = options<Character>(rows, "id", 0);
        answered();
      },
      [answered](const Json&) { answered(); });
  Play::call(
      "play.getAiDifficulties", Json::object(),
      [answered](const Json& rows) {
        lists().difficulties = options<AiDifficulty>(rows, "code", "random");
        answered();
      },
      [answered](const Json&) { answered(); });
}

void TrainingGameStarter::showDialog() {
  closeProgress();
  // The open dialog keeps the starter; its close lets it go.
  self_ = std::static_pointer_cast<TrainingGameStarter>(shared_from_this());
  std::weak_ptr<TrainingGameStarter> weak = self_;
  characterCombo_ = combo("play_page_ai_character_combo", lists().characters, "id", stored(kCharacterKey, 0));
  difficultyCombo_ =
      combo("play_page_ai_difficulty_combo", lists().difficulties, "code", stored(kDifficultyKey, "random"));
  auto deckButton =
      WindowHugeButton::create({.label = ClipUtil::languageText("hero_select_deck_window"),
                                .click = [](const std::shared_ptr<Button>&) {
                                  // The hook and the hero are looked up at the click, not when the
                                  // dialog is built; if the hook or the manager is missing, the
                                  // click does nothing.
                                  auto manager = AppManager::managers().get<GameManager>();
                                  if (auto& choose = StarterHooks::hooks().chooseDeck; choose && manager)
                                    choose(manager->hero());
                                }});
  ListLayout::Config list;
  list.marginInside = 10;
  list.center = true;
  list.items = {characterCombo_, difficultyCombo_, deckButton};
  ResizeableAlertWindow::Config config;
  config.header = ClipUtil::languageText("play_page_ai_dfficulty", 0);
  config.message = ClipUtil::languageText("play_page_ai_dfficulty", 1);
  config.item = ListLayout::create(list);
  config.callbacks["ok"] = {Callback([weak] {
    if (auto self = weak.lock()) self->startTraining();
  })};
  // The locked pointer keeps the starter alive until this callback returns, even if self_ was its
  // last other owner.
  config.onClose = Callback([weak] {
    if (auto self = weak.lock()) self->self_.reset();
  });
  ResizeableAlertWindow::create(config)->doLayout();
}

void TrainingGameStarter::startTraining() {
  // Parsing without exceptions turns unreadable text into a discarded value, which the integer
  // test below rejects: "17" gives 17, while "" and "abc" both give 0, the random choice.
  const Json characterId =
      Json::parse(characterCombo_->value().empty() ? "0" : characterCombo_->value(), nullptr, false);
  const std::string difficulty = difficultyCombo_->value().empty() ? "random" : difficultyCombo_->value();
  const int character = characterId.is_number_integer() ? characterId.get<int>() : 0;
  aiPreloader();
  auto& make = StarterHooks::hooks().aiFinder;
  // A refused finder ends the start here: nothing is requested and the choice is not stored.
  if (!install(make ? make() : nullptr)) return;
  // Set before listenAndFind(), so the finder has its return page when the search begins.
  if (auto finder = finder_.lock(); finder && !config_.returnToPageName.empty())
    finder->returnToPageName = config_.returnToPageName;
  listenAndFind(Params{{kCharacterKey, character}, {kDifficultyKey, difficulty}});
  if (auto storage = AppManager::managers().get<StorageManager>()) {
    storage->setVar(kCharacterKey, character);
    storage->setVar(kDifficultyKey, difficulty);
  }
}

}  // namespace qv
