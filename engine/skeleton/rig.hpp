// Rig definitions: what a figure can play and wear, as plain data. The game's content describes each rig (its
// animations with their lengths, its skins, its slots) and registers it in a rig_library; figures are built on them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// An animation that shows a given attachment in a slot for as long as it plays ("" empties the slot): a figure
// whose looks differ between families of animations (a helmet worn for some of them) keys them.
struct rig_slot_key {
  std::string slot;
  std::string attachment;
};

struct rig_animation {
  std::string name;
  float duration = 0.0f;  // seconds of one play-through; queue timing depends on it
  std::vector<rig_slot_key> keys;
};

struct rig_slot {
  std::string name;
  std::string default_attachment;  // shown in the setup pose; "" = the slot is empty
};

// Which way a rig's figure looks at a positive x scale. The pictures themselves are drawn looking right; the
// painter mirrors a rig that faces left, so the game's sign convention for that rig holds on screen.
enum class rig_facing : unsigned char { right, left };

struct rig_def {
  std::string name;
  // Drawn facing left: the figure looks left at a positive x scale and right at a negative one.
  rig_facing drawn_facing = rig_facing::right;
  std::vector<rig_animation> animations;
  std::vector<std::string> skins;  // the first one is the default skin
  std::vector<rig_slot> slots;

  // Index into animations / slots, or -1. A repeated name finds its first entry.
  int animation_index(std::string_view animation) const;
  int slot_index(std::string_view slot) const;
  bool has_skin(std::string_view skin) const;
  // The first listed skin, or "" for a rig without skins.
  const std::string& default_skin() const;
};

// Rigs by name. Registered definitions are immutable and shared, so figures built earlier keep theirs when a name is
// registered again.
class rig_library {
 public:
  // The process-wide library the game's content fills.
  static rig_library& shared();

  // Adds or replaces by def.name. Negative or non-finite durations become 0 with a log line; a rig with no name is
  // refused (logged). Returns the stored definition (null when refused).
  std::shared_ptr<const rig_def> add(rig_def def);
  // The rig, or null with a log line.
  std::shared_ptr<const rig_def> find(std::string_view name) const;
  bool contains(std::string_view name) const;
  std::size_t size() const { return rigs_.size(); }
  std::vector<std::string> names() const;
  void clear() { rigs_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const rig_def>, std::less<>> rigs_;
};

}  // namespace eng
