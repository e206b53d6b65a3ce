// The sprite catalogue's content: every picture the game names, as a labelled shape. Fixed pictures
// come from tables; numbered families (weapons, armors, portraits, effect frames, backdrops) from
// small generators over their own tables.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <span>
#include <string>

#include "engine/render/sprite_catalog.hpp"
#include "game/content/content.hpp"
#include "game/content/content_data.hpp"

namespace qm::content {

namespace {

using eng::color;
using eng::shape_kind;
using eng::sprite_def;
using eng::vec2;

using sk = shape_kind;

// ---------------------------------------------------------------- colours

color rgb(std::uint32_t hex, float alpha = 1.0f) { return color::rgb(hex, alpha); }

// Scales the channels, so f below 1 darkens. A see-through colour also gains 0.3 alpha, at most 1,
// which keeps the outline of a faint picture visible: alpha 0.5 becomes 0.8.
color shade(color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a < 1.0f ? std::min(1.0f, c.a + 0.3f) : 1.0f}; }

// Picks the label colour by the fill's weighted brightness, with green counting the most. Channels
// (1, 0.84, 0) give about 0.79 and black text; (0.55, 0, 0) gives about 0.16 and white. Alpha
// plays no part.
color text_on(color c) {
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return lum > 0.55f ? color::black() : color::white();
}

// ---------------------------------------------------------------- outlines for polygons

enum class poly : std::uint8_t { none, sword, house, mountains, hills, key, crescent, bolt, flag, tufts, plate };

// The outlines lie in a box from -0.5 to 0.5 on both axes, with y pointing up, so one list serves
// pictures of different sizes and proportions. Points follow the edge in order; moving one out of
// turn makes the edge cross itself.
std::vector<vec2> points_of(poly p) {
  switch (p) {
    case poly::none:
      return {};
    case poly::sword:
      // Runs from the tip down the right side to the pommel and back up the left. The left half
      // mirrors the right, so change points in pairs.
      return {{0.0f, 0.5f},     {0.08f, 0.38f},  {0.08f, -0.15f}, {0.3f, -0.15f},   {0.3f, -0.23f},
              {0.05f, -0.23f},  {0.05f, -0.45f}, {0.1f, -0.5f},   {-0.1f, -0.5f},   {-0.05f, -0.45f},
              {-0.05f, -0.23f}, {-0.3f, -0.23f}, {-0.3f, -0.15f}, {-0.08f, -0.15f}, {-0.08f, 0.38f}};
    case poly::house:
      return {{-0.45f, -0.5f}, {0.45f, -0.5f}, {0.45f, 0.12f}, {0.5f, 0.12f},
              {0.0f, 0.5f},    {-0.5f, 0.12f}, {-0.45f, 0.12f}};
    case poly::mountains:
      return {{-0.5f, -0.5f}, {-0.5f, -0.05f}, {-0.32f, 0.3f}, {-0.18f, 0.05f}, {0.02f, 0.45f},
              {0.22f, 0.08f}, {0.36f, 0.28f},  {0.5f, 0.02f},  {0.5f, -0.5f}};
    case poly::hills:
      return {{-0.5f, -0.5f}, {-0.5f, 0.1f}, {-0.35f, 0.3f}, {-0.15f, 0.15f}, {0.05f, 0.4f},
              {0.25f, 0.2f},  {0.4f, 0.32f}, {0.5f, 0.1f},   {0.5f, -0.5f}};
    case poly::key:
      return {{-0.5f, 0.25f}, {-0.05f, 0.25f}, {-0.05f, 0.1f}, {0.5f, 0.1f},    {0.5f, -0.1f},    {0.35f, -0.1f},
              {0.35f, -0.3f}, {0.22f, -0.3f},  {0.22f, -0.1f}, {-0.05f, -0.1f}, {-0.05f, -0.25f}, {-0.5f, -0.25f}};
    case poly::crescent:
      return {{-0.5f, 0.3f}, {-0.1f, 0.48f}, {0.3f, 0.38f}, {0.5f, 0.1f},  {0.45f, -0.25f},
              {0.2f, -0.5f}, {0.25f, -0.2f}, {0.2f, 0.1f},  {0.0f, 0.25f}, {-0.3f, 0.3f}};
    case poly::bolt:
      return {{0.1f, 0.5f},  {-0.3f, 0.0f},  {-0.02f, 0.0f}, {-0.2f, -0.5f},
              {0.3f, 0.08f}, {0.04f, 0.08f}, {0.25f, 0.5f}};
    case poly::flag:
      return {{-0.5f, -0.5f}, {-0.3f, -0.5f}, {-0.3f, 0.1f}, {0.5f, 0.3f}, {-0.3f, 0.5f}};
    case poly::tufts:
      // Spikes and dips alternate between the two bottom corners, which give the grass a flat
      // base.
      return {{-0.5f, -0.5f}, {-0.5f, 0.2f}, {-0.4f, -0.1f}, {-0.3f, 0.4f},  {-0.18f, -0.1f}, {-0.05f, 0.3f},
              {0.08f, -0.1f}, {0.2f, 0.45f}, {0.32f, -0.1f}, {0.42f, 0.25f}, {0.5f, -0.1f},   {0.5f, -0.5f}};
    case poly::plate:
      return {{-0.35f, 0.5f}, {-0.1f, 0.38f}, {0.1f, 0.38f},  {0.35f, 0.5f}, {0.5f, 0.3f},
              {0.4f, -0.3f},  {0.0f, -0.5f},  {-0.4f, -0.3f}, {-0.5f, 0.3f}};
  }
  // Reached only by a value outside the enum. With no default branch, a compiler can warn when a
  // new outline has no case.
  return {};
}

// ---------------------------------------------------------------- the book of sprites

class book {
 public:
  // Fills in a sprite's derived looks from its fill and size: outline, corner radius and label
  // colour. The returned reference points into the growing vector, so it holds only until the next
  // add(); callers adjust the label at once and then let it go.
  sprite_def& add(std::string name, sk shape, vec2 size, color fill, std::string label = {}) {
    sprite_def d;
    d.name = std::move(name);
    d.shape = shape;
    d.size = size;
    d.fill = fill;
    d.outline = shade(fill, 0.5f);
    // Outlines scale with the sprite; the one-unit floor is for picture-sized sprites only, since rig
    // sprites are a unit or two across and are scaled up on screen.
    const float side = std::min(size.x, size.y);
    // The two branches meet at a side of 25, where 4 % is exactly 1: a 100 by 100 icon gets a
    // width of 4, a 0.9 by 1.6 figure gets 0.036.
    d.outline_width = side >= 25.0f ? std::max(1.0f, side * 0.04f) : side * 0.04f;
    // Backdrops and screen covers span the screen: an outline would frame the screen's edge.
    if (size.x >= 1080.0f || size.y >= 1920.0f) d.outline_width = 0.0f;
    if (shape == sk::rounded_rect) d.corner_radius = std::min(size.x, size.y) * 0.18f;
    d.label = std::move(label);
    d.label_color = text_on(fill);
    defs_.push_back(std::move(d));
    return defs_.back();
  }
  // Chosen by the type of the second argument. It goes through the other overload for the shared
  // looks and then attaches the points; no add() comes between, so the reference is still good.
  sprite_def& add(std::string name, poly outline, vec2 size, color fill, std::string label = {}) {
    sprite_def& d = add(std::move(name), sk::polygon, size, fill, std::move(label));
    d.points = points_of(outline);
    return d;
  }
  // Moves the list out and leaves the book without its sprites, so this must be the last call on
  // it.
  std::vector<sprite_def> take() { return std::move(defs_); }

