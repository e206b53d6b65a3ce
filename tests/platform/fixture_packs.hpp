// The art tool's fixture packs (ui and characters), read once and kept for the catalogues that point into them.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace fixture_packs {

inline std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// "ui" or "characters"; empty when the packs were not built.
inline const std::vector<std::uint8_t>& pack(std::string_view group) {
  static const std::vector<std::uint8_t> ui = read_file(std::string(QM_ART_FIXTURES) + "/ui.pack");
  static const std::vector<std::uint8_t> chars = read_file(std::string(QM_ART_FIXTURES) + "/characters.pack");
  return group == "ui" ? ui : chars;
}

}  // namespace fixture_packs
