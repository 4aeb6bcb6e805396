#pragma once
#include <glm/glm.hpp>

namespace gm {

// 3D text is laid out in its object's XY plane and read from the side its -Z
// faces; a camera on the other side would see it mirrored. Drawn through a
// perspective camera, text turns to face that camera (keeping its place and
// size), as floating labels in a 3D world do. Through an orthographic camera
// (the HUD) it keeps its own turn unless the camera sees its back, when it is
// turned half a turn about its own up axis. Either way it reads left to right.
glm::mat4 readableTextWorld(const glm::mat4& world, const glm::mat4& view, bool orthographic);

}  // namespace gm