 private:
  std::vector<sprite_def> defs_;
};

// A plain table row: one fixed picture.
struct plain {
  const char* name;
  sk shape;
  // Anything but none makes the picture a polygon, and shape is then ignored.
  poly outline;
  float w, h;
  // Packed as 0xRRGGBB; the opacity is separate, in alpha.
  std::uint32_t fill;
  float alpha;
  const char* label;
};

// Picks the overload for each row: the outline if there is one, otherwise the plain shape.
void add_rows(book& b, std::span<const plain> rows) {
  for (const auto& r : rows) {
    if (r.outline != poly::none)
      b.add(r.name, r.outline, {r.w, r.h}, rgb(r.fill, r.alpha), r.label);
    else
      b.add(r.name, r.shape, {r.w, r.h}, rgb(r.fill, r.alpha), r.label);
  }
}

constexpr poly P0 = poly::none;

// The two pictures still drawn as shapes: the full-screen cover and the fever's band (canvas units).
constexpr plain k_ui[] = {
    {"bg_all_black", sk::rect, P0, 1080, 1920, 0x000000, 1, ""},  // the cover that fades out at each scene start
    {"ui_fever_banner", sk::rounded_rect, P0, 1080, 220, 0xFF8C00, 1, ""},  // the game writes its word
};

// ---------------------------------------------------------------- numbered families

// Weapon 0..61 carry the names weapon_7, weapon_9, ... weapon_129; the last ten are named out of order.
constexpr int k_weapon_tail[] = {204, 232, 230, 228, 234, 236, 238, 240, 242, 244};
// The recipe icons of weapons 63..71 (1..61 are "weapon_" 6 + 2n).
constexpr int k_forge_tail[] = {231, 229, 227, 233, 235, 237, 239, 241, 243};

// a blended toward b by t (0..1), channel by channel.
std::uint32_t mix_rgb(std::uint32_t a, std::uint32_t b, float t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Takes one 8-bit channel at a time, blue first. Adding 0.5 before the cut to an integer
    // rounds to nearest: red 160 toward 107 by 0.55 is 130.85 and becomes 131. A t outside 0..1
    // could spill into the neighbouring channel.
    const float ca = float((a >> shift) & 0xFF), cb = float((b >> shift) & 0xFF);
    out |= std::uint32_t(ca + (cb - ca) * t + 0.5f) << shift;
  }
  return out;
}

// The special weapons are picked out first; the others change colour every nine weapons.
std::uint32_t weapon_colour(int w) {
  static constexpr std::uint32_t tiers[] = {0xA0784A, 0x9AA3AD, 0xB0C4DE, 0xCD7F32,
                                            0xD8D8E8, 0xFFD700, 0x7FFFD4, 0x9B59B6};
  if (w == 62) return 0x8B0000;  // the demon king's sword
  if (w >= 63) return 0xFF4FA0;  // the late legends
  // Weapons 0..8 use the first colour, 9..17 the second; weapon 20 gives 20 / 9 = 2, the third.
  // The clamp keeps the index inside the table.
  return tiers[std::clamp(w / 9, 0, 7)];
}

// One colour for each of the four layers, from the ground to the farthest; the name is written on
// the farthest.
struct backdrop_set {
  const char* name;
  std::uint32_t ground, front, far_1, far_2;
};
// The row number is the set number used in the sprite names, so inserting a row in the middle
// renumbers the later sets. The array's size is fixed by backdrop_set_count: extra rows do not
// compile, and a missing one would leave a null name.
constexpr backdrop_set k_sets[backdrop_set_count] = {
    {"Meadow", 0x6FAF4F, 0x3E7D2E, 0x7FBF6F, 0xA8D8F0},     {"Desert", 0xE0C080, 0xC8A060, 0xE8D0A0, 0xF8E8C8},
    {"Forest", 0x3E6B2E, 0x264A1E, 0x4F7F3F, 0x8FB8A0},     {"Castle", 0x7A7A80, 0x505058, 0x8A8A98, 0xB8B8D0},
    {"Hills", 0x8FA040, 0x6B7A30, 0xA8B860, 0xD0E0A0},      {"Snowfield", 0xF0F8FF, 0xC8D8E8, 0xE0EEF8, 0xB8D0F0},
    {"Coast", 0xE8D8A0, 0x40A0C0, 0x70C8E0, 0xB0E8F8},      {"Cavern", 0x4A3A4A, 0x2A202A, 0x5A4A60, 0x3A3048},
    {"Underworld", 0x5A1010, 0x300808, 0x801818, 0x401010},
};

// The name is the key that building_sprite() and building_button_sprite() check and put into the
// sprite's name; the label is only the text on the picture.
struct building {
  const char* name;
  std::uint32_t colour;
  const char* label;
};
// building_names() hands the names out in this order.
constexpr building k_buildings[] = {
    {"weapon", 0x9AA3AD, "Weapons"},  {"blacksmith", 0x8B4513, "Forge"}, {"cloth", 0xC71585, "Armor"},
    {"artifact", 0x20B2AA, "Relics"}, {"dungeon", 0x5A4A3A, "Dungeon"},  {"shop", 0xDAA520, "Shop"},
    {"archive", 0xE0C000, "Goals"},   {"summon", 0x9370DB, "Summon"},    {"dark", 0x3B2A5A, "Merchant"},
};

