// SHA-256 of a block of bytes: how the pack's index recognises the very picture it measured.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace eng {

using Sha256 = std::array<std::uint8_t, 32>;

Sha256 sha256(std::string_view bytes);

}  // namespace eng
