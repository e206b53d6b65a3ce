// The cloud save: a snapshot of the persisted state (SaveData), written to and read back from the cloud
// store. On the desktop the cloud store is a backup file in the game's data folder, next to the save.
//
// The snapshot's byte form is a small versioned text, one "name=value" line per field in a fixed
// order, closed by a checksum line:
//
//   quillmoor-cloud-save
//   version=1
//   archive_step_1_stage=3
//   ...
//   checksum=<16 hexadecimal digits, FNV-1a 64 of every byte before this line>
//
// Reading it back accepts exactly that: every field once, nothing unknown, and every value one that the
// game's own load keeps as it is (the same check, state::check). A save runs the same reading on what it
// is about to write, so it never writes (nor calls saved) a backup that could not be loaded back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.hpp"
#include "engine/sequence/sequence.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class kv_store;
class ui_image;
}  // namespace eng

namespace qm {

class game_manager;

struct cloud_result {
  bool ok = false;
  std::string message;  // what the player is told
};

class SaveData {
 public:
  static constexpr std::string_view header = "quillmoor-cloud-save";
  static constexpr int version = 1;
  // The largest byte form read back.
  static constexpr std::size_t max_bytes = 64 * 1024;

  struct slot {
    std::string name;  // the snapshot's field name
    std::string key;   // the store key it comes from and goes back to
  };
  // Every field of the snapshot, in order.
  static const std::vector<slot>& layout();

  // The current in-memory values of every field.
  static SaveData capture(game_state& gs);

  std::string ToBytes() const;
  // Parses and validates; on failure returns nothing and says why in `error`.
  static std::optional<SaveData> FromBytes(std::string_view bytes, std::string& error);

  // Writes every field to its store key in one atomic batch.
  void apply(eng::kv_store& store) const;

  // The value of a field ("" when there is none), and setting one (tests).
  const std::string& value(std::string_view name) const;
  bool set_value(std::string_view name, std::string value);
  std::size_t size() const { return values_.size(); }

 private:
  std::vector<std::string> values_;  // by layout index
};

// FNV-1a 64 of the bytes.
std::uint64_t cloud_checksum(std::string_view bytes);

class cloudsave_script : public game_component {
 public:
  using game_component::game_component;

  static constexpr std::string_view backup_file_name = "cloud_save.txt";

  // Takes a snapshot and, when it would load back, writes it to the backup file; says what really happened.
  cloud_result cloud_save();
  // Shows the cover, reads and validates the backup, applies it to the store and reloads the game
  // scene; on any failure removes the cover again and says why.
  cloud_result cloud_load();
  void show_save_ui() {}
  SaveData SaveGame();
  cloud_result LoadGame();

  // The backup as a load reads it: checked in full, or nothing and why not (a sentence's end, "no saved
  // data was found.").
  std::optional<SaveData> read_backup(std::string& why) const;

  // The backup file: next to the store's file, or the override (tests).
  std::filesystem::path backup_path() const;
  std::filesystem::path path_override;

  eng::scene_object* bg_all_black = nullptr;
  eng::ui_image* bg_all_black_Image = nullptr;
  game_manager* game_manager_ref = nullptr;

 private:
  void cover(bool on);
};

}  // namespace qm