// The key is what portrait_sprite() is asked for and the sprite is what it returns. They are kept
// apart because they can differ: "?" leads to "portrait_unknown".
struct speaker {
  const char* key;
  const char* sprite;
  std::uint32_t colour;
  const char* label;
};
// The first row with a matching key wins, so keys must be unique. Sprite names must be too, since
// each row adds its own picture.
constexpr speaker k_speakers[] = {
    {"player", "portrait_player", 0x3A7BD5, "Hero"},
    {"king_boss", "portrait_king_boss", 0x4A0010, "Chaos"},
    {"aron", "portrait_aron", 0x708090, "Aron"},
    {"duncan", "portrait_duncan", 0xB8860B, "Duncan"},
    {"people", "portrait_people", 0xA0522D, "Villager"},
    {"elisha", "portrait_elisha", 0x8A2BE2, "Elisha"},
    {"robin", "portrait_robin", 0x2E8B57, "Robin"},
    {"soldier", "portrait_soldier", 0x4682B4, "Soldier"},
    {"blacksmith", "portrait_blacksmith", 0x8B4513, "Hans"},
    {"pudy", "portrait_pudy", 0xFF9EC4, "Pudy"},
    {"nero", "portrait_nero", 0x4B4BC8, "Nero"},
    {"pet_3", "portrait_pet_3", 0xD03030, "Dragon"},
    {"dark", "portrait_dark", 0x3B2A5A, "Merchant"},
    {"kundu", "portrait_kundu", 0x556B2F, "Kundu"},
    {"orc", "portrait_orc", 0x4E6B2A, "Orc"},
    {"lilith", "portrait_lilith", 0xB0306A, "Lilith"},
    {"mammon", "portrait_mammon", 0xC8A000, "Mammon"},
    {"ares", "portrait_ares", 0x8B0000, "Ares"},
    {"ares_people", "portrait_ares_people", 0x7A2020, "Ares"},
    {"rion", "portrait_rion", 0xB0703A, "Rion"},
    {"wolf", "portrait_wolf", 0x5A4A6A, "Wolf"},
    {"ent", "portrait_ent", 0x3C6E28, "Ent"},
    {"?", "portrait_unknown", 0x606060, "???"},
    {"demon", "portrait_demon", 0x300020, "Demon"},
};

// The code is matched letter for letter by language_sprite() and becomes part of the sprite's
// name. Respelling one, "RUSIA" for example, breaks the lookup for callers that use it.
struct language {
  const char* code;
  std::uint32_t colour;
  const char* label;
};
constexpr language k_languages[] = {
    {"KOREA", 0xE0E8F8, "KO"},   {"ENGLISH", 0x3050A0, "EN"},  {"JAPAN", 0xF8F0F0, "JA"},
    {"RUSIA", 0x4060C0, "RU"},   {"TAIWAN", 0xC03030, "TW"},   {"CHINA", 0xD02020, "ZH"},
    {"POLAND", 0xF0D0D0, "PL"},  {"ITALY", 0x30A050, "IT"},    {"FRANCE", 0x2050B0, "FR"},
    {"GERMANY", 0xE0B020, "DE"}, {"PORTUGAL", 0x208040, "PT"}, {"INDONESIA", 0xD04040, "ID"},
    {"SPAIN", 0xE0A020, "ES"},   {"TURKEY", 0xC02020, "TR"},   {"EGYPT", 0xC0A060, "AR"},
};

// Portrait index -> the skin whose look it shows (the monster roster's portraits).
constexpr const char* k_monster_faces[] = {
    "",
    "slime",
    "mushroom",
    "cactus",
    "bird",
    "mandragora",
    "snail",
    "snake",
    "bee",
    "bat",
    "frog",
    "pig",
    "entbaby",
    "mimic",
    "turtlebady",
    "spider",
    "scolrpion",
    "worker",
    "thief",
    "soldier",
    "sorcerer",
    "frog",
    "frog_s",
    "frog_g",
    "skeleton",
    "sspear",
    "s_sword",
    "orc_soldier",
    "goblin_boss",
    "orc_boss_1",
    "orc_warrior",
    "wolf",
    "whitewolf",
    "lizardman",
    "turtleman",
    "crab",
    "ent",
    "golem",
    "crystal",
    "fire",
    "desert",
    "stone",
    "sking",
    "oger",
    "ogerking",
    "gladiator",
    "minotaurus",
    "crocodile",
    "mammon",
    "lilith",
    "ares",
    "king",
    "shade",
    "hell_golem",
    "hell_eye",
    "hell_snake",
    "hell_troll",
    "hell_oger",
    "hell_goblin",
    "hell_goblin_1",
    "hell_goblin_2",
    "hell_pig",
    "sin",
};
// Counts the empty entry at 0, so valid portrait numbers run from 0 to one less than this. A face
// added at the end of the table enters the catalogue and the portrait list with no other change.
constexpr int k_monster_face_count = static_cast<int>(std::size(k_monster_faces));

// The letter is the summon's key in summon_sprite(), which accepts 'a' to 'o'.
struct summon_look {
  char letter;
  std::uint32_t colour;
  const char* label;
};
// The sprite lists name every letter from 'a' to 'o', so each needs its row here to have a
// picture.
constexpr summon_look k_summons[] = {
    {'a', 0x3C6E28, "Ent"},    {'b', 0x8B5A2B, "Wolf"},   {'c', 0xE8E8F0, "W.Wolf"}, {'d', 0x3CB371, "Lizard"},
    {'e', 0x20B2AA, "Turtle"}, {'f', 0xFF6347, "Crab"},   {'g', 0x8B8378, "Golem"},  {'h', 0x7FDBFF, "Ice"},
    {'i', 0xFF4500, "Fire"},   {'j', 0xD2B48C, "Sand"},   {'k', 0x808080, "Iron"},   {'l', 0xB0B0A0, "Bone"},
    {'m', 0x6E8B3D, "Ogre"},   {'n', 0x4B6B2F, "O.King"}, {'o', 0x8B0000, "Ares"},
};

