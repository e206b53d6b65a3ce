// The six music themes: our own compositions, Standard MIDI Files made by tools/music/compose.py into data/music and
// built into the game. The mixer plays them through the synthesizer; each loops at its end-of-track mark.
// Parsed once per process and shared by every registration.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "game/content/content.hpp"
#include "game/content/sounds.hpp"

namespace qm::content {

namespace {

constexpr std::string_view k_themes[] = {music::village, music::battle, music::boss,
                                         music::story_boss, music::dungeon, music::sad};

const std::map<std::string, std::shared_ptr<const eng::midi_song>, std::less<>>& songs() {
  static const auto parsed = [] {
    std::map<std::string, std::shared_ptr<const eng::midi_song>, std::less<>> out;
    for (std::string_view theme : k_themes) {
      const auto files = music_files();
      const auto f = std::find_if(files.begin(), files.end(), [&](const embedded_file& e) { return e.name == theme; });
      if (f == files.end()) {
        eng::log::warn("music: no file for the theme '" + std::string(theme) + "'; it stays silent");
        continue;
      }
      if (auto song = eng::parse_midi(f->bytes, theme)) out.emplace(theme, std::move(song));
    }
    return out;
  }();
  return parsed;
}

}  // namespace

void register_music(eng::clip_library& library) {
  for (const auto& [name, song] : songs()) {
    eng::audio_clip clip;
    clip.name = name;
    clip.song = song;
    clip.duration = song->length;
    library.add(std::move(clip));
  }
}

const std::vector<std::string>& music_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out(std::begin(k_themes), std::end(k_themes));
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

}  // namespace qm::content
