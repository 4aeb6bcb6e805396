/*
 * Creates the scene objects that the HUD is made of, each on the UI layer under a given parent:
 * sprites, with or without a collider, and text. The button and panel helpers both go through
 * picture() with a solid sprite and differ in whether it gets a collider. Sprites are one unit
 * square and take their size from the object's scale, which children inherit; labels leave their
 * own scale alone.
 */
#include "scenes/rampage/HudSprites.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

std::shared_ptr<gm::Sprite> HudSprites::solid(const std::string& name, gm::Color color) {
  // 8 pixels at 8 pixels per unit make the sprite exactly one unit wide, so an object's scale
  // equals its size in HUD units.
  return gm::Sprite::fromTexture(gm::Texture::solid(name, 8, 8, color), 8.0f);
}

gm::SceneObject& HudSprites::button(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                    gm::Color color, int sortingOrder) {
  return picture(name, parent, position, size, solid(name, color), sortingOrder, true);
}

gm::SceneObject& HudSprites::panel(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                   gm::Color color, int sortingOrder) {
  return picture(name, parent, position, size, solid(name, color), sortingOrder);
}

gm::SceneObject& HudSprites::picture(const std::string& name, gm::Transform& parent, glm::vec2 position, glm::vec2 size,
                                     std::shared_ptr<gm::Sprite> sprite, int sortingOrder, bool hittable) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.setLayer(gm::Layers::kUI);
  object.transform().setLocalPosition(glm::vec3(position, 0.0f));
  object.transform().setLocalScale(glm::vec3(size, 1.0f));
  object.addComponent<gm::SpriteRenderer>([&](gm::SpriteRenderer& renderer) {
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = sortingOrder;
  });
  if (hittable) {
    // Measured before scaling: a 1 x 1 box on a 3.6 x 1.0 picture covers 3.6 x 1.0 units. Depth
    // stays 0.2 because the picture's z scale is 1.
    object.addComponent<gm::BoxCollider>([](gm::BoxCollider& box) { box.setSize(glm::vec3(1.0f, 1.0f, 0.2f)); });
  }
  return object;
}

void HudSprites::reachFinger(gm::SceneObject& picture, glm::vec2 size) {
  constexpr float kFingerHeight = 1.2f;
  // Box heights are shares of the picture's height, so `size` must match the picture's scale. At
  // 1.0 high the box becomes 1.2, and at 2.0 the 0.6 is raised to 1, so the box never gets lower
  // than the picture. Width is unchanged, and a picture without a collider is left as it is.
  if (auto* box = picture.getComponent<gm::BoxCollider>())
    box->setSize({1.0f, std::max(1.0f, kFingerHeight / size.y), 0.2f});
}

gm::SceneObject& HudSprites::label(const std::string& name, gm::Transform& parent, glm::vec2 position,
                                   const std::string& text, float characterSize, int sortingOrder,
                                   gm::TextAnchor anchor) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.setLayer(gm::Layers::kUI);
  // The position is in the parent's own units, so under a scaled picture the caller must divide by
  // its size, as HudButtons::caption does.
  object.transform().setLocalPosition(glm::vec3(position, -0.1f));
  object.addComponent<gm::TextMesh>([&](gm::TextMesh& mesh) {
    mesh.text = text;
    mesh.characterSize = characterSize;
    mesh.anchor = anchor;
    mesh.alignment = anchor;
    mesh.sortingOrder = sortingOrder;
  });
  return object;
}