// An animation as a row: build_all() makes the frames from it, and build_lists() takes its count
// for the sprite list, so both change together.
struct frames {
  const char* prefix;
  // Frames are numbered from 0: a count of 4 gives "fx_hit_0" to "fx_hit_3".
  int count;
  sk shape;
  poly outline;
  // The base size; the frames run from 0.7 to 1.2 times this.
  float w, h;
  std::uint32_t colour;
  float alpha;
};
// The prefixes are matched as text in build_lists(). If one is renamed only here, its list is no
// longer made.
constexpr frames k_frames[] = {
    {"fx_slash_1", 5, sk::polygon, poly::crescent, 300, 300, 0xFFFFFF, 1},
    {"fx_slash_2", 5, sk::polygon, poly::crescent, 340, 260, 0xBFEFFF, 1},
    {"fx_slash_3", 5, sk::polygon, poly::crescent, 340, 260, 0xFFE4A0, 1},
    {"fx_slash_4", 8, sk::polygon, poly::crescent, 420, 320, 0xFFB0FF, 1},
    {"fx_hit", 4, sk::star, P0, 200, 200, 0xFFF0A0, 1},
    {"fx_command", 5, sk::circle, P0, 160, 160, 0xFFFFFF, 0.9f},
    {"fx_command_attack", 5, sk::star, P0, 220, 220, 0xFFD700, 1},
    {"fx_weapon_use", 5, sk::star, P0, 220, 220, 0xFFFFFF, 1},
    {"fx_armor_use", 5, sk::circle, P0, 260, 260, 0xC0FFC0, 0.9f},
    {"fx_summon_use", 5, sk::diamond, P0, 260, 260, 0xD0A0FF, 0.9f},
    {"fx_weapon_make", 5, sk::star, P0, 200, 200, 0xFFA040, 1},
    {"fx_archive_get", 5, sk::star, P0, 300, 300, 0xFFE060, 1},
    {"fx_level_up", 6, sk::ellipse, P0, 300, 400, 0xFFF080, 0.9f},
    {"fx_fever", 6, sk::star, P0, 600, 600, 0xFF8C00, 0.9f},
    {"fx_lightning", 8, sk::polygon, poly::bolt, 220, 900, 0xE0F0FF, 1},
    {"fx_breath", 8, sk::ellipse, P0, 700, 260, 0xFF6020, 0.9f},
    {"fx_heal", 6, sk::star, P0, 240, 240, 0x80FF80, 0.9f},
    {"fx_red", 4, sk::ellipse, P0, 260, 400, 0xFF0000, 0.5f},
    {"fx_bomb", 6, sk::circle, P0, 400, 400, 0xFF7000, 1},
};

std::string numbered(std::string_view prefix, int n) {
  std::string s(prefix);
  s += std::to_string(n);
  return s;
}

// Puts an underscore before the number: "fx_hit" and 2 give "fx_hit_2". Lists and pictures both
// use it, so their names agree.
std::string frame_name(std::string_view prefix, int k) { return numbered(std::string(prefix) + "_", k); }

// Chooses the outline for a figure's body kind; body_size() gives the matching proportions, so a
// new kind needs a case in both.
sk body_shape(data::body b) {
  switch (b) {
    case data::body::person:
    case data::body::giant:
    case data::body::banner:
      return sk::rounded_rect;
    case data::body::small:
    case data::body::beast:
      return sk::ellipse;
    case data::body::flyer:
      return sk::circle;
    case data::body::tree:
      return sk::triangle;
  }
  return sk::rounded_rect;
}

// Width and height in rig units, far smaller than the canvas units of the icons.
vec2 body_size(data::body b) {
  switch (b) {
    case data::body::person:
      return {0.9f, 1.6f};
    case data::body::small:
      return {1.0f, 0.8f};
    case data::body::beast:
      return {1.6f, 1.0f};
    case data::body::giant:
      return {1.4f, 1.9f};
    case data::body::flyer:
      return {0.8f, 0.8f};
    case data::body::tree:
      return {1.4f, 2.0f};
    case data::body::banner:
      return {3.0f, 0.9f};
  }
  return {1.0f, 1.0f};
}

void add_rig_look(book& b, std::string name, const data::rig_row& row, std::uint32_t colour, std::string_view label) {
  const vec2 size = body_size(row.shape);
  auto& d = b.add(std::move(name), body_shape(row.shape), size, rgb(colour), std::string(label));
  // Text takes 30 % of the body's height but at most 0.28: a small body 0.8 high gets 0.24, a
  // person 1.6 high is held to 0.28.
  d.label_size = std::min(0.28f, size.y * 0.3f);
}

// ---------------------------------------------------------------- the whole catalogue

