/*
 * Turns the persisted game state into checksummed text, keeps that text in a file beside the
 * store, and brings it back. A save goes through capture, ToBytes, a trial FromBytes on the same
 * bytes and then write_atomically. A load goes through read_backup, FromBytes and apply, then
 * resets the game state and asks for the play scene again. One ordered table of names and keys
 * underlies both ways: values_ runs parallel to it, so an index into one is an index into the
 * other. Loaded values go to the store, not straight into the fields in memory.
 */
#include "game/core/cloud_save.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/numeric/decimal.hpp"
#include "engine/scene/scene.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "game/state/scene_names.hpp"

namespace qm {

namespace {

// Changes ASCII letters only, whatever the locale; digits and underscores pass through, so
// "sword_0_level" gives "SWORD_0_LEVEL".
std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// The order here is the order of the written lines. FromBytes finds fields by name, so moving an
// entry keeps existing backups readable, but adding or removing one makes them fail as lacking a
// field or holding an unknown one.
std::vector<SaveData::slot> build_layout() {
  std::vector<SaveData::slot> l;
  auto add = [&l](std::string name) {
    // The key has to be derived before name is moved from.
    std::string key = upper(name);
    l.push_back({std::move(name), std::move(key)});
  };
  // For fields whose store key is not simply the name in upper case.
  auto add_key = [&l](std::string name, std::string key) { l.push_back({std::move(name), std::move(key)}); };
  // Achievement tracks and counters.
  for (const char* n : {"archive_step_1_stage", "archive_step_2_level", "archive_step_3_atk", "archive_step_4_kill_1",
                        "archive_step_5_kill_2", "archive_step_6_upgrade", "archive_step_7_make",
                        "archive_step_8_combo", "archive_step_9_dungeon", "archive_step_10_heal",
                        "archive_step_11_magic", "archive_step_12_revival", "monster_kill_count",
                        "monster_kill_count_2", "upgrade_count", "blacksmith_make_count", "combo_max", "dungeon_count",
                        "heal_count", "magic_count"}) {
    add(n);
  }
  // Progress.
  for (const char* n : {"revival_count", "event_ok_count", "intro_chk", "language_string", "gold_total", "iron_total",
                        "gem_total", "key_total", "player_now_exp", "player_level", "stage_num", "stage_sub_num",
                        "bonus_time_progress_2", "bonus_time_progress", "x2_time_progress", "blacksmith_time_progress",
                        "sword_now_num"}) {
    add(n);
  }
  for (int n = 0; n < 72; ++n) add("sword_" + std::to_string(n) + "_level");
  // Artifacts.
  add_key("artifact_save_string", "TREASURE_SAVE_STRING");
  for (int n : {33, 32, 31, 30, 27, 28, 29}) add("artifact_" + std::to_string(n) + "_level");
  for (int n = 24; n >= 1; --n) add("artifact_" + std::to_string(n) + "_level");
  for (const char* n : {"stat_lucky", "stat_cri", "stat_atk", "stat_hp", "stat_total"}) add(n);
  // Summons.
  for (const char* n : {"summon_now_string", "summon_save_string", "summon_oger_lv", "summon_oger_king_lv",
                        "summon_skeleton_lv", "summon_iron_golem_lv", "summon_sandman_lv", "summon_fire_golem_lv",
                        "summon_ice_golem_lv", "summon_golem_lv", "summon_crab_lv", "summon_turtle_lv",
                        "summon_lizard_lv", "summon_white_wolf_lv", "summon_wolf_lv", "summon_ent_lv"}) {
    add(n);
  }
  add("armor_now_num");
  add("armor_save_string");
  for (const char* n : {"pet_4_level", "pet_2_level", "pet_1_level", "friend_5_get_bool", "friend_4_get_bool",
                        "friend_3_get_bool", "friend_2_get_bool", "friend_1_get_bool", "friend_2_up_bool",
                        "friend_1_up_bool", "artifact_mammon", "artifact_lilith"}) {
    add(n);
  }
  for (int n = 8; n >= 1; --n) add("artifact_shop_" + std::to_string(n));
  add_key("dark_save_string", "DARK_ITEM_GET_STRING");
  return l;
}

// The map's keys are views into the strings of layout(), which stay valid because that table is
// static and is not changed once built.
const std::unordered_map<std::string_view, std::size_t>& index_by_name() {
  static const std::unordered_map<std::string_view, std::size_t> m = [] {
    std::unordered_map<std::string_view, std::size_t> out;
    const auto& l = SaveData::layout();
    for (std::size_t i = 0; i < l.size(); ++i) out.emplace(l[i].name, i);
    return out;
  }();
  return m;
}

// Succeeds only when the whole text is one number in range: "12" passes, while "", "+12" and "12x"
// fail. For "12x" out has already become 12, so callers must go by the result and not by out.
bool parse_int64(std::string_view s, std::int64_t& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// The value of a row as text, from memory.
std::string field_text(game_state& gs, const state::field& f) {
  // The variant holds a pointer to the live field, and its pointer type picks the conversion; if
  // none of the four matches, the text is empty.
  const state::field_ref ref = f.ref_in(gs);
  if (const auto* p = std::get_if<int*>(&ref)) return std::to_string(**p);
  if (const auto* p = std::get_if<std::int64_t*>(&ref)) return std::to_string(**p);
  if (const auto* p = std::get_if<eng::decimal*>(&ref)) return (*p)->to_string();
  if (const auto* p = std::get_if<std::string*>(&ref)) return **p;
  return {};
}

// Whether a value is one the game's own load keeps exactly as it is (the store's checks, nothing more
// and nothing less); says why not.
bool valid_value(const state::field& f, std::string_view v, std::string& why) {
  // A layout entry of this kind would block saving as well as loading, since cloud_save runs the
  // same check on its own output.
  if (f.type == state::kind::close_time) {
    why = "cannot be restored";
    return false;
  }
  const state::verdict kept = state::check(f, v);
  if (kept.why != state::fault::none) {
    why = std::string(state::describe(kept.why));
    return false;
  }
  // The check can hand back a text that differs from the one given. Such a value is refused rather
  // than replaced, so what is loaded is exactly what the file says.
  if (kept.text != v) {
    why = "is not written as the game writes it";
    return false;
  }
  return true;
}

// Fills the digits from the right and leaves leading zeros, so 0x1f becomes fourteen zeros and
// "1f". FromBytes relies on the fixed width and the lower case.
std::string hex16(std::uint64_t v) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string s(16, '0');
  // The index is signed because the loop ends when it reaches -1.
  for (int i = 15; i >= 0; --i) {
    s[static_cast<std::size_t>(i)] = digits[v & 0xF];
    v >>= 4;
  }
  return s;
}

// Writes the whole file under a temporary name, flushes it to the disk and renames it over the old
// one, so the backup is always either the old or the new snapshot.
bool write_atomically(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
  // The result is not looked at here: if the folder could not be made, the open below fails and
  // supplies the message.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Placed in the same folder as the target, because a rename cannot replace a file across file
  // systems.
  const std::filesystem::path tmp = path.string() + ".tmp";
  // O_TRUNC empties a temporary file left by an interrupted save; a newly created one is readable
  // and writable by its owner only.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  // write may take fewer bytes than it is offered. If 4096 of 5000 are taken, the next round
  // starts at offset 4096 with 904 left.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // Interrupted by a signal before anything was written, so the same range is tried again.
      if (errno == EINTR) continue;
      // errno is read first, as the close and remove that follow may overwrite it.
      error = std::strerror(errno);
      ::close(fd);
      std::filesystem::remove(tmp, ec);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = std::strerror(errno);
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Comes only after the data is flushed and the file closed; renaming earlier could leave an
  // incomplete file under the real name after a crash.
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    // The message is taken before remove, which reuses ec.
    error = ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

// ------------------------------------------------------------------------------------------ SaveData

const std::vector<SaveData::slot>& SaveData::layout() {
  static const std::vector<slot> l = build_layout();
  return l;
}

// The exclusive or comes before the multiplication, which is what makes this the 1a variant. The
// product wraps modulo 2^64 by design, and reading bytes as unsigned char keeps values above 0x7f
// from being sign-extended.
std::uint64_t cloud_checksum(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

SaveData SaveData::capture(game_state& gs) {
  SaveData d;
  const auto& l = layout();
  d.values_.resize(l.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    // A key with no field leaves its value empty; FromBytes then refuses that entry, so cloud_save
    // reports a failure instead of writing it.
    if (const state::field* f = state::find(l[i].key)) d.values_[i] = field_text(gs, *f);
  }
  return d;
}

const std::string& SaveData::value(std::string_view name) const {
  static const std::string none;
  const auto& m = index_by_name();
  auto it = m.find(name);
  // The second test covers a default-constructed SaveData, whose values_ is still empty.
  if (it == m.end() || it->second >= values_.size()) return none;
  return values_[it->second];
}

// Returns false and changes nothing for an unknown name. The value itself is not checked here;
// that happens when the bytes are read back.
bool SaveData::set_value(std::string_view name, std::string v) {
  const auto& m = index_by_name();
  auto it = m.find(name);
  if (it == m.end()) return false;
  if (values_.size() < layout().size()) values_.resize(layout().size());
  values_[it->second] = std::move(v);
  return true;
}

std::string SaveData::ToBytes() const {
  std::string out;
  out.reserve(4096);
  out += header;
  out += "\nversion=" + std::to_string(version) + "\n";
  const auto& l = layout();
  for (std::size_t i = 0; i < l.size(); ++i) {
    out += l[i].name;
    out += '=';
    // With too few values the name is still written with nothing after it, so the text has a line
    // for each layout entry.
    if (i < values_.size()) out += values_[i];
    out += '\n';
  }
  // The checksum is computed before anything is appended, so it covers the text up to and
  // including the newline before "checksum=".
  out += "checksum=" + hex16(cloud_checksum(out)) + "\n";
  return out;
}

// Checks from the outside in: size, checksum, header, version, then the fields. A file with a
// changed byte is therefore reported as damaged before its version or values are looked at.
std::optional<SaveData> SaveData::FromBytes(std::string_view bytes, std::string& error) {
  if (bytes.size() > max_bytes) {
    error = "the backup is too large";
    return std::nullopt;
  }
  // The checksum line closes the text; everything before it is what it covers.
  const std::string_view tag = "checksum=";
  if (bytes.empty() || bytes.back() != '\n') {
    error = "the backup is incomplete";
    return std::nullopt;
  }
  // Starts before the final newline to find the one that precedes the last line: in "a\nb\n" the
  // search starts at index 2, finds 1, and the last line is "b". For a lone newline, size() - 2
  // wraps to npos, the line comes out empty and the next check refuses it.
  const std::size_t last = bytes.rfind('\n', bytes.size() - 2);
  const std::size_t sum_at = last == std::string_view::npos ? 0 : last + 1;
  const std::string_view sum_line = bytes.substr(sum_at, bytes.size() - 1 - sum_at);
  // The line must be exactly 25 characters, 9 for the tag and 16 digits, so a carriage return at
  // its end is refused too.
  if (sum_line.substr(0, tag.size()) != tag || sum_line.size() != tag.size() + 16) {
    error = "the backup is incomplete";
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, sum_at);
  if (sum_line.substr(tag.size()) != hex16(cloud_checksum(body))) {
    error = "the backup is damaged";
    return std::nullopt;
  }

  // These are views into bytes, so the values kept in the result are copied out below.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t nl = body.find('\n', at);
    if (nl == std::string_view::npos) break;
    lines.push_back(body.substr(at, nl - at));
    at = nl + 1;
  }
  // The count is tested first because lines[0] and lines[1] are read without further checks.
  if (lines.size() < 2 || lines[0] != header) {
    error = "the file is not a backup of this game";
    return std::nullopt;
  }
  if (lines[1] != "version=" + std::to_string(version)) {
    error = "the backup comes from another version of the game";
    return std::nullopt;
  }

  const auto& l = layout();
  const auto& by_name = index_by_name();
  SaveData d;
  d.values_.resize(l.size());
  // Tells a field that is present with an empty value from one that is absent.
  std::vector<bool> seen(l.size(), false);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Only the first '=' separates, so a value may contain more: "a=b=c" is name "a" with value
    // "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      error = "the backup has a malformed line";
      return std::nullopt;
    }
    const std::string_view name = line.substr(0, eq);
    const std::string_view v = line.substr(eq + 1);
    auto it = by_name.find(name);
    if (it == by_name.end()) {
      // The name comes from the file, so it is cut to 40 characters to keep the message short.
      error = "the backup holds an unknown value \"" + std::string(name.substr(0, 40)) + "\"";
      return std::nullopt;
    }
    if (seen[it->second]) {
      error = "the backup holds " + std::string(name) + " twice";
      return std::nullopt;
    }
    const state::field* f = state::find(l[it->second].key);
    std::string why;
    if (f == nullptr || !valid_value(*f, v, why)) {
      error = std::string(name) + " " + (f == nullptr ? std::string("cannot be restored") : why);
      return std::nullopt;
    }
    seen[it->second] = true;
    d.values_[it->second] = std::string(v);
  }
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (!seen[i]) {
      error = "the backup lacks " + l[i].name;
      return std::nullopt;
    }
  }
  return d;
}

