/*
 * Turns the stored level number into kill targets and follows them until none is left. One table
 * ties each kind to its tag, its two counters and its icon; setup, dialog, counting and the
 * completion test all go through it. Hits arrive by a static collision event and lower the
 * counters, and onFrame() polls these rather than being told of a kill. The play and help actions
 * switch objective_chek, the dialog and the joystick together, so a change to one of them belongs
 * in both.
 */
#include "rampage_levels/Objectives.h"

#include <array>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/TextMesh.h"
#include "rampage/DialogButton.h"
#include "rampage/GamePlay.h"
#include "rampage/GorrilaCollisionScript.h"
#include "rampage/JoyStick.h"
#include "rampage/SceneQueries.h"
#include "rampage/ScoreScript.h"
#include "rampage_levels/CareerLevels.h"

namespace rampage {

namespace {

using Counter = std::int32_t Objectives::*;
using Icon = gm::Ref<gm::SceneObject> Objectives::*;

// One row per kind, in ObjectiveKind order (the icons' refresh order); the tag
// is the one the scene gives the parent of the animal's hit collider.
struct KindRow {
  // Compared letter for letter with the parent's tag, so spellings such as "elephent" and "beer"
  // must stay as they are unless the scene's tags change too.
  std::string_view parentTag;
  // Pointers to members rather than to values, so one constant table serves every Objectives
  // object: this->*row.count picks the counter of the object at hand.
  Counter count;
  Counter total;
  Icon icon;
};

// A row's position is its key, because rowOf() indexes by the enum's value: elephant is 4 and so
// needs the fifth row. Two swapped rows would give each kind the other's target and icon.
const std::array<KindRow, kObjectiveKindCount> kKinds{{
    {"zebra", &Objectives::zebraCount, &Objectives::totalzebraCount, &Objectives::zebraObjective},
    {"lion", &Objectives::lionCount, &Objectives::totallionCount, &Objectives::lionObjective},
    {"cheetah", &Objectives::cheetahCount, &Objectives::totalCheetahCount, &Objectives::cheetaObjective},
    {"panther", &Objectives::pantherCount, &Objectives::totalPantherCount, &Objectives::pantherObjective},
    {"elephent", &Objectives::elephantCount, &Objectives::totalelephantCount, &Objectives::elephantObjective},
    {"deer", &Objectives::deerCount, &Objectives::totaldeerCount, &Objectives::deerObjective},
    {"hipo", &Objectives::hipoCount, &Objectives::totalhipoCount, &Objectives::hipoObjective},
    {"wolf", &Objectives::wolfCount, &Objectives::totalwolfCount, &Objectives::wolfObjective},
    {"beer", &Objectives::beerCount, &Objectives::totalbeerCount, &Objectives::beerObjective},
    {"gorila", &Objectives::gorrilaCount, &Objectives::totalgorrilaCount, &Objectives::GorilaObjective},
    {"hunter_parent", &Objectives::HunterCount, &Objectives::totalHunterCount, &Objectives::HunterObjective},
}};

const KindRow& rowOf(ObjectiveKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

void setShown(const gm::Ref<gm::SceneObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace

std::int32_t Objectives::targetTotal(ObjectiveKind kind) const { return this->*rowOf(kind).total; }
std::int32_t Objectives::targetLeft(ObjectiveKind kind) const { return this->*rowOf(kind).count; }

void Objectives::onFirstFrame() {
  objective_chek = 0;
  gamePlayScript = getComponent<GamePlay>();
  if (!gamePlayScript)
    gm::Log::error("Objectives: no GamePlay on the same object; the joystick and score are out of reach");
  setJoystickEnabled(false);
  GorrilaCollisionScript::GoatCollisionWithObjectType_.add(this, &Objectives::goatCollidedWithObjectType);
  subscribeButton(playButton, &Objectives::playGameButtonAction);
  subscribeButton(helpButton, &Objectives::helpGameButtonAction);
  level = gm::PreferenceStore::getInt("Level");
  if (level < 1) {
    // Free play acts as if play had been tapped, which closes the dialog and enables the joystick.
    // The help button has to be hidden after this call, because the call shows it.
    playGameButtonAction(sceneObject());
    setShown(helpButton, false);
    return;
  }
  if (!CareerLevels::isCareerLevel(level)) {
    gm::Log::error("Objectives: the stored level " + std::to_string(level) +
                   " is no career level (1 to 15); it has no targets and cannot be completed");
  }
  // The counters must be filled before the icons are refreshed, since the refresh skips kinds
  // still at -1 and builds its texts from the counts.
  initilizeValuesPerLevel();
  setObjectiveIconsOnDialouge();
}

// Only career levels can be completed: free play has no targets, and writing
// its "completion" every frame would block on the disk and hide a time-up.
void Objectives::onFrame() {
  if (completed || !CareerLevels::isCareerLevel(level)) return;
  if (!checkLevelForComplete()) return;
  completed = true;
  const ScoreScript* score = gamePlayScript && gamePlayScript->scoreObject
                                 ? gamePlayScript->scoreObject->getComponent<ScoreScript>()
                                 : nullptr;
  gm::PreferenceStore::setInt("Earning", score != nullptr ? score->score : 0);
  engine().scenes().loadScene("Game Over");
}

// The collision event outlives the scene; a gone or disabled component must not count.
void Objectives::onDisable() {
  GorrilaCollisionScript::GoatCollisionWithObjectType_.remove(this, &Objectives::goatCollidedWithObjectType);
}

void Objectives::goatCollidedWithObjectType(gm::SceneObject& collisionObject) {
  // The tag is looked up before the body is untagged below; the other order could lose the kind of
  // the animal.
  decreaseCountAccordingtoTag(SceneQueries::parentTagOf(collisionObject));
  collisionObject.setTag("Untagged");  // a body that is its own collider is not counted again
}

// Called by the button and directly by onFirstFrame() in free play, so it must not depend on which
// object is passed in.
void Objectives::playGameButtonAction(gm::SceneObject& obj) {
  (void)obj;
  setShown(helpButton, true);
  objective_chek = 1;
  setShown(gameTimer, true);
  setShown(objectivesDialouge, false);
  setJoystickEnabled(true);
}

void Objectives::helpGameButtonAction(gm::SceneObject& obj) {
  (void)obj;
  // Help does nothing while the pause dialog is open, so the two dialogs are not stacked by a tap.
  if (pause_Dialog && pause_Dialog->activeInHierarchy()) return;
  objective_chek = 0;
  // Must come before the icon refresh below, which chooses the form of its texts by this flag.
  firstDisplay = false;
  setShown(objectivesDialouge, true);
  setJoystickEnabled(false);
  setObjectiveIconsOnDialouge();
}

// Places go by the order of the level's targets, not of the kinds: the first target's icon moves
// to place1, the second's to place2. The place is used up even when the kind has no icon. A target
// beyond the last slot gets a null slot; it still counts, but its icon is not moved.
void Objectives::initilizeValuesPerLevel() {
  const int stored = gm::PreferenceStore::getInt("Level");
  int place = 0;
  for (const CareerLevels::Target& target : CareerLevels::targetsOf(stored)) {
    const KindRow& row = rowOf(target.kind);
    this->*row.count = target.count;
    const gm::Ref<gm::SceneObject>* to = slot(place++);
    const gm::Ref<gm::SceneObject>& icon = this->*row.icon;
    if (icon && to != nullptr && *to) icon->transform().setPosition((*to)->transform().position());
  }
  // Copied once the targets are in, so the totals keep the starting numbers while the counts go
  // down. Kinds outside the level hold -1 in both.
  for (const KindRow& row : kKinds) this->*row.total = this->*row.count;
}

void Objectives::setObjectiveIconsOnDialouge() {
  for (const KindRow& row : kKinds) {
    const std::int32_t count = this->*row.count;
    const gm::Ref<gm::SceneObject>& icon = this->*row.icon;
    // Only negative counts are skipped: a met target has count 0 and still shows its icon.
    if (count < 0 || !icon) continue;
    icon->setActive(true);
    gm::TextMesh* text = icon->getComponentInChildren<gm::TextMesh>(true);
    if (text == nullptr) continue;
    // A target of 5 reads "x5" on the first display; after 2 kills the count is 3, and the help
    // dialog reads "2/5".
    const std::int32_t total = this->*row.total;
    // Appended rather than "x" + ...: g++ 12 at -O3 gives a false -Wrestrict on that form.
    text->text = firstDisplay ? std::string("x").append(std::to_string(count))
                              : std::to_string(total - count) + "/" + std::to_string(total);
  }
}

void Objectives::decreaseCountAccordingtoTag(const std::string& tag) {
  for (const KindRow& row : kKinds) {
    if (row.parentTag != tag) continue;
    // Extra kills must not take the count below 0: -1 would mean no objective, and -2 would look
    // like an open target to anyTargetLeft(), so the level could not be completed.
    if (this->*row.count > 0) --(this->*row.count);
    return;
  }
}

// More than a test: a true result has already written the outcome to the preferences. onFrame()
// therefore stops calling it once it has succeeded.
bool Objectives::checkLevelForComplete() {
  if (anyTargetLeft()) return false;
  gm::PreferenceStore::setString("GameOver", "LevelComplete");
  gm::PreferenceStore::save();
  return true;
}

void Objectives::subscribeButton(const gm::Ref<gm::SceneObject>& button, void (Objectives::*action)(gm::SceneObject&)) {
  DialogButton* dialogButton = button ? button->getComponent<DialogButton>() : nullptr;
  if (dialogButton == nullptr) {
    gm::Log::error("Objectives: a button of the dialog has no DialogButton; its action stays unbound");
    return;
  }
  buttonConnections_.push_back(dialogButton->TouchDown_Click_Event.connect(this, action));
}

void Objectives::setJoystickEnabled(bool enabled) {
  if (!gamePlayScript || !gamePlayScript->joyStick) return;
  if (auto* stick = gamePlayScript->joyStick->getComponent<JoyStick>()) stick->joystickEnabled = enabled;
}

gm::Ref<gm::SceneObject>* Objectives::slot(int index) {
  std::array<gm::Ref<gm::SceneObject>*, CareerLevels::kSlotCount> slots{&place1, &place2, &place3, &place4,
                                                                        &place5, &place6, &place7, &place8};
  return index >= 0 && index < CareerLevels::kSlotCount ? slots[static_cast<std::size_t>(index)] : nullptr;
}

// Also false when every counter is -1, so a level without targets would pass as complete;
// onFrame() rules out such levels by testing for a career level first.
bool Objectives::anyTargetLeft() const {
  for (const KindRow& row : kKinds) {
    const std::int32_t count = this->*row.count;
    if (count != 0 && count != -1) return true;
  }
  return false;
}

}  // namespace rampage