std::vector<sprite_def> build_all() {
  // The book gathers the definitions in the order they are added. Names come from the same public
  // functions that callers use, which keeps the pictures and the lookups in step.
  book b;
  add_rows(b, k_ui);

  // Weapons: icons (canvas units) and the hero's held weapons (rig units).
  for (int w = 0; w < weapon_count; ++w) {
    const color c = rgb(weapon_colour(w));
    auto& icon = b.add(weapon_sprite(w), poly::sword, {100, 100}, c, numbered("W", w));
    icon.label_size = 30.0f;
    // weapon_attachment() swaps the names of 63 and 65, so each name is still added exactly once
    // over the loop.
    b.add(weapon_attachment(w), poly::sword, {0.3f, 1.1f}, c);
  }
  // Recipes: the weapon broken, dulled towards rust.
  for (int w = 1; w < weapon_count; ++w) {
    // forge_icon_sprite() has no name for 62; without the skip a nameless sprite would be added.
    if (w == 62) continue;
    const color c = rgb(mix_rgb(weapon_colour(w), 0x6B4A32, 0.55f));
    b.add(forge_icon_sprite(w), poly::sword, {100, 100}, c, numbered("B", w)).label_size = 30.0f;
  }

  // Armors: icons, the hero's faces (face k shows the armor whose face it is).
  const auto armors = data::armor_rows();
  // Needs at least armor_count rows in the table. Each row's face must be a different number below
  // armor_count, because the player's face list names every one of them.
  for (int a = 0; a < armor_count; ++a) {
    const auto& row = armors[static_cast<std::size_t>(a)];
    b.add(armor_sprite(a), poly::plate, {110, 110}, rgb(row.colour), std::string(row.label)).label_size = 26.0f;
    b.add(player_face_sprite(row.face), sk::circle, {140, 140}, rgb(row.colour), std::string(row.label)).label_size =
        28.0f;
  }

  // Artifacts 1..24 and 27..33, relics and shop artifacts.
  static constexpr sk artifact_shapes[] = {sk::star, sk::diamond, sk::circle, sk::rounded_rect};
  static constexpr std::uint32_t artifact_colours[] = {0x20B2AA, 0xFF8C00, 0x9370DB, 0x3CB371, 0xDC143C, 0x1E90FF};
  for (int n = 1; n <= 33; ++n) {
    // Numbers 25 and 26 have no artifact, and their empty name skips them here.
    if (artifact_sprite(n).empty()) continue;
    std::string label = numbered("T", n);
    if (n == 27) label = "Glass";
    if (n == 28) label = "Torch";
    if (n == 29) label = "Bags";
    // Shape and colour cycle with different periods, which varies neighbouring icons: number 27
    // takes shape 27 % 4 = 3 and colour 27 % 6 = 3, number 28 shape 0 and colour 4.
    b.add(artifact_sprite(n), artifact_shapes[n % 4], {110, 110}, rgb(artifact_colours[n % 6]), label).label_size =
        28.0f;
  }
  for (char l = 'a'; l <= 'o'; ++l) {
    std::string label = "R-";
    // Turns the letter into its capital: 'c' - 'a' + 'A' is 'C'. The sum is an int, hence the
    // cast.
    label += static_cast<char>(l - 'a' + 'A');
    b.add(relic_sprite(l), sk::diamond, {110, 110}, rgb(0x5A2A8A), label).label_size = 28.0f;
  }
  for (int n = 1; n <= 8; ++n)
    b.add(shop_item_sprite(n), sk::rounded_rect, {110, 110}, rgb(0xE8B030), numbered("S", n));

  // Summons, their looks shared by the face list and the reward box.
  for (const auto& s : k_summons)
    b.add(summon_sprite(s.letter), sk::rounded_rect, {110, 110}, rgb(s.colour), s.label).label_size = 26.0f;

  // Pets: icons and the two skill buttons' looks (cooling, ready, upgraded).
  static constexpr struct {
    std::uint32_t colour;
    const char* label;
  } pets[] = {{0xFF9EC4, "Pudy"}, {0x4B4BC8, "Nero"}, {0xD03030, "Dragon"}, {0x301040, "Sin"}};
  // Pets count from 1 and the table from 0, hence p - 1.
  for (int p = 1; p <= 4; ++p)
    b.add(pet_sprite(p), sk::circle, {120, 120}, rgb(pets[p - 1].colour), pets[p - 1].label).label_size = 28.0f;
  for (const char* pet : {"heal", "magic"}) {
    // Goes through string_view to compare the text; == on two char pointers would compare
    // addresses.
    const bool heal = std::string_view(pet) == "heal";
    const std::uint32_t base = heal ? 0xFF69B4 : 0x6A5ACD;
    const std::uint32_t up = heal ? 0xFF1493 : 0x483DFF;
    const std::string stem = std::string("pet_") + pet;
    const char* label = heal ? "HEAL" : "BOLT";
    // Cooling looks are the ready ones at 0.45 opacity. build_lists() spells these suffixes again,
    // so rename them in both places.
    b.add(stem + "_cool", sk::circle, {150, 150}, rgb(base, 0.45f), label);
    b.add(stem + "_ready", sk::circle, {150, 150}, rgb(base), label);
    b.add(stem + "_up_cool", sk::circle, {150, 150}, rgb(up, 0.45f), label);
    b.add(stem + "_up_ready", sk::circle, {150, 150}, rgb(up), label);
    b.add(stem + "_top_cool", sk::circle, {160, 160}, rgb(0x000000, 0.5f));
    b.add(stem + "_top_ready", sk::circle, {160, 160}, rgb(0xFFFFFF, 0.25f));
  }

  // Monster portraits; 0 is the empty frame.
  b.add(monster_face_sprite(0), sk::circle, {130, 130}, rgb(0x404040, 0.4f));
  for (int f = 1; f < k_monster_face_count; ++f) {
    const std::string_view skin = k_monster_faces[f];
    // The second argument is the colour for a skin without its own. The two lines below replace
    // the look of "king" and "shade" whatever the table says.
    data::skin_look look = data::skin_of(skin, 0x505A70);
    if (skin == "king") look = {0x4A0010, "Chaos"};
    if (skin == "shade") look = {0x404060, "Shade"};
    // A skin without a label shows its raw name, so the portrait can still be told apart.
    const std::string label = look.label.empty() ? std::string(skin) : std::string(look.label);
    b.add(monster_face_sprite(f), sk::circle, {130, 130}, rgb(look.colour), label).label_size = 24.0f;
  }

  // Achievements: one icon per track, the star count per claimed step.
  for (int t = 1; t <= 12; ++t) b.add(achievement_sprite(t), sk::star, {110, 110}, rgb(0xE0C000), std::to_string(t));
  // Six pictures for zero to five stars: 0 is grey and reads "0/5", the others are gold.
  for (int s = 0; s <= 5; ++s)
    b.add(numbered("archive_star_", s), sk::star, {120, 120}, rgb(s == 0 ? 0x808080 : 0xFFD700),
          numbered("", s) + "/5");

  // Dialog portraits and language buttons.
  for (const auto& s : k_speakers) b.add(s.sprite, sk::circle, {160, 160}, rgb(s.colour), s.label).label_size = 34.0f;
  for (const auto& l : k_languages)
    b.add(language_sprite(l.code), sk::rounded_rect, {240, 110}, rgb(l.colour), l.label);

  // The village buildings and their bottom-bar buttons.
  for (const auto& bl : k_buildings) {
    b.add(building_sprite(bl.name), poly::house, {380, 420}, rgb(bl.colour), bl.label).label_size = 56.0f;
    // Look 0 is the same grey for every building; look 1 takes the building's own colour and
    // label.
    b.add(building_button_sprite(bl.name, 0), sk::rounded_rect, {150, 150}, rgb(0x6A6A6A), "LOCK").label_size = 30.0f;
    b.add(building_button_sprite(bl.name, 1), sk::rounded_rect, {150, 150}, rgb(bl.colour), bl.label).label_size =
        28.0f;
  }
  // Only "dark" has a third look; for other names the function returns an empty string at 2.
  b.add(building_button_sprite("dark", 2), sk::rounded_rect, {150, 150}, rgb(0x8A4FD0), "OPEN!").label_size = 30.0f;

  // Backdrops: nine sets of four layers, tiles about 1750 units wide.
  for (int s = 0; s < backdrop_set_count; ++s) {
    const auto& set = k_sets[s];
    b.add(backdrop_sprite(backdrop_layer::ground, s), sk::rect, {1750, 420}, rgb(set.ground));
    b.add(backdrop_sprite(backdrop_layer::front, s), poly::tufts, {1750, 260}, rgb(set.front));
    b.add(backdrop_sprite(backdrop_layer::far_1, s), poly::hills, {1750, 700}, rgb(set.far_1));
    // Only the farthest layer carries the set's name, in a darker tone of its own colour instead
    // of the usual black or white.
    auto& far =
        b.add(backdrop_sprite(backdrop_layer::far_2, s), poly::mountains, {1750, 1100}, rgb(set.far_2), set.name);
    far.label_size = 70.0f;
    far.label_color = shade(rgb(set.far_2), 0.6f);
  }

  // The hit-zone arrow pulses in four frames per side.
  static constexpr struct {
    const char* side;
    sk shape;
    std::uint32_t colour;
  } zones[] = {
      {"left", sk::arrow_left, 0x3A7BD5}, {"right", sk::arrow_right, 0xD55A3A}, {"either", sk::diamond, 0xFFD700}};
  for (const auto& z : zones)
    for (int k = 0; k < 4; ++k) {
      // The four frames are 150, 162, 174 and 186 wide, while the opacity climbs from 0.55 through
      // 0.70 and 0.85 to 1.
      const float grow = 150.0f + 12.0f * static_cast<float>(k);
      b.add(frame_name(std::string("hit_zone_") + z.side, k), z.shape, {grow, grow},
            rgb(z.colour, 0.55f + 0.15f * static_cast<float>(k)));
    }

  // Effect frames: each frame grows and fades.
  for (const auto& f : k_frames)
    for (int k = 0; k < f.count; ++k) {
      // Runs from 0 at the first frame to 1 at the last; a single frame gets 0, which avoids
      // dividing by zero. For "fx_hit" the size goes from 140 to 240 and the opacity from 1 down
      // to 0.35.
      const float t = f.count > 1 ? static_cast<float>(k) / static_cast<float>(f.count - 1) : 0.0f;
      const float grow = 0.7f + 0.5f * t;
      const vec2 size{f.w * grow, f.h * grow};
      const color c = rgb(f.colour, f.alpha * (1.0f - 0.65f * t));
      if (f.outline != poly::none)
        b.add(frame_name(f.prefix, k), f.outline, size, c);
      else
        b.add(frame_name(f.prefix, k), f.shape, size, c);
    }

  // Figures: one look per rig and per skin.
  for (const auto& row : data::rig_rows()) {
    // Adds the picture without a skin, "rig/<name>", before those of its skins.
    add_rig_look(b, rig_sprite(row.name), row, row.colour, row.plate);
    for (auto skin : data::words(row.skins)) {
      // The rig's own colour stands in for a skin that has none.
      const data::skin_look look = data::skin_of(skin, row.colour);
      // The skin's label is shown only if the row asks for named skins and the label exists;
      // otherwise the rig's plate text is used.
      const std::string_view label = row.skins_named && !look.label.empty() ? look.label : row.plate;
      add_rig_look(b, rig_skin_sprite(row.name, skin), row, look.colour, label);
    }
    // A rig without skins still gets the "default" picture, since rig_skin_sprite() returns that
    // name for it.
    if (row.skins.empty()) add_rig_look(b, rig_skin_sprite(row.name, "default"), row, row.colour, row.plate);
  }

  return b.take();
}