void SaveData::apply(eng::kv_store& store) const {
  const auto& l = layout();
  // Held in a variable so that it lives until the function returns; a temporary would be gone
  // before the first set call.
  auto batch = store.batch();
  for (std::size_t i = 0; i < l.size() && i < values_.size(); ++i) {
    const state::field* f = state::find(l[i].key);
    if (f == nullptr) continue;
    if (f->type == state::kind::int32) {
      std::int64_t n = 0;
      // LoadGame passes only data that came through FromBytes, so the value has met state::check
      // before it is narrowed here.
      if (parse_int64(values_[i], n)) store.set_int(f->key, static_cast<std::int32_t>(n));
    } else {
      store.set_string(f->key, values_[i]);
    }
  }
}

// ------------------------------------------------------------------------------------------ component

std::filesystem::path cloudsave_script::backup_path() const {
  // The override wins even with no store open. An empty result means there is nowhere to keep a
  // backup, and callers test for it.
  if (!path_override.empty()) return path_override;
  const eng::kv_store* st = eng::context().store;
  if (st == nullptr || !st->persistent() || st->path().empty()) return {};
  return st->path().parent_path() / backup_file_name;
}

SaveData cloudsave_script::SaveGame() {
  eng::log::debug("savegame");
  return SaveData::capture(gs);
}

