/*
 * Holds the fixed tables that describe the rigs, their skins, the hero's armors and the slot keys,
 * with small functions that read them. The rig, armor and key tables go out as read-only spans,
 * while the skin table stays private and is searched by skin_of(). A rig row packs its animations
 * and skins into blank-separated text, which words() cuts apart. An animation listed without a
 * length gets one from default_duration(), and a skin without a row of its own gets the rig's
 * colour from skin_of(). Nothing here changes at run time, so the calls need no order.
 */
#include "game/content/content_data.hpp"

namespace qm::content::data {

namespace {

constexpr std::string_view villain_animations = "attack_1 attack_2 attack_3 groggy dmg";

// Rows are filled by position, so the values must follow the field order of rig_row. A row that
// faces left has to spell out the empty looks_like before it, as "npc_ent" does. Where a list runs
// over several literals, the compiler joins them with nothing between, so each piece but the last
// ends in a blank; without it "reddragon " and "parrot" would become one skin, "reddragonparrot".
constexpr rig_row k_rigs[] = {
    // The party.
    {"hero", "Hero", body::person, 0x3A7BD5,
     "attack_1 attack_2:0.7 attack_3 attack_4:0.6 swing:0.6 cheer:1.2 jump:0.6 revival:1.5",
     "mdefault guard soldier viking suit duncan leather devil berserk assassin deathknight rabbit magician reddragon "
     "parrot engineer royal valkyrie paladin gladiator golden",
     "weapon=weapon/000", false},
    {"robin", "Robin", body::person, 0x2E8B57, "m_idle m_run m_attack m_b_walk", "default man_new", "", false},
    // Elisha: her mask is the "visor" slot, worn in the masked rival's animations and off in her own (keys below),
    // in either skin.
    {"elisha", "Rival", body::person, 0x8A2BE2, "g_idle g_run g_attack g_b_walk bad_idle bad_run bad_attack_1 bad_dmg",
     "default girl_new", "visor", true},
    {"duncan", "Duncan", body::person, 0xB8860B,
     "duncan_idle duncan_run duncan_attack duncan_dmg duncan_die duncan_b_walk", "", "", false},
    {"aron", "Aron", body::person, 0x708090, "aron_idle aron_run aron_attack aron_s_attack aron_b_walk", "", "", false},
    {"kundu", "Kundu", body::person, 0x556B2F,
     "orc_idle orc_run orc_attack_1 orc_attack_2:0.7 orc_dmg orc_die orc_b_walk", "", "", false},
    {"pet_pudy", "Pudy", body::small, 0xFF9EC4, "", "default heal_lv", "", false},
    {"pet_nero", "Nero", body::small, 0x4B4BC8, "", "default cat_lv", "", false},
    {"pet_dragon", "Dragon", body::flyer, 0xD03030, "", "", "", false},
    {"pet_sin", "Sin", body::flyer, 0x301040, "", "", "", false},
    // Battle monsters.
    {"monster_slime", "Slime", body::small, 0x5CC65C, "atk dmg",
     "slime bird cactus mushroom bee snake mandragora snail pig frog bat entbaby mimic spider turtlebady scolrpion "
     "hell_pig",
     "", true},
    {"monster_goblin", "Goblin", body::person, 0x6B8E23, "orc_s_attack g_t_attck g_w_s_attack dmg",
     "orc_soldier soldier sorcerer thief worker frog frog_g frog_s skeleton s_sword sspear hell_goblin hell_goblin_1 "
     "hell_goblin_2",
     "", true},
    {"boss_goblin_orc", "Chief", body::giant, 0x4F7A28,
     "g_boss_idle g_boss_attack_1 g_boss_attack_2:0.8 g_boss_dmg g_boss_die orc_boss_idle orc_boss_attack_1 "
     "orc_boss_attack_2:0.8 orc_boss_dmg orc_boss_die",
     "goblin_boss orc_boss_1 orc_warrior", "", true},
    {"boss_stone", "Golem", body::giant, 0x808080, "attack_1 attack_2:0.8",
     "golem crystal fire desert stone sking hell_troll hell_eye hell_golem hell_oger hell_snake", "", true},
    {"boss_orge", "Ogre", body::giant, 0x6E8B3D, "attack_1 attack_2:0.8 dmg",
     "oger ogerking crocodile gladiator minotaurus", "", true},
    {"boss_wolf", "Wolf", body::beast, 0x8B5A2B, "attack_1 attack_2:0.8 attack_3:0.8 dmg",
     "wolf lizardman ent whitewolf turtleman crab", "", true},
    {"boss_king", "Chaos", body::giant, 0x4A0010, villain_animations, "", "", false},
    {"boss_devil", "Devil", body::giant, 0x5A0A5A, villain_animations, "mammon lilith ares sin", "", true},
    // Summoned creatures: the wolves, golems and ogres are the bosses' creatures called to the hero's side, with
    // the bosses' default skin first, so a skin drawn over it shows the same parts as in the boss's fight.
    {"summon_wolf", "Summon", body::beast, 0x8B5A2B, "attack_2:0.7", "wolf ent whitewolf lizardman turtleman crab", "",
     true, "boss_wolf"},
    {"summon_golem", "Summon", body::giant, 0x808080, "attack_2:0.7", "golem crystal fire desert stone sking", "",
     true, "boss_stone"},
    {"summon_orger", "Summon", body::giant, 0x6E8B3D, "attack_2:0.7", "oger ogerking", "", true, "boss_orge"},
    {"summon_ares", "Ares", body::person, 0x8B0000, "attack_2:0.7", "ares", "", false},
    // Village residents and story figures.
    {"npc_blacksmith", "Blacksmith", body::person, 0x8B4513, "blacksmith_work:1.0", "blacksmith_1 blacksmith_2", "",
     true},
    {"npc_cloth", "Tailor", body::person, 0xC71585, "", "", "", false},
    {"npc_shop", "Shopkeeper", body::person, 0xDAA520, "", "", "", false},
    {"npc_soldier", "Soldier", body::person, 0x4682B4, "", "", "", false},
    {"npc_people", "Villager", body::person, 0xA0522D, "", "extra_1 extra_2 extra_3 extra_4 extra_5", "", false},
    {"npc_treasure", "Collector", body::person, 0x20B2AA, "", "", "", false},
    {"npc_dark_merchant", "Merchant", body::person, 0x3B2A5A, "", "", "", false},
    {"npc_orc", "Orc", body::person, 0x4E6B2A, "orc_idle orc_run orc_attack_1 orc_dmg", "", "", false},
    {"npc_ent", "Ent", body::tree, 0x3C6E28, "", "", "", false, "", facing::left},
    {"npc_wolf", "Wolf", body::beast, 0x5A4A6A, "attack_1 attack_2:0.8 dmg", "", "", false, "", facing::left},
    {"npc_chaos", "Chaos", body::giant, 0x4A0010, villain_animations, "", "", false, "", facing::left},
    {"npc_chaos_2", "Chaos", body::giant, 0x600018, villain_animations, "", "", false, "", facing::left},
    {"npc_lilith", "Lilith", body::giant, 0xB0306A, villain_animations, "", "", false, "", facing::left},
    {"npc_mammon", "Mammon", body::giant, 0xC8A000, villain_animations, "", "", false, "", facing::left},
    {"npc_ares", "Ares", body::giant, 0x8B0000, villain_animations, "", "", false, "", facing::left},
    {"npc_ares_human", "Ares", body::person, 0x7A2020, "", "", "", false},
    {"npc_fire_boss", "Fire demon", body::giant, 0xFF4500, villain_animations, "", "", false, "", facing::left},
    // Banners.
    {"banner_level_up", "LEVEL UP", body::banner, 0xFFD700, "levelup:1.6", "", "", false},
    {"banner_boss", "BOSS", body::banner, 0xB22222, "boss:1.6", "", "", false},
};

// Slots that a family of animations keys while it plays: the masked rival's "bad_" animations show her visor,
// her own "g_" ones show her face.
constexpr key_row k_keys[] = {
    {"elisha", "bad_", "visor", "visor"},
    {"elisha", "g_", "visor", ""},
};

// Pairs a skin name with its look; the name alone is the key, with no rig beside it.
struct skin_entry {
  std::string_view skin;
  skin_look look;
};

// One look per name for all rigs: "frog" is worn by both monster_slime and monster_goblin and is
// 0x32CD32 on each. A second row of the same name would never be reached, because the search stops
// at the first match. An empty label still sets the colour but leaves the plate to the rig, as
// with "heal_lv".
constexpr skin_entry k_skins[] = {
    // Wave monsters.
    {"slime", {0x5CC65C, "Slime"}},
    {"bird", {0x87CEEB, "Bird"}},
    {"cactus", {0x2E8B57, "Cactus"}},
    {"mushroom", {0xCD5C5C, "Mushroom"}},
    {"bee", {0xFFD700, "Bee"}},
    {"snake", {0x6B8E23, "Snake"}},
    {"mandragora", {0x9ACD32, "Mandragora"}},
    {"snail", {0xDEB887, "Snail"}},
    {"pig", {0xFFB6C1, "Pig"}},
    {"frog", {0x32CD32, "Frog"}},
    {"bat", {0x483D8B, "Bat"}},
    {"entbaby", {0x8FBC8F, "Sapling"}},
    {"mimic", {0x8B4513, "Mimic"}},
    {"spider", {0x3A3A3A, "Spider"}},
    {"turtlebady", {0x66CDAA, "Turtle"}},
    {"scolrpion", {0xB22222, "Scorpion"}},
    {"hell_pig", {0x8B0000, "Hell pig"}},
    {"orc_soldier", {0x556B2F, "Orc"}},
    {"soldier", {0x4682B4, "Soldier"}},
    {"sorcerer", {0x6A5ACD, "Sorcerer"}},
    {"thief", {0x696969, "Thief"}},
    {"worker", {0xCD853F, "Worker"}},
    {"frog_g", {0x228B22, "Frog knight"}},
    {"frog_s", {0x20B2AA, "Frog mage"}},
    {"skeleton", {0xE8E8D0, "Skeleton"}},
    {"s_sword", {0xD3D3C0, "Bone sword"}},
    {"sspear", {0xC0C0A8, "Bone spear"}},
    {"hell_goblin", {0xA52A2A, "Hell goblin"}},
    {"hell_goblin_1", {0x8B1A1A, "Hell raider"}},
    {"hell_goblin_2", {0x701010, "Hell shaman"}},
    // Bosses.
    {"goblin_boss", {0x4F7A28, "Goblin boss"}},
    {"orc_boss_1", {0x3E5F1E, "Orc boss"}},
    {"orc_warrior", {0x2F4F2F, "Orc warrior"}},
    {"golem", {0x8B8378, "Golem"}},
    {"crystal", {0x7FDBFF, "Ice golem"}},
    {"fire", {0xFF4500, "Fire golem"}},
    {"desert", {0xD2B48C, "Sandman"}},
    {"stone", {0x808080, "Iron golem"}},
    {"sking", {0xB0B0A0, "Bone king"}},
    {"hell_troll", {0x7B1E1E, "Hell troll"}},
    {"hell_eye", {0x9B30FF, "Hell eye"}},
    {"hell_golem", {0x5A1010, "Hell golem"}},
    {"hell_oger", {0x8B2500, "Hell ogre"}},
    {"hell_snake", {0x6B0F0F, "Hell snake"}},
    {"oger", {0x6E8B3D, "Ogre"}},
    {"ogerking", {0x4B6B2F, "Ogre king"}},
    {"crocodile", {0x2E6B4F, "Crocodile"}},
    {"gladiator", {0xB8860B, "Gladiator"}},
    {"minotaurus", {0x8B4513, "Minotaur"}},
    {"wolf", {0x8B5A2B, "Wolf"}},
    {"lizardman", {0x3CB371, "Lizardman"}},
    {"ent", {0x3C6E28, "Ent"}},
    {"whitewolf", {0xE8E8F0, "White wolf"}},
    {"turtleman", {0x20B2AA, "Turtleman"}},
    {"crab", {0xFF6347, "Crab"}},
    {"mammon", {0xC8A000, "Mammon"}},
    {"lilith", {0xB0306A, "Lilith"}},
    {"ares", {0x8B0000, "Ares"}},
    {"sin", {0x301040, "Sin"}},
    // Residents, companions and pets.
    {"blacksmith_1", {0x8B4513, "Hans"}},
    {"blacksmith_2", {0xB0703A, "Rion"}},
    {"extra_1", {0xA0522D, ""}},
    {"extra_2", {0x6B8E23, ""}},
    {"extra_3", {0x4682B4, ""}},
    {"extra_4", {0xBC8F8F, ""}},
    {"extra_5", {0x9370DB, ""}},
    {"heal_lv", {0xFF69B4, ""}},
    {"cat_lv", {0x7B68EE, ""}},
    {"man_new", {0x1E8B4E, ""}},
    {"girl_new", {0x9932CC, "Elisha"}},
    // The hero's armors (gladiator and soldier are listed above).
    {"mdefault", {0x3A7BD5, ""}},
    {"guard", {0xA9A9A9, ""}},
    {"viking", {0x8B6914, ""}},
    {"suit", {0x2A2A2A, ""}},
    {"duncan", {0xB8860B, ""}},
    {"leather", {0x8B5A2B, ""}},
    {"devil", {0x4B0000, ""}},
    {"berserk", {0x8B0000, ""}},
    {"assassin", {0x2F2F4F, ""}},
    {"deathknight", {0x1A1A2E, ""}},
    {"rabbit", {0xFFC0CB, ""}},
    {"magician", {0x6A0DAD, ""}},
    {"reddragon", {0xC41E3A, ""}},
    {"parrot", {0x1E90FF, ""}},
    {"engineer", {0xCD853F, ""}},
    {"royal", {0x4169E1, ""}},
    {"valkyrie", {0xE6E6FA, ""}},
    {"paladin", {0xF5F5DC, ""}},
    {"golden", {0xFFD700, ""}},
};

// The position of a row is its armor number, so rows must not be reordered or inserted in the
// middle; the order also matches the hero's skin list in k_rigs. The face is a separate index:
// armor 3 ("viking") has face 10, while face 3 belongs to armor 5 ("duncan"). Each colour repeats
// the one k_skins gives that skin, so the two change together. The 21 rows must also agree with
// armor_count in content.hpp.
constexpr armor_row k_armors[] = {
    {"mdefault", 0, 0x3A7BD5, "Street"},
    {"guard", 1, 0xA9A9A9, "Steel"},
    {"soldier", 2, 0x4682B4, "Legion"},
    {"viking", 10, 0x8B6914, "Viking"},
    {"suit", 5, 0x2A2A2A, "Suit"},
    {"duncan", 3, 0xB8860B, "Guardian"},
    {"leather", 4, 0x8B5A2B, "Wolf"},
    {"devil", 19, 0x4B0000, "Demon"},
    {"berserk", 6, 0x8B0000, "Berserk"},
    {"assassin", 7, 0x2F2F4F, "Assassin"},
    {"deathknight", 8, 0x1A1A2E, "D.Knight"},
    {"rabbit", 9, 0xFFC0CB, "Rabbit"},
    {"magician", 11, 0x6A0DAD, "Wizard"},
    {"reddragon", 18, 0xC41E3A, "Dragon"},
    {"parrot", 12, 0x1E90FF, "Pirate"},
    {"engineer", 13, 0xCD853F, "Tech"},
    {"royal", 14, 0x4169E1, "Royal"},
    {"valkyrie", 15, 0xE6E6FA, "Valkyrie"},
    {"paladin", 16, 0xF5F5DC, "Paladin"},
    {"gladiator", 17, 0xB8860B, "Gladiator"},
    {"golden", 20, 0xFFD700, "Transc."},
};

bool ends_with(std::string_view s, std::string_view tail) {
  // The size test has to come first. For "run" and "_run" the subtraction 3 - 4 would wrap to a
  // huge unsigned position, and substr() throws when the position lies past the end.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// The span looks into a constant array whose texts are literals, so callers may keep it, and views
// taken from it, for the whole run.
std::span<const rig_row> rig_rows() { return k_rigs; }
std::span<const armor_row> armor_rows() { return k_armors; }
// The families are prefixes: "bad_attack_1" falls under "bad_" and "g_attack" under "g_", while
// the common names such as "idle" match neither row.
std::span<const key_row> key_rows() { return k_keys; }

// Goes from the most exact test to the loosest and returns at the first hit. The name must come
// without its ":seconds" part, since nothing here cuts it off: "m_idle" gives 1.2, but "m_idle:2"
// would miss the "_idle" test and end at 0.8.
float default_duration(std::string_view a) {
  struct fixed {
    std::string_view name;
    float seconds;
  };
  // Whole names, needed because the endings tested below start with an underscore: plain "idle"
  // does not end in "_idle".
  static constexpr fixed k_fixed[] = {
      {"idle", 1.2f}, {"run", 0.6f}, {"walk", 0.9f},   {"die", 1.0f},    {"damage", 0.4f},
      {"dmg", 0.4f},  {"atk", 0.5f}, {"attack", 0.5f}, {"groggy", 1.2f},
  };
  for (const auto& f : k_fixed)
    if (a == f.name) return f.seconds;
  // Prefixed names such as "duncan_run" or "orc_boss_die" get the same lengths as the plain names
  // in k_fixed, so a changed length has to be changed in both places.
  if (ends_with(a, "_idle")) return 1.2f;
  if (ends_with(a, "_run")) return 0.6f;
  if (ends_with(a, "_walk")) return 0.9f;
  if (ends_with(a, "_die")) return 1.0f;
  if (ends_with(a, "_dmg")) return 0.4f;
  // Searches for "att" anywhere in the name, which covers numbered names like "bad_attack_1" and
  // also the spelling "g_t_attck", which a search for "attack" would miss. It comes after the
  // endings, so a name that has both takes the length of its ending.
  if (a.find("att") != std::string_view::npos) return 0.5f;
  // Catches names of no known family, such as "cheer" or "levelup"; the rig table gives those
  // their own lengths.
  return 0.8f;
}

// A linear search by exact name. For the rival, "girl_new" gives 0x9932CC and the label "Elisha",
// while "default" has no row and gives the passed 0x8A2BE2 with an empty label, which stands for
// the rig's plate "Rival".
skin_look skin_of(std::string_view skin, std::uint32_t rig_colour) {
  for (const auto& s : k_skins)
    if (s.skin == skin) return s.look;
  return {rig_colour, ""};
}

// The results are views into the given text, not copies, so that text must outlive them. Only the
// blank character separates; a tab would stay inside a word. An empty list gives an empty vector.
std::vector<std::string_view> words(std::string_view list) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    // The word is the range from i up to but not including j. For "idle run" the first round takes
    // 0 to 4, the next skips the blank and takes 5 to 8.
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    // After trailing blanks i already stands at the end and j equals it, so this test keeps an
    // empty word out of the result.
    if (j > i) out.push_back(list.substr(i, j - i));
    i = j;
  }
  return out;
}

}  // namespace qm::content::data