const std::vector<sprite_def>& all_sprites() {
  // Built on first use and kept to the end of the process, so references to the definitions stay
  // valid and later callers pay nothing.
  static const std::vector<sprite_def> defs = build_all();
  return defs;
}

// ---------------------------------------------------------------- sprite lists

// The names name_of(0) .. name_of(count - 1), in order.
template <class Fn>
std::vector<std::string> numbered_names(int count, Fn name_of) {
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k) out.push_back(name_of(k));
  return out;
}

std::vector<std::string> series(std::string_view prefix, int count) {
  return numbered_names(count, [prefix](int k) { return frame_name(prefix, k); });
}

// Makes the ordered name lists that components pick from by index. The position is the meaning, so
// an entry moved or inserted shows the wrong picture. std::less<> lets sprite_list() search with a
// string_view without building a string.
std::map<std::string, std::vector<std::string>, std::less<>> build_lists() {
  std::map<std::string, std::vector<std::string>, std::less<>> m;

  // The index is the weapon's number; the three weapon boxes share the same list.
  const std::vector<std::string> weapons = numbered_names(weapon_count, weapon_sprite);
  for (const char* l : {"weapon_box_sprite_script", "weapon_box_now_sprite_script", "weapon_box_fly_sprite_script"})
    m[l] = weapons;
  // The forge's icons are the recipes; weapons 0 and 62 have none and keep their own icon (never listed).
  std::vector<std::string> recipes = weapons;
  // Starts from the weapons' own icons and replaces those with a recipe, so the list keeps its
  // full length and index w still means weapon w.
  for (int w = 0; w < weapon_count; ++w)
    if (!forge_icon_sprite(w).empty()) recipes[static_cast<std::size_t>(w)] = forge_icon_sprite(w);
  m["weapon_box_make_sprite_script"] = recipes;

  const std::vector<std::string> armors = numbered_names(armor_count, armor_sprite);
  m["armor_now_main_sprite_script"] = armors;
  m["info_icon_armor_sprite_script"] = armors;
  m["player_face_sprite_script"] = numbered_names(armor_count, player_face_sprite);

  // The armor reward box: chest armors, then the special items.
  m["armor_box_fly_sprite_script"] = {armor_sprite(8),  armor_sprite(9),     armor_sprite(10),    armor_sprite(11),
                                      armor_sprite(7),  armor_sprite(12),    armor_sprite(13),    armor_sprite(14),
                                      armor_sprite(15), armor_sprite(16),    armor_sprite(17),    armor_sprite(18),
                                      armor_sprite(19), "item_mammon",       "item_lilith",       weapon_sprite(62),
                                      "icon_gold",      artifact_sprite(27), artifact_sprite(28), artifact_sprite(29),
                                      "armor_friend_1", "armor_friend_2",    armor_sprite(20),    pet_sprite(4)};

  // Begins with the empty frame, so the index equals the portrait number.
  m["monster_face_sprite_script"] = numbered_names(k_monster_face_count, monster_face_sprite);

  std::vector<std::string> summons;
  for (char l = 'a'; l <= 'o'; ++l) summons.push_back(summon_sprite(l));
  m["summon_box_fly_sprite_script"] = summons;
  // The list above was stored as a copy first, so there 'a' is at 0. This insertion moves it to 1
  // in the face list, where 0 means no summon.
  summons.insert(summons.begin(), "summon_face_none");
  m["summon_face_sprite_script"] = summons;

  m["info_icon_sprite_script"] = {"info_blacksmith", "info_shop",     "info_archive",
                                  "info_dungeon",    "info_artifact", "info_summon"};
  m["info_icon_pet_sprite_script"] = {pet_sprite(1), pet_sprite(2)};
  for (const char* pet : {"heal", "magic"}) {
    const std::string stem = std::string("pet_") + pet;
    // The index is 1 for ready, plus 2 once upgraded: a ready, upgraded skill shows entry 3.
    m[stem + "_sprite_script"] = {stem + "_cool", stem + "_ready", stem + "_up_cool", stem + "_up_ready"};
    m[stem + "_sprite_script_top"] = {stem + "_top_cool", stem + "_top_ready"};
  }

  m["treasure_chest_sprite_script"] = {"chest_weapon_closed", "chest_weapon_open", "chest_gold_closed",
                                       "chest_gold_open"};
  m["up_icon_sprite_script"] = {"up_icon_stronger", "up_icon_level_lock"};
  m["blacksmith_make_bg_sprite_script"] = {"forge_bg_empty", "forge_bg_selected", "forge_bg_forging",
                                           "forge_bg_finished"};
  // The 6 must match the pictures for 0 to 5 stars made in build_all(); the index is the number of
  // stars.
  m["archive_star_sprite_script"] = series("archive_star", 6);

  for (const auto& bl : k_buildings) {
    std::vector<std::string> looks{building_button_sprite(bl.name, 0), building_button_sprite(bl.name, 1)};
    // The third look goes in for "dark" alone; elsewhere its name would be empty.
    if (std::string_view(bl.name) == "dark") looks.push_back(building_button_sprite(bl.name, 2));
    m[std::string("btn_") + bl.name + "_sprite_script"] = looks;
  }
  m["btn_hp_up_sprite_script"] = {"btn_stat_active", "btn_stat_greyed"};
  m["btn_left_sprite_script"] = {"btn_left", "btn_left_pressed"};
  m["btn_right_sprite_script"] = {"btn_right", "btn_right_pressed"};
  m["btn_english_sprite_script"] = {"btn_lang_off", "btn_lang_on"};
  m["option_btn_music_sound_sprite_script"] = {"btn_option_off", "btn_option_on"};
  m["option_btn_google_cloud_sprite_script"] = {"btn_option_off", "btn_option_on"};

  // The first strip's slots list the right arrow first, the second strip's the left arrow.
  const std::vector<std::string> arrows{"arrow_left", "arrow_right", "arrow_either"};
  const std::vector<std::string> arrows_first{"arrow_right", "arrow_left", "arrow_either"};
  for (const char* l : {"command_1_1_sprite_script", "command_1_sprite_script"}) m[l] = arrows_first;
  for (const char* l : {"command_2_1_sprite_script", "command_2_sprite_script", "command_now_tutorial_sprite_script"})
    m[l] = arrows;
  // One flat list of twelve: left at 0..3, right at 4..7, either at 8..11. Frame k of side s is at
  // 4 * s + k, so the 4 must match the loop in build_all().
  std::vector<std::string> zone;
  for (const char* side : {"left", "right", "either"})
    for (auto& n : series(std::string("hit_zone_") + side, 4)) zone.push_back(n);
  m["command_now_sprite_script_1"] = zone;
  // The lit arrows follow the plain ones in the same order, so adding 3 lights an arrow.
  m["command_attack_sprite_script"] = {"counter_left",     "counter_right",     "counter_either",
                                       "counter_left_lit", "counter_right_lit", "counter_either_lit"};

  static constexpr struct {
    const char* list;
    const char* frames;
  } effect_lists[] = {
      {"command_attack_effect_sprite_script", "fx_command_attack"},
      {"command_effect_sprite_script", "fx_command"},
      {"hit_effect_sprite_script", "fx_hit"},
      {"weapon_use_sprite_script", "fx_weapon_use"},
      {"armor_use_sprite_script", "fx_armor_use"},
      {"summon_use_sprite_script", "fx_summon_use"},
      {"weapon_make_sprite_script", "fx_weapon_make"},
      {"archive_get_effect_sprite_script", "fx_archive_get"},
      {"sword_effect_1_sprite_script", "fx_slash_1"},
      {"sword_effect_2_sprite_script", "fx_slash_2"},
      {"sword_effect_3_sprite_script", "fx_slash_3"},
      {"sword_effect_4_sprite_script", "fx_slash_4"},
      {"level_up_sprite_script", "fx_level_up"},
      {"fever_effect_sprite_script", "fx_fever"},
      {"lightning_effect_sprite_script", "fx_lightning"},
      {"pet_3_effect_sprite_script", "fx_breath"},
      {"heal_effect_sprite_script", "fx_heal"},
      {"red_sprite_script", "fx_red"},
      {"bomb_effect_sprite_script", "fx_bomb"},
  };
  // Joins the two tables by prefix, so the frame count is written only in k_frames. An entry whose
  // prefix is not found there makes no list, and sprite_list() then returns an empty one.
  for (const auto& e : effect_lists)
    for (const auto& f : k_frames)
      if (std::string_view(f.prefix) == e.frames) m[e.list] = series(f.prefix, f.count);

  static constexpr struct {
    const char* list;
    backdrop_layer layer;
  } backdrop_lists[] = {{"ground_1_sprite_script", backdrop_layer::ground},
                        {"bg_front_1_sprite_script", backdrop_layer::front},
                        {"bg_1_1_sprite_script", backdrop_layer::far_1},
                        {"bg_2_1_sprite_script", backdrop_layer::far_2}};
  // The index is the backdrop set's number, the same in all four layers.
  for (const auto& bl : backdrop_lists)
    m[bl.list] = numbered_names(backdrop_set_count, [&bl](int s) { return backdrop_sprite(bl.layer, s); });
  return m;
}

