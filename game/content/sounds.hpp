// The music themes as the clip registration sees them. Internal to game/content.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace eng {
class clip_library;
}

namespace qm::content {

// A theme built into the game (music_files.cpp reads them from the embedded set of data/music/*.mid).
struct embedded_file {
  std::string_view name;  // the file's name without ".mid"
  std::span<const std::uint8_t> bytes;
};
std::span<const embedded_file> music_files();

// Adds the six themes as songs for the synthesizer; a theme whose file is missing or broken is left out (logged).
void register_music(eng::clip_library& library);

}  // namespace qm::content
