// The game's procedural content: every picture, rig and sound the game names, drawn from code so the
// game is complete without asset files. Real art can replace any entry later under the same name.
//
// register_content() (game/scenes/scenes.hpp) fills the engine's three libraries from here. The
// helpers below are the one place that knows how a numbered family is spelled, so scene builders and
// components ask them instead of formatting names themselves.
//
// Conventions the renderer can rely on:
//   - A rig's figure is drawn with the sprite rig_sprite(rig) (body, colour, name plate); while a skin
//     is set, rig_skin_sprite(rig, skin) instead. Rig sprites are in rig units (a person is about
//     1.6 units tall at scale 1; the scene's object scale, such as 175, gives the size on screen).
//   - A slot attachment is drawn with the sprite of the attachment's own name ("weapon/036").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class sprite_catalog;
class rig_library;
class clip_library;
class skeleton_animation;
struct figure_extent;
}  // namespace eng

namespace qm::content {

// ---- registration into a given library (register_content() uses the engine's shared ones) ----
void register_sprites(eng::sprite_catalog& catalog);
void register_rigs(eng::rig_library& library);
// Effects and music. The effects are synthesised on a worker thread that the library starts (start_pending(), or
// the first wait for one of them) and arrive in it as they are made (clip_library::wait_pending() waits for
// them); the music themes are songs for the synthesizer. Every later call shares the same samples and songs.
void register_clips(eng::clip_library& library);

// The pictures a scene shows on its first frame (the title's), so the app can decode their pages while its
// window opens; empty for other scenes.
const std::vector<std::string>& first_pictures(std::string_view scene);

// ---- everything registered, sorted by name ----
const std::vector<std::string>& sprite_names();
const std::vector<std::string>& rig_names();
const std::vector<std::string>& clip_names();   // the sound effects
const std::vector<std::string>& music_names();  // the six looping themes

// ---- the sound player's levels ----
// The gain (linear) at which the sound player plays every clip of one of its operations, named as it names
// them ("sword_play", and for a roll the variant: "kill_play.2", "coin_drop_play.1"): each operation, all its
// clips together and in stereo, is as loud as the others of its kind. 1 for a name without a level.
float sound_event_gain(std::string_view event);

// Elisha's mask: the slot of her rig that her animations key (worn in the masked rival's, off in her own).
inline constexpr std::string_view rival_mask_slot = "visor";

// ---- sprite naming helpers; an argument outside the family gives "" (draws nothing) ----
inline constexpr int weapon_count = 72;
inline constexpr int armor_count = 21;

std::string weapon_sprite(int weapon);               // 0..71: the weapon icon, "weapon_7" .. "weapon_244"
std::string weapon_attachment(int weapon);           // 0..71: the hero's "weapon" slot, "weapon/000" .. "weapon/071"
std::string forge_icon_sprite(int weapon);           // 1..71 but 62: the recipe (the weapon broken), "weapon_8" ..
std::string armor_sprite(int armor);                 // 0..20: the armor icon "armor_<n>"
std::string armor_skin(int armor);                   // 0..20: the hero's skin for that armor ("mdefault", "guard", ...)
int armor_face(int armor);                           // 0..20: the face picture index of that armor; -1 outside
std::string player_face_sprite(int face);            // 0..20: the hero's face picture "player_face_<n>"
std::string artifact_sprite(int number);             // 1..24 and 27..33: "artifact_<n>"
std::string summon_sprite(char letter);              // 'a'..'o': "summon_<letter>"
std::string relic_sprite(char letter);               // 'a'..'o': the dark merchant's relic "relic_<letter>"
std::string shop_item_sprite(int number);            // 1..8: the gem shop's artifact "shop_item_<n>"
std::string pet_sprite(int pet);                     // 1..4: heal pet, magic pet, dragon, fourth pet "pet_<n>"
std::string monster_face_sprite(int face);           // 0..62: the HUD portrait, 0 = empty
std::string achievement_sprite(int track);           // 1..12: "archive_icon_<n>"
std::string language_sprite(std::string_view code);  // a language code ("ENGLISH"): its button face
std::string portrait_sprite(std::string_view speaker);  // a dialog speaker key ("robin"): a portrait

enum class backdrop_layer { ground, front, far_1, far_2 };
inline constexpr int backdrop_set_count = 9;
std::string backdrop_sprite(backdrop_layer layer, int set);  // set 0..8

// The nine village buildings as the hub names them: "weapon", "blacksmith", "cloth", "artifact",
// "dungeon", "shop", "archive", "summon", "dark".
const std::vector<std::string>& building_names();
std::string building_sprite(std::string_view building);  // the house in the village backdrop
// The building's bottom-bar button: look 0 locked, 1 open; the dark merchant also has 2 (merchant present).
std::string building_button_sprite(std::string_view building, int look);

// Whether a rig plays an animation of that name (the common set or its own).
bool rig_has_animation(std::string_view rig, std::string_view animation);

// Where a figure stands in its setup pose with the skin it wears, in rig units from its feet (facing right):
// its box and its head's (see eng::setup_extent). False when the atlases have no picture of it.
bool figure_setup_extent(const eng::skeleton_animation& figure, eng::figure_extent& out);
// How far above its feet it reaches in its setup pose, in rig units; 0 without its pictures.
float figure_setup_top(const eng::skeleton_animation& figure);

std::string rig_sprite(std::string_view rig);
std::string rig_skin_sprite(std::string_view rig, std::string_view skin);

// ---- sprite lists, by the name of the field that holds them ("monster_face_sprite_script") ----
// The entries in index order as the game reads them; an unknown list gives an empty list. The building
// buttons' lists are "btn_<building>_sprite_script" ("btn_blacksmith_sprite_script", "btn_dark_sprite_script").
const std::vector<std::string>& sprite_list(std::string_view list);
const std::vector<std::string>& sprite_list_names();

// ---- rig names ----
namespace rig {
inline constexpr std::string_view hero = "hero";
inline constexpr std::string_view robin = "robin";    // companion 1
inline constexpr std::string_view elisha = "elisha";  // companion 2, the masked rival before she joins
inline constexpr std::string_view duncan = "duncan";  // companion 3
inline constexpr std::string_view aron = "aron";      // companion 4
inline constexpr std::string_view kundu = "kundu";    // companion 5
inline constexpr std::string_view pet_heal = "pet_pudy";
inline constexpr std::string_view pet_magic = "pet_nero";
inline constexpr std::string_view pet_dragon = "pet_dragon";
inline constexpr std::string_view pet_fourth = "pet_sin";
// Battle monsters (families of the monster roster).
inline constexpr std::string_view monster_slime = "monster_slime";
inline constexpr std::string_view monster_goblin = "monster_goblin";
inline constexpr std::string_view boss_1 = "boss_goblin_orc";
inline constexpr std::string_view boss_2 = "boss_stone";
inline constexpr std::string_view boss_3 = "boss_orge";
inline constexpr std::string_view boss_4 = "boss_wolf";
inline constexpr std::string_view boss_king = "boss_king";
inline constexpr std::string_view boss_devil = "boss_devil";
// Summoned creatures.
inline constexpr std::string_view summon_wolf = "summon_wolf";
inline constexpr std::string_view summon_golem = "summon_golem";
inline constexpr std::string_view summon_orger = "summon_orger";
inline constexpr std::string_view summon_ares = "summon_ares";
// Village residents and story figures.
inline constexpr std::string_view blacksmith = "npc_blacksmith";  // skins: Hans, Rion
inline constexpr std::string_view cloth_seller = "npc_cloth";
inline constexpr std::string_view shopkeeper = "npc_shop";
inline constexpr std::string_view soldier = "npc_soldier";
inline constexpr std::string_view villager = "npc_people";  // skins extra_1 .. extra_5
inline constexpr std::string_view artifact_seller = "npc_treasure";
inline constexpr std::string_view dark_merchant = "npc_dark_merchant";
inline constexpr std::string_view orc = "npc_orc";
inline constexpr std::string_view ent = "npc_ent";
inline constexpr std::string_view wolf = "npc_wolf";        // Aron's wolf
inline constexpr std::string_view chaos = "npc_chaos";      // the demon king in story scenes
inline constexpr std::string_view chaos_2 = "npc_chaos_2";  // the second king figure
inline constexpr std::string_view lilith = "npc_lilith";
inline constexpr std::string_view mammon = "npc_mammon";
inline constexpr std::string_view ares = "npc_ares";
inline constexpr std::string_view ares_human = "npc_ares_human";
inline constexpr std::string_view fire_boss = "npc_fire_boss";
// Banners played as skeletal animations.
inline constexpr std::string_view level_up_banner = "banner_level_up";
inline constexpr std::string_view boss_banner = "banner_boss";
}  // namespace rig

// ---- music themes ----
namespace music {
inline constexpr std::string_view village = "music_village";
inline constexpr std::string_view battle = "music_battle";
inline constexpr std::string_view boss = "music_boss";
inline constexpr std::string_view story_boss = "music_story_boss";
inline constexpr std::string_view dungeon = "music_dungeon";
inline constexpr std::string_view sad = "music_sad";
}  // namespace music

}  // namespace qm::content
