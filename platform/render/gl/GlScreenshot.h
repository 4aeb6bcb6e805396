#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace gm {

// Reads the frame just drawn (the back buffer, before the swap) as RGB rows
// from the top, or writes it to a PNG file.
std::vector<std::uint8_t> readFramePixels(glm::ivec2 size);
// False, with the reason in error, when the file cannot be written.
bool writeFramePng(const std::string& path, glm::ivec2 size, std::string& error);

}  // namespace gm