const std::map<std::string, std::vector<std::string>, std::less<>>& lists() {
  static const auto m = build_lists();
  return m;
}

}  // namespace

// ---------------------------------------------------------------- public

void register_sprites(eng::sprite_catalog& catalog) {
  for (const auto& d : all_sprites()) catalog.add(d);
}

const std::vector<std::string>& sprite_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& d : all_sprites()) out.push_back(d.name);
    // Sorted by name, unlike the catalogue, which receives the sprites in build order.
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

// Weapons 0..61 take odd numbers: 0 gives "weapon_7", 61 gives 7 + 122 = "weapon_129". From 62 on
// the table decides: 62 gives "weapon_204". The table must have an entry for each weapon up to
// weapon_count. Outside the range the name is empty.
std::string weapon_sprite(int weapon) {
  if (weapon < 0 || weapon >= weapon_count) return {};
  if (weapon < 62) return numbered("weapon_", 7 + 2 * weapon);
  return numbered("weapon_", k_weapon_tail[weapon - 62]);
}

// Recipes take the even numbers between the weapons' odd ones: 1 gives "weapon_8", 61 gives
// "weapon_128". The late ones come from their own table, offset by 63: 63 gives "weapon_231".
// Weapons 0 and 62 have no recipe and return an empty name.
std::string forge_icon_sprite(int weapon) {
  if (weapon < 1 || weapon >= weapon_count || weapon == 62) return {};
  if (weapon < 62) return numbered("weapon_", 6 + 2 * weapon);
  return numbered("weapon_", k_forge_tail[weapon - 63]);
}