cloud_result cloudsave_script::cloud_save() {
  const SaveData d = SaveGame();
  const std::filesystem::path path = backup_path();
  if (path.empty()) {
    eng::log::warn("cloud_save: no data folder to keep the backup in");
    return {false, "Save failed: there is no data folder for the backup."};
  }
  // A backup that its own load would refuse is no backup: the old one stays.
  const std::string bytes = d.ToBytes();
  std::string error;
  if (!SaveData::FromBytes(bytes, error)) {
    eng::log::warn("cloud_save: the snapshot would not load back: " + error);
    return {false, "Save failed: " + error + "."};
  }
  if (!write_atomically(path, bytes, error)) {
    eng::log::warn("cloud_save: writing " + path.string() + " failed: " + error);
    return {false, "Save failed: " + error};
  }
  eng::log::debug("cloud_save: saved " + path.string());
  return {true, "Saved!"};
}

void cloudsave_script::cover(bool on) {
  // Alpha is set only when showing, so the cover is opaque whatever it was left at; hiding just
  // deactivates the object.
  if (bg_all_black_Image != nullptr && on) bg_all_black_Image->set_alpha(1.0f);
  if (bg_all_black != nullptr) bg_all_black->set_active(on);
}

cloud_result cloudsave_script::cloud_load() {
  cover(true);
  eng::log::debug("loadgame");
  cloud_result r = LoadGame();
  // On success the cover stays up, because the scene load is only requested for the next frame.
  if (!r.ok) {
    cover(false);
    eng::log::debug("cloud_load: " + r.message);
  }
  return r;
}

