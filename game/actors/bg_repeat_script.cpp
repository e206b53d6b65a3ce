#include "game/actors/bg_repeat_script.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"



namespace qm {

namespace {

// Stages by backdrop set; a stage in no row draws a random set.
struct set_row {
  int first;
  int last;
  int set;
};
constexpr set_row k_sets[] = {
    {1, 1, 2},     {2, 3, 0},     {4, 4, 4},      {5, 5, 2},     {6, 7, 0},     {8, 8, 7},     {9, 11, 3},
    {12, 12, 4},   {13, 13, 3},   {14, 15, 5},    {16, 16, 0},   {17, 18, 6},   {19, 20, 0},   {21, 21, 4},
    {22, 23, 7},   {24, 25, 4},   {26, 28, 0},    {29, 30, 6},   {31, 32, 0},   {33, 34, 7},   {35, 36, 4},
    {37, 37, 2},   {38, 39, 0},   {40, 42, 1},    {43, 43, 4},   {44, 47, 3},   {48, 49, 0},   {50, 50, 2},
    {51, 51, 0},   {52, 53, 7},   {54, 54, 0},    {55, 56, 3},   {57, 58, 0},   {59, 60, 3},   {61, 62, 1},
    {63, 64, 0},   {65, 66, 7},   {67, 68, 2},    {69, 71, 4},   {72, 73, 1},   {74, 75, 6},   {76, 76, 2},
    {77, 78, 0},   {79, 80, 2},   {81, 82, 1},    {83, 84, 2},   {85, 86, 7},   {87, 88, 4},   {89, 90, 0},
    {91, 91, 2},   {92, 93, 5},   {94, 95, 3},    {96, 97, 4},   {98, 98, 7},   {99, 102, 3},  {103, 103, 4},
    {109, 110, 4}, {119, 120, 5}, {128, 128, 5},  {129, 129, 4}, {130, 131, 3}, {132, 132, 4}, {138, 139, 0},
    {140, 141, 7}, {142, 143, 0}, {150, 150, 2},  {160, 161, 5}, {162, 162, 0}, {169, 171, 4}, {179, 181, 5},
    {199, 200, 7}, {210, 211, 0}, {220, 221, 7},  {230, 231, 5}, {240, 241, 3}, {248, 248, 5}, {249, 250, 7},
    {251, 251, 4}, {260, 260, 0}, {270, 270, 0},  {280, 280, 7}, {290, 290, 0}, {300, 301, 3}, {315, 315, 3},
    {330, 330, 3}, {349, 351, 7}, {365, 365, 2},  {380, 380, 0}, {399, 400, 3}, {425, 425, 5}, {450, 450, 3},
    {475, 475, 0}, {497, 500, 3}, {501, 1000, 8},
};

void set_world_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->world_position();
  p.x = x;
  o->set_world_position(p);
}

float world_x(const eng::scene_object* o) { return o != nullptr ? o->world_position().x : 0.0f; }

eng::color scaled(eng::color c, float v) { return {c.r * v, c.g * v, c.b * v, c.a}; }

}  // namespace

int bg_repeat_script::set_of_stage(int stage) {
  for (const set_row& r : k_sets) {
    if (stage >= r.first && stage <= r.last) return r.set;
  }
  return -1;
}

void bg_repeat_script::start() {
  wait_bg_change_time = eng::wait(0.033f);
  check_pictures();
}

// Every layer must have a picture for every set the ground has, since a set drawn from the ground's list is
// shown on all of them; a shorter list limits the sets to what all of them have.
void bg_repeat_script::check_pictures() {
  checked_ = true;
  if (l_r_chk) return;
  std::size_t n = layers[ground].sprites.size();
  bool equal = true;
  for (const layer& l : layers) {
    if (l.sprites.size() != layers[ground].sprites.size()) equal = false;
    if (l.sprites.size() < n) n = l.sprites.size();
  }
  set_count_ = n;
  if (!equal || n < min_sets) {
    std::string line = "backdrop: picture lists of";
    for (const layer& l : layers) line.append(1, ' ').append(std::to_string(l.sprites.size()));
    line += " pictures, " + std::to_string(min_sets) + " or more of equal length expected; " + std::to_string(n) +
            " sets are shown";
    eng::log::warn(line);
  }
}