std::string weapon_attachment(int weapon) {
  if (weapon < 0 || weapon >= weapon_count) return {};
  // Weapons 63 and 65 hold each other's pictures.
  int shown = weapon;
  // Both tests look at weapon, not shown, so the second cannot undo the first.
  if (weapon == 63) shown = 65;
  if (weapon == 65) shown = 63;
  char buf[16];
  // Pads to three digits: weapon 5 gives "weapon/005". That is ten characters and the closing
  // zero, which fit the 16 bytes.
  std::snprintf(buf, sizeof buf, "weapon/%03d", shown);
  return buf;
}

std::string armor_sprite(int armor) {
  if (armor < 0 || armor >= armor_count) return {};
  return numbered("armor_", armor);
}

std::string armor_skin(int armor) {
  if (armor < 0 || armor >= armor_count) return {};
  return std::string(data::armor_rows()[static_cast<std::size_t>(armor)].skin);
}

// Returns -1 for an unknown armor, which player_face_sprite() in turn answers with an empty name.
int armor_face(int armor) {
  if (armor < 0 || armor >= armor_count) return -1;
  return data::armor_rows()[static_cast<std::size_t>(armor)].face;
}

// There are as many faces as armors, so armor_count is the limit here too.
std::string player_face_sprite(int face) {
  if (face < 0 || face >= armor_count) return {};
  return numbered("player_face_", face);
}

// The gap at 25 and 26 is part of the numbering; build_all() relies on the empty name to skip it.
std::string artifact_sprite(int number) {
  if (number < 1 || number > 33 || number == 25 || number == 26) return {};
  return numbered("artifact_", number);
}

std::string summon_sprite(char letter) {
  if (letter < 'a' || letter > 'o') return {};
  return std::string("summon_") + letter;
}

std::string relic_sprite(char letter) {
  if (letter < 'a' || letter > 'o') return {};
  return std::string("relic_") + letter;
}

std::string shop_item_sprite(int number) {
  if (number < 1 || number > 8) return {};
  return numbered("shop_item_", number);
}

// Pets count from 1, so 0 gives an empty name.
std::string pet_sprite(int pet) {
  if (pet < 1 || pet > 4) return {};
  return numbered("pet_", pet);
}

std::string monster_face_sprite(int face) {
  if (face < 0 || face >= k_monster_face_count) return {};
  return numbered("monster_face_", face);
}

// The tracks' pictures are named "archive_icon_", not after the function; keep the prefix when
// searching for them.
std::string achievement_sprite(int track) {
  if (track < 1 || track > 12) return {};
  return numbered("archive_icon_", track);
}

std::string language_sprite(std::string_view code) {
  for (const auto& l : k_languages)
    if (code == l.code) return std::string("lang_") + l.code;
  return {};
}

// Returns the sprite column, not the key, and an empty name for an unknown speaker.
std::string portrait_sprite(std::string_view key) {
  for (const auto& s : k_speakers)
    if (key == s.key) return s.sprite;
  return {};
}

// The layer picks the prefix and the set the number: far_1 with 3 gives "bg_far_1_3". A set out of
// range gives an empty name.
std::string backdrop_sprite(backdrop_layer layer, int set) {
  if (set < 0 || set >= backdrop_set_count) return {};
  switch (layer) {
    case backdrop_layer::ground:
      return numbered("bg_ground_", set);
    case backdrop_layer::front:
      return numbered("bg_front_", set);
    case backdrop_layer::far_1:
      return numbered("bg_far_1_", set);
    case backdrop_layer::far_2:
      return numbered("bg_far_2_", set);
  }
  return {};
}

// Keeps the table's order and is not sorted, unlike sprite_names().
const std::vector<std::string>& building_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& b : k_buildings) out.emplace_back(b.name);
    return out;
  }();
  return names;
}

namespace {
bool is_building(std::string_view b) {
  for (const auto& bl : k_buildings)
    if (b == bl.name) return true;
  return false;
}
}  // namespace

std::string building_sprite(std::string_view b) {
  if (!is_building(b)) return {};
  return "building_" + std::string(b);
}

std::string building_button_sprite(std::string_view b, int look) {
  if (!is_building(b)) return {};
  // Sets how many suffixes below may be used: "dark" reaches "_present", any other building stops
  // at "_open".
  const int looks = b == "dark" ? 3 : 2;
  if (look < 0 || look >= looks) return {};
  static constexpr const char* suffix[] = {"_locked", "_open", "_present"};
  return "btn_" + std::string(b) + suffix[look];
}

std::string rig_sprite(std::string_view rig) {
  for (const auto& row : data::rig_rows())
    if (row.name == rig) return "rig/" + std::string(rig);
  return {};
}

// Returns a name only for a rig and skin in the table. The "rig/<rig>/<skin>" form must match the
// prefix that figure_setup_extent() builds by itself.
std::string rig_skin_sprite(std::string_view rig, std::string_view skin) {
  for (const auto& row : data::rig_rows()) {
    if (row.name != rig) continue;
    const auto skins = data::words(row.skins);
    // A rig without skins knows only "default"; one with skins knows only those listed, so
    // "default" must be among them to be found.
    const bool known = skins.empty() ? skin == "default" : std::find(skins.begin(), skins.end(), skin) != skins.end();
    if (!known) return {};
    return "rig/" + std::string(rig) + "/" + std::string(skin);
  }
  return {};
}

const std::vector<std::string>& sprite_list(std::string_view list) {
  // An unknown list yields this shared empty one, so callers always get a valid reference.
  static const std::vector<std::string> none;
  const auto& m = lists();
  auto it = m.find(list);
  return it == m.end() ? none : it->second;
}

const std::vector<std::string>& sprite_list_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // A map walks its keys in order, so these names come out sorted without a sort.
    for (const auto& [k, v] : lists()) out.push_back(k);
    return out;
  }();
  return names;
}

}  // namespace qm::content
