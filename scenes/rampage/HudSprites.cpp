#include "scenes/rampage/HudSprites.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

std::shared_ptr<gm::Sprite> HudSprites::solid(const std::string& name, gm::Color color) {
  return gm::Sprite::fromTexture(gm::Texture::solid(name, 8, 8, color), 8.0f);
}

gm::SceneObject& HudSprites::button(const std::string& name, gm::Transform& parent, glm::vec2 position,
                                    glm::vec2 size, gm::Color color, int sortingOrder) {
  gm::SceneObject& object = panel(name, parent, position, size, color, sortingOrder);
  object.addComponent<gm::BoxCollider>([](gm::BoxCollider& box) { box.setSize(glm::vec3(1.0f, 1.0f, 0.2f)); });
  return object;
}

gm::SceneObject& HudSprites::panel(const std::string& name, gm::Transform& parent, glm::vec2 position,
                                   glm::vec2 size, gm::Color color, int sortingOrder) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.setLayer(gm::Layers::kUI);
  object.transform().setLocalPosition(glm::vec3(position, 0.0f));
  object.transform().setLocalScale(glm::vec3(size, 1.0f));
  object.addComponent<gm::SpriteRenderer>([&](gm::SpriteRenderer& sprite) {
    sprite.sprite = solid(name, color);
    sprite.sortingOrder = sortingOrder;
  });
  return object;
}

gm::SceneObject& HudSprites::label(const std::string& name, gm::Transform& parent, glm::vec2 position,
                                   const std::string& text, float characterSize, int sortingOrder) {
  gm::SceneObject& object = gm::SceneObject::create(name, &parent);
  object.setLayer(gm::Layers::kUI);
  object.transform().setLocalPosition(glm::vec3(position, -0.1f));
  object.addComponent<gm::TextMesh>([&](gm::TextMesh& mesh) {
    mesh.text = text;
    mesh.characterSize = characterSize;
    mesh.anchor = gm::TextAnchor::MiddleCenter;
    mesh.alignment = gm::TextAnchor::MiddleCenter;
    mesh.sortingOrder = sortingOrder;
  });
  return object;
}