void bg_repeat_script::bg_set() {
  if (!checked_) check_pictures();
  int num = dungeon_set;
  if (!gs.player.adven_bool && !gs.player.dungeon_start_normal_bool) {
    const int stage = gs.game.stage_num;
    num = set_of_stage(stage);
    // Every call draws afresh; the last set is kept for its own stages, so a random pick never draws it.
    if (num < 0) num = eng::random().range_int(0, int(set_count_) - 1);
  }
  start_coroutine(bg_change(num));
}

eng::sequence bg_repeat_script::bg_change(int num) {
  if (!checked_) check_pictures();
  if (num < 0 || std::size_t(num) >= set_count_) {
    eng::log::warn("backdrop: no picture set " + std::to_string(num) + "; the backdrop stays as it is");
    co_return;
  }
  gs.bg_repeat.bg_name = num;
  if (num == now_bg) co_return;
  now_bg = num;
  // Each change keeps its own level, so a newer change never hurries or stalls an older one and its
  // pictures, swapped later, are the ones that stay.
  float v = 1.0f;
  while (v >= 0.0f) {
    v -= 0.05f;
    apply_level(v);
    co_await wait_bg_change_time;
  }
  for (layer& l : layers) {
    for (eng::sprite_renderer* r : l.renderer) {
      if (r != nullptr) r->set_sprite(l.sprites[std::size_t(num)]);
    }
  }
  shown_set_ = num;
  start_coroutine(bg_on());
}

eng::sequence bg_repeat_script::bg_on() {
  float v = 0.0f;
  while (v <= 1.0f) {
    v += 0.05f;
    apply_level(v);
    co_await wait_bg_change_time;
  }
  apply_level(1.0f);
}

// The ground and the far layers darken; the wood strip in front of the figures fades instead.
void bg_repeat_script::apply_level(float v) {
  bg_change_ani = v;
  for (std::size_t i = 0; i < layer_count; ++i) {
    layer& l = layers[i];
    for (eng::sprite_renderer* r : l.renderer) {
      if (r == nullptr) continue;
      r->set_color(i == wood ? eng::color{1.0f, 1.0f, 1.0f, v} : eng::color{v, v, v, 1.0f});
    }
    for (eng::sprite_renderer* f : l.fill) {
      if (f == nullptr) continue;
      const eng::color base = std::size_t(shown_set_) < l.fill_colours.size() ? l.fill_colours[std::size_t(shown_set_)]
                                                                              : eng::color::white();
      f->set_color(scaled(base, v));
    }
  }
}

void bg_repeat_script::apply_front(float w) {
  bg_change_ani_bg_front = w;
  for (eng::sprite_renderer* r : layers[wood].renderer) {
    if (r != nullptr) r->set_color({1.0f, 1.0f, 1.0f, w});
  }
}

void bg_repeat_script::bg_dark() { start_coroutine(bg_dark_corou()); }

eng::sequence bg_repeat_script::bg_dark_corou() {
  float w = 1.0f;
  while (w >= 0.0f) {
    w -= 0.05f;
    apply_front(w);
    co_await wait_bg_change_time;
  }
  apply_front(1.0f);
}

void bg_repeat_script::bg_reset_position() {
  // Each parent before its tiles, so the tiles land at their world x.
  for (layer& l : layers) {
    set_world_x(l.parent, 0.0f);
    set_world_x(l.tile[0], 0.0f);
    set_world_x(l.tile[1], reset_spacing);
  }
  set_world_x(home_bg_obj, 0.0f);
}

void bg_repeat_script::command_reset() {
  gs.game.command_now_num = eng::random().range_int(0, 2);
  if (roll_strips) roll_strips();
}

void bg_repeat_script::trigger_enter(eng::scene_object& other) {
  const std::string& name = other.name();
  if (l_r_chk) {
    for (const wrap_row& w : wrap_rows) {
      if (name == w.name) {
        set_world_x(&other, world_x(&other) - w.distance);
        return;
      }
    }
    return;
  }
  for (std::size_t i = 0; i < layer_count; ++i) {
    for (std::size_t t = 0; t < 2; ++t) {
      if (name != tile_names[i][t]) continue;
      layer& l = layers[i];
      if (l.tile[t] != nullptr && l.tile[1 - t] != nullptr) {
        set_world_x(l.tile[t], world_x(l.tile[1 - t]) + leapfrog_spacing);
      }
      return;
    }
  }
}

}  // namespace qm
