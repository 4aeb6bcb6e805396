#pragma once
#include <memory>

namespace gm {
class Texture;
}

// White pictures for the demo's HUD, tinted by their renderers.
std::shared_ptr<gm::Texture> demoDiscTexture();   // a filled disc with a soft edge
std::shared_ptr<gm::Texture> demoRingTexture();   // a ring: the joystick's base
std::shared_ptr<gm::Texture> demoArrowTexture();  // a disc with an up arrow cut in grey
