/*
 * Swaps a smashed prop for pieces prepared in advance, throws them, shrinks them and puts them
 * back. breakOpen only sets flags; onLateFrame then calls scatter, advances age_ while the pieces
 * are out and calls park when their time is up. onFirstFrame must have stored the parking places
 * and mesh scales before that. broken_ is never reset, so a prop goes through this once.
 */
#include "rampage/BreakableProp.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "rampage/HitBurst.h"
#include "rampage/HitFlash.h"

namespace rampage {

namespace {

constexpr float kShrinkSeconds = 0.5f;  // at the end of the pieces' time

void setDrawn(gm::MeshRenderer* renderer, bool drawn) {
  if (renderer != nullptr && renderer->enabled() != drawn) renderer->setEnabled(drawn);
}

}  // namespace

void BreakableProp::onFirstFrame() {
  for (std::size_t i = 0; i < kPieces; ++i) {
    if (gm::Rigidbody* body = pieces[i].body.get()) parkedAt_[i] = body->transform().position();
    if (gm::MeshRenderer* mesh = pieces[i].mesh.get()) {
      meshScale_[i] = mesh->transform().localScale();
      // Drawn for no frame: the renderers' list grows its room for the
      // piece now, not in the frame of the first break.
      setDrawn(mesh, true);
      setDrawn(mesh, false);
    }
  }
}

void BreakableProp::breakOpen(const glm::vec3& from) {
  // A second blow in the same frame changes nothing, so the first one decides the direction.
  if (broken_) return;
  broken_ = true;
  pending_ = true;
  from_ = from;
}

void BreakableProp::onLateFrame() {
  if (pending_) {
    pending_ = false;
    scatter();
    // The frame of the break adds no time: age_ starts at 0 and first grows in the next frame.
    return;
  }
  if (age_ < 0.0f) return;
  age_ += gm::Time::deltaTime();
  const float left = pieceSeconds - age_;
  if (left <= 0.0f) {
    park();
    return;
  }
  // With pieceSeconds at 3, the clamp holds full size until age 2.5; at 2.75 the scale is 0.25 /
  // 0.5, half size.
  const float shrink = std::clamp(left / kShrinkSeconds, 0.0f, 1.0f);
  for (std::size_t i = 0; i < kPieces; ++i) {
    if (gm::MeshRenderer* mesh = pieces[i].mesh.get()) {
      const glm::vec3 size = meshScale_[i] * shrink;
      if (size != mesh->transform().localScale()) mesh->transform().setLocalScale(size);
    }
  }
}

float BreakableProp::next(float lowest, float highest) {
  return std::uniform_real_distribution<float>(lowest, highest)(random_);
}

void BreakableProp::scatter() {
  gm::Transform& prop = transform();
  gm::MeshRenderer* own = getComponent<gm::MeshRenderer>();
  const gm::Color color = own != nullptr ? own->color : gm::Color::white();
  if (own != nullptr) own->setEnabled(false);
  if (auto* collider = getComponent<gm::Collider>()) collider->setEnabled(false);
  glm::vec3 away = prop.position() - from_;
  away.y = 0.0f;
  // A blow from straight above or from the prop's own position leaves no horizontal direction, and
  // normalizing a zero vector gives NaN, so +z stands in.
  away = glm::length(away) > 1e-3f ? glm::normalize(away) : glm::vec3(0.0f, 0.0f, 1.0f);
  for (const Piece& piece : pieces) {
    gm::Rigidbody* body = piece.body.get();
    if (body == nullptr) continue;
    // The offset goes through the prop's transform, so the pieces start where a turned prop
    // actually stands.
    const glm::vec3 at = prop.transformPoint(piece.offset);
    body->transform().setPosition(at);
    body->transform().setRotation(prop.rotation());
    glm::vec3 out = at - prop.position();
    out.y = 0.0f;
    const glm::vec3 spread = glm::length(out) > 1e-3f ? glm::normalize(out) : glm::vec3(0.0f);
    body->setUseGravity(true);
    // The spread is weighted by half, so no piece flies back towards the blow: at a random factor
    // of 1 and throwSpeed 4.5, one on the far side gets 6.75 and one on the near side 2.25.
    body->setVelocity((away + spread * 0.5f) * throwSpeed * next(0.7f, 1.3f) + glm::vec3(0.0f, next(2.0f, 4.0f), 0.0f));
    body->setAngularVelocity(glm::vec3(next(-6.0f, 6.0f), next(-4.0f, 4.0f), next(-6.0f, 6.0f)));
    setDrawn(piece.mesh.get(), true);
    HitFlash::flash(body->sceneObject());
  }
  HitBurst::burst(prop.position(), color, burstSize);
  age_ = 0.0f;
}

void BreakableProp::park() {
  for (std::size_t i = 0; i < kPieces; ++i) {
    const Piece& piece = pieces[i];
    setDrawn(piece.mesh.get(), false);
    if (gm::MeshRenderer* mesh = piece.mesh.get()) mesh->transform().setLocalScale(meshScale_[i]);
    gm::Rigidbody* body = piece.body.get();
    if (body == nullptr) continue;
    // With gravity or leftover velocity the piece would drift from its parking place.
    body->setUseGravity(false);
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
    body->transform().setPosition(parkedAt_[i]);
    body->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // Below 0 stops the ageing in onLateFrame and makes piecesOut false.
  age_ = -1.0f;
}

}  // namespace rampage
