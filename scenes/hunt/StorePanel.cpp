/*
 * Builds the store in two halves: the flat panel with its texts and buttons, and the models on a
 * stand in the scene itself. The StoreManager links them: the panel fills its text, image and
 * button fields, the other half fills its list of elements, and the buttons call its operations.
 * The menu receives both halves as separate fields, so showing or hiding the store means handling
 * the two together. Either half can be built first, but the parts must already hold the store and
 * the menu.
 */
#include "assets/ModelBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ui/UiButton.h"
#include "platform/render/ui/UiImage.h"
#include "scenes/ads/BannerClearance.h"
#include "scenes/hunt/HuntCharacters.h"
#include "scenes/hunt/HuntUi.h"
#include "scenes/hunt/MenuSceneParts.h"
#include "scenes/hunt/SceneCall.h"
#include "scenes/hunt/StoreBuyCaption.h"
#include "scenes/hunt/StoreTurntable.h"
#include "scenes/rampage/HudTextures.h"

namespace {

using Kelvo::StoreManager;

const gm::Color kGrey(0.42f, 0.45f, 0.5f);
const gm::Color kGold(1.0f, 0.85f, 0.35f);

// The message box starts hidden and with no text. The store is given only the box, so code that
// wants to write the message has to find the text among its children.
void addMessagePanel(gm::Transform& at, StoreManager& store) {
  gm::UiImage& box = HuntUi::image("DialoguePanel", at, {0.0f, 60.0f}, {360.0f, 80.0f},
                                   gm::Color(0.1f, 0.1f, 0.14f, 0.92f), HuntUi::roundedSprite({360.0f, 80.0f}));
  HuntUi::label("DialogueText", box.transform(), {0.0f, 0.0f}, {340.0f, 60.0f}, 26, "", kGold);
  box.sceneObject().setActive(false);
  store._DialoguePanel = box.sceneObject();
}

void addBuyButton(gm::Transform& at, StoreManager& store) {
  const glm::vec2 size(220.0f, 60.0f);
  // Two pictures for one button, in different colours, so the store can swap them. The box size is
  // a hundredth of the canvas size: 220 x 60 becomes 2.2 x 0.6.
  store.BuyImage = HudTextures::roundedBox("StoreBuy", size / 100.0f, gm::Color(0.9f, 0.55f, 0.18f), kGold);
  store.NextImage = HudTextures::roundedBox("StoreSelect", size / 100.0f, gm::Color(0.28f, 0.62f, 0.3f), kGold);
  // The empty caption keeps the helper from making a text of its own; the one made below is needed
  // as a Ref for StoreBuyCaption. White leaves the colours of the two pictures unchanged when they
  // are put on the button.
  gm::UiButton& buy = HuntUi::button("btnBuy", at, {0.0f, -165.0f}, size, "", gm::Color::white(),
                                     sceneCall(&store, &StoreManager::Buy));
  gm::UiText& caption = HuntUi::label("BuyCaption", buy.transform(), {0.0f, 0.0f}, size, 26, "Buy");
  // Sits on the button itself, so it runs only while the button is active, and it replaces the
  // first \"Buy\" to suit the element shown.
  buy.sceneObject().addComponent<StoreBuyCaption>([&](StoreBuyCaption& c) {
    c.store = store;
    c.caption = caption;
  });
  buy.sceneObject().addComponent<BannerClearance>();
  store.btnBuy = buy;
}

}  // namespace

void buildStorePanel(MenuSceneParts& parts) {
  StoreManager& store = *parts.store;
  // Zero alpha keeps the models visible behind the panel, and it also stops the panel from taking
  // taps outside its buttons.
  gm::SceneObject& panel = HuntUi::panel("StorePanel", *parts.canvas, gm::Color(0.0f, 0.0f, 0.0f, 0.0f));
  gm::Transform& at = panel.transform();
  HuntUi::label("StoreTitle", at, {0.0f, 180.0f}, {400.0f, 56.0f}, 40, "STORE");
  HuntUi::label("CashCaption", at, {250.0f, 200.0f}, {120.0f, 34.0f}, 20, "Coins", kGold);
  // Left empty, like the name and price below, because the values come from the store at run time.
  store.TotalCash = HuntUi::label("TotalCash", at, {330.0f, 200.0f}, {120.0f, 34.0f}, 26, "", kGold);
  store._NameText = HuntUi::label("NameText", at, {0.0f, 125.0f}, {400.0f, 44.0f}, 32, "");
  HuntUi::label("PriceCaption", at, {-40.0f, -105.0f}, {120.0f, 34.0f}, 22, "Price", kGold);
  store._PriceText = HuntUi::label("PriceText", at, {40.0f, -105.0f}, {120.0f, 34.0f}, 26, "", kGold);
  // The word is a child of the image, so hiding the image's object hides both.
  gm::UiImage& lock = HuntUi::image("LockImage", at, {0.0f, 10.0f}, {150.0f, 46.0f},
                                    gm::Color(0.05f, 0.05f, 0.08f, 0.75f), HuntUi::roundedSprite({150.0f, 46.0f}));
  HuntUi::label("LockImageText", lock.transform(), {0.0f, 0.0f}, {150.0f, 40.0f}, 22, "LOCKED", kGold);
  store.LockImage = lock;
  HuntUi::button("Previous", at, {-300.0f, 10.0f}, {80.0f, 80.0f}, "<", kGrey,
                 sceneCall(&store, &StoreManager::Previous));
  HuntUi::button("Next", at, {300.0f, 10.0f}, {80.0f, 80.0f}, ">", kGrey, sceneCall(&store, &StoreManager::Next));
  addBuyButton(at, store);
  HuntUi::button("StoreBack", at, {-300.0f, 182.0f}, {140.0f, 44.0f}, "Back", kGrey,
                 sceneCall(&store, &StoreManager::BackToMenu));
  HuntUi::button("WatchForCash", at, {270.0f, -190.0f}, {220.0f, 48.0f}, "+100 coins (video)",
                 gm::Color(0.55f, 0.3f, 0.7f), sceneCall(&store, &StoreManager::AddCashWatchVideo));
  addMessagePanel(at, store);
  parts.menu->StorePanel = panel;
}

// The models hang under the turntable and the stand beside it, so work on the turntable's children
// meets only models and never switches off or turns the stand.
void buildStoreElements(MenuSceneParts& parts) {
  gm::SceneObject& elements = parts.scene->createObject("StoreElements");
  gm::SceneObject& stand = parts.scene->createObject("Stand", &elements.transform());
  stand.transform().setLocalPosition({0.0f, -0.1f, 0.0f});
  stand.transform().setLocalScale({3.0f, 0.2f, 3.0f});
  stand.addComponent<gm::MeshRenderer>([](gm::MeshRenderer& r) {
    r.mesh = gm::PrimitiveMesh::Cylinder;
    r.color = gm::Color(0.55f, 0.45f, 0.3f);
  });
  gm::SceneObject& turntable = parts.scene->createObject("Turntable", &elements.transform());
  // The store's list and the turntable's children are filled in the same pass, so one index means
  // the same character in both. Adding anything else under the turntable, or reordering one of
  // them, would break that match.
  for (const HuntCharacter& character : HuntCharacters::all()) {
    gm::SceneObject& model = gm::ModelBuilder::buildStill(character.model, &turntable.transform(), character.name);
    parts.store->StoreElements.push_back({character.name, character.price, model});
  }
  // Added after the models, so they are all in place by the time it picks the one to show.
  turntable.addComponent<StoreTurntable>([&](StoreTurntable& t) { t.store = parts.store; });
  parts.menu->StoreElements = elements;
}