std::optional<SaveData> cloudsave_script::read_backup(std::string& why) const {
  const std::filesystem::path path = backup_path();
  if (path.empty()) {
    why = "there is no data folder for the backup.";
    return std::nullopt;
  }
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    why = "no saved data was found.";
    return std::nullopt;
  }
  // Measured before reading, so an oversized file is not pulled into memory; exactly 65536 bytes
  // still passes.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > SaveData::max_bytes) {
    why = "the backup is too large.";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  if (!in.good() && !in.eof()) {
    why = "the backup cannot be read.";
    return std::nullopt;
  }
  std::string error;
  // The temporary string lives until this statement ends, which is long enough because the result
  // holds copies.
  auto d = SaveData::FromBytes(buf.str(), error);
  if (!d) why = error + ".";
  return d;
}

cloud_result cloudsave_script::LoadGame() {
  const std::filesystem::path path = backup_path();
  std::string why;
  const auto d = read_backup(why);
  if (!d) return {false, "Load failed: " + why};
  eng::kv_store* st = eng::context().store;
  // Not implied by a successful read, since path_override lets a backup be found without a store.
  // Nothing has been changed at this point.
  if (st == nullptr) return {false, "Load failed: the save store is not open."};
  d->apply(*st);
  eng::log::debug("cloud_load: applied " + path.string());
  // The game scene starts again from the store, as a fresh process would.
  gs.reset();
  // With no scene manager the load still counts as done: the store is written and the state reset,
  // but no scene is requested.
  if (eng::scene_manager* scenes = eng::context().scenes) scenes->load_next_frame(kPlayScene);
  return {true, "Loaded!"};
}

}  // namespace qm
