// The themes as the build embeds them (qm_embed's set music_data: data/music/<name>.mid).
#include <string_view>
#include <vector>

#include "game/content/sounds.hpp"
#include "game/embedded_data.hpp"

namespace qm::content {

std::span<const embedded_file> music_files() {
  // The entries are views: names and bytes stay in the embedded set, which must live as long as
  // this list.
  static const std::vector<embedded_file> files = [] {
    std::vector<embedded_file> out;
    for (const qm::embedded_file& f : qm::music_data().files) {
      std::string_view name = f.path;
      // The test for more than four characters keeps a path of just ".mid" from becoming an empty
      // name.
      if (name.size() > 4 && name.substr(name.size() - 4) == ".mid") name.remove_suffix(4);
      out.push_back({name, std::span(reinterpret_cast<const std::uint8_t*>(f.bytes.data()), f.bytes.size())});
    }
    return out;
  }();
  return files;
}

}  // namespace qm::content
