// Data files compiled into the program (cmake/embed.cmake): each by its path under the source folder, its
// bytes exactly as on disk.
#pragma once
#include <span>
#include <string_view>

namespace qm {

struct embedded_file {
  std::string_view path;   // "data/texts/weapon_names.tsv"
  std::string_view bytes;  // followed in memory by one NUL that the view does not count
};

struct embedded_set {
  std::span<const embedded_file> files;
  // The file of a path, or null.
  const embedded_file* find(std::string_view path) const {
    for (const embedded_file& f : files)
      if (f.path == path) return &f;
    return nullptr;
  }
};

// The game's text tables (data/texts/*.tsv) and story files (data/story/*.story), by their paths under the
// source folder.
const embedded_set& game_data();
// The music themes (data/music/*.mid), by their file names.
const embedded_set& music_data();

}  // namespace qm
