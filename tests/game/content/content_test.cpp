// The procedural content: every name the game asks for resolves to a real picture, rig or sound, and the
// content is what the game's code relies on (animation lengths, skins, sprite list lengths, loopable music).
#include "game/content/content.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/sound_measure.hpp"

namespace {

namespace c = qm::content;

// The libraries behind sprites(), rigs() and clips() are shared by the whole process, so the tests
// in this suite see one another's changes. A test that empties them has to fill them again before
// it ends.
class content_fixture : public ::testing::Test {
 protected:
  // googletest runs this once before the first test of the suite, not before each test, so the
  // content is registered a single time for all of them.
  static void SetUpTestSuite() {
    qm::register_content();
    eng::clip_library::shared().wait_pending();  // the effects are made on a worker thread
  }

  // These three return references to the shared libraries, so a clear() or a registration through
  // them lasts beyond the test that made it.
  static eng::sprite_catalog& sprites() { return eng::sprite_catalog::global(); }
  static eng::rig_library& rigs() { return eng::rig_library::shared(); }
  static eng::clip_library& clips() { return eng::clip_library::shared(); }

  // The name exists and draws a real picture, not the catalogue's stand-in.
  static ::testing::AssertionResult drawable(const std::string& name) {
    // The checks run from the cheapest cause to the most detailed, and each returns at once, so
    // the message names the first thing wrong. The empty name comes first because the content
    // helpers answer "" for an index or key they don't know.
    if (name.empty()) return ::testing::AssertionFailure() << "empty name";
    if (!sprites().contains(name)) return ::testing::AssertionFailure() << "'" << name << "' is not registered";
    const auto& d = sprites().get(name);
    // The comparison is by address: get() handing back the very object that missing() returns
    // means the fallback was used, whatever that object looks like.
    if (&d == &sprites().missing()) return ::testing::AssertionFailure() << "'" << name << "' falls back";
    // The condition is written as a negated "all good" so that a NaN size fails too: NaN > 0 is
    // false, while a test for size <= 0 would let it through. isfinite() then rejects infinity.
    if (!(d.size.x > 0.0f && d.size.y > 0.0f && std::isfinite(d.size.x) && std::isfinite(d.size.y)))
      return ::testing::AssertionFailure() << "'" << name << "' has no size";
    // One visible part is enough: a fill with some alpha, or an outline that has both alpha and
    // width. With fill alpha 0, an outline of alpha 1 and width 0 still counts as invisible.
    if (d.fill.a <= 0.0f && (d.outline.a <= 0.0f || d.outline_width <= 0.0f))
      return ::testing::AssertionFailure() << "'" << name << "' is invisible";
    if (d.shape == eng::shape_kind::polygon && d.points.size() < 3)
      return ::testing::AssertionFailure() << "'" << name << "' is a polygon without corners";
    return ::testing::AssertionSuccess();
  }

  // A stand-in is told apart by its label; an atlas picture by its own picture (and carries no label).
  static ::testing::AssertionResult labelled(const std::string& name) {
    // This looks at the label alone and doesn't ask whether the name is registered, so callers
    // pair it with drawable(), which does.
    const auto& d = sprites().get(name);
    if (d.is_art()) {
      if (!d.label.empty()) return ::testing::AssertionFailure() << "'" << name << "' is a picture with a label";
      return ::testing::AssertionSuccess();
    }
    if (d.label.empty()) return ::testing::AssertionFailure() << "'" << name << "' has no label";
    return ::testing::AssertionSuccess();
  }
  // Two pictures that must not look alike: different pixels, or a stand-in's different label and colour.
  static bool look_different(const std::string& a, const std::string& b, bool by_colour) {
    const auto& x = sprites().get(a);
    const auto& y = sprites().get(b);
    if (x.is_art() || y.is_art()) {
      return x.art.full.page != y.art.full.page || x.art.full.x != y.art.full.x || x.art.full.y != y.art.full.y;
    }
    return by_colour ? x.fill != y.fill : x.label != y.label;
  }

  // Returns a copy of the samples. An unknown clip, or one without samples, gives an empty vector,
  // so two such clips compare equal and fail a test that expects them to differ.
  static std::vector<float> samples_of(std::string_view name) {
    const eng::audio_clip* clip = clips().find(name);
    if (clip == nullptr || !clip->samples) return {};
    return *clip->samples;
  }
};

// ---------------------------------------------------------------- sprites

TEST_F(content_fixture, every_registered_sprite_draws_something) {
  // Without this check an empty list would let the loop below pass without looking at a single
  // sprite.
  ASSERT_FALSE(c::sprite_names().empty());
  for (const auto& n : c::sprite_names()) EXPECT_TRUE(drawable(n));
  // adjacent_find() sees equal names only when they stand next to each other, so this relies on
  // sprite_names() being in sorted order.
  EXPECT_EQ(std::adjacent_find(c::sprite_names().begin(), c::sprite_names().end()), c::sprite_names().end())
      << "two sprites share a name";
}

TEST_F(content_fixture, numbered_families_resolve_in_range) {
  // One row describes a run of numbers handled by one helper. A new family needs only a row,
  // provided its helper takes an int and returns a std::string, since name is a plain function
  // pointer.
  struct family {
    const char* what;
    // Both ends are inclusive. The numbers just outside, first - 1 and last + 1, are expected to
    // give an empty name.
    int first, last;
    std::string (*name)(int);
    // Labels are checked from this number up to last. A value above last switches the check off:
    // weapon attachments use 72 with last 71, so the loop never runs. Portraits start at 1, which
    // leaves out number 0.
    int first_labelled;  // icons carry a label; held weapons and the empty portrait do not
  };
  const family families[] = {
      {"weapon", 0, 71, c::weapon_sprite, 0},
      {"weapon attachment", 0, 71, c::weapon_attachment, 72},
      {"armor", 0, 20, c::armor_sprite, 0},
      {"face", 0, 20, c::player_face_sprite, 0},
      {"shop artifact", 1, 8, c::shop_item_sprite, 1},
      {"pet", 1, 4, c::pet_sprite, 1},
      {"monster portrait", 0, 62, c::monster_face_sprite, 1},
      {"achievement", 1, 12, c::achievement_sprite, 1},
  };
  for (const auto& f : families) {
    // Collects the names of one family. insert() reports false in .second when the name is already
    // there, which means that two numbers lead to the same picture.
    std::set<std::string> seen;
    for (int i = f.first; i <= f.last; ++i) {
      const std::string n = f.name(i);
      EXPECT_TRUE(drawable(n)) << f.what << " " << i;
      EXPECT_TRUE(seen.insert(n).second) << f.what << " " << i << " repeats " << n;
    }
    for (int i = f.first_labelled; i <= f.last; ++i) EXPECT_TRUE(labelled(f.name(i))) << f.what << " " << i;
    // For weapons these two lines ask for -1 and 72, for shop artifacts 0 and 9. An empty name,
    // not a clamped or wrapped one, is what lets a caller notice a number out of range.
    EXPECT_EQ(f.name(f.first - 1), "") << f.what;
    EXPECT_EQ(f.name(f.last + 1), "") << f.what;
  }
  // Artifact numbers run from 1 to 33 with a gap at 25 and 26, so this family can't be a row in
  // the table above, which expects every number in its range to resolve.
  for (int n = 1; n <= 33; ++n) {
    if (n == 25 || n == 26)
      EXPECT_EQ(c::artifact_sprite(n), "") << "artifact " << n << " does not exist";
    else
      EXPECT_TRUE(drawable(c::artifact_sprite(n)) && labelled(c::artifact_sprite(n))) << "artifact " << n;
  }
  // Summons and relics go by lower-case letter, 15 of them from 'a' to 'o'. The two checks after
  // the loop try the letter just past the end and an upper-case one.
  for (char l = 'a'; l <= 'o'; ++l) {
    EXPECT_TRUE(drawable(c::summon_sprite(l)) && labelled(c::summon_sprite(l))) << l;
    EXPECT_TRUE(drawable(c::relic_sprite(l)) && labelled(c::relic_sprite(l))) << l;
  }
  EXPECT_EQ(c::summon_sprite('p'), "");
  EXPECT_EQ(c::relic_sprite('A'), "");
  // Every set must supply all four layers, since a scene's backdrop is put together from the same
  // set number in each.
  for (int s = 0; s < c::backdrop_set_count; ++s)
    for (auto layer :
         {c::backdrop_layer::ground, c::backdrop_layer::front, c::backdrop_layer::far_1, c::backdrop_layer::far_2})
      EXPECT_TRUE(drawable(c::backdrop_sprite(layer, s))) << "set " << s;
  EXPECT_EQ(c::backdrop_sprite(c::backdrop_layer::ground, 9), "");
}

TEST_F(content_fixture, weapon_names_follow_the_weapon_panel_scheme) {
  // The weapon panel tells the tapped weapon by its icon's name, so these names are fixed.
  EXPECT_EQ(c::weapon_sprite(0), "weapon_7");
  // Up to weapon 61 the number in the name goes up by two, starting from 7: weapon 1 gives 7 + 2 =
  // 9 and weapon 61 gives 7 + 122 = 129.
  EXPECT_EQ(c::weapon_sprite(1), "weapon_9");
  EXPECT_EQ(c::weapon_sprite(61), "weapon_129");
  // The last ten weapons, 62 to 71, leave that pattern and aren't even in rising order, so they
  // are spelled out: 62 is weapon_204, 63 is weapon_232 and 71 is weapon_244.
  const int tail[] = {204, 232, 230, 228, 234, 236, 238, 240, 242, 244};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c::weapon_sprite(62 + i), "weapon_" + std::to_string(tail[i]));
  // The held weapon: three digits, with weapons 63 and 65 trading pictures.
  EXPECT_EQ(c::weapon_attachment(0), "weapon/000");
  EXPECT_EQ(c::weapon_attachment(36), "weapon/036");
  // The swap goes both ways and leaves its neighbour alone: 63 gives 065, 65 gives 063, and 64
  // stays 064. It applies to the held picture, not to the icon names checked above.
  EXPECT_EQ(c::weapon_attachment(63), "weapon/065");
  EXPECT_EQ(c::weapon_attachment(64), "weapon/064");
  EXPECT_EQ(c::weapon_attachment(65), "weapon/063");
  EXPECT_EQ(c::weapon_attachment(71), "weapon/071");
  // Weapon icons are told apart (stand-ins by label), and tiers too (stand-ins by colour).
  EXPECT_TRUE(look_different(c::weapon_sprite(3), c::weapon_sprite(4), false));
  EXPECT_TRUE(look_different(c::weapon_sprite(0), c::weapon_sprite(40), true));
}

TEST_F(content_fixture, armor_catalogue_matches_skins_and_faces) {
  // Indexed by armor number, as is the face table below. Both hold 21 entries, so a new armor
  // needs an entry in each before armor_count goes up.
  const char* skins[] = {"mdefault", "guard",    "soldier",  "viking",      "suit",    "duncan",    "leather",
                         "devil",    "berserk",  "assassin", "deathknight", "rabbit",  "magician",  "reddragon",
                         "parrot",   "engineer", "royal",    "valkyrie",    "paladin", "gladiator", "golden"};
  // The face number isn't the armor number: armor 3, "viking", has face 10, and armor 17,
  // "valkyrie", has face 15. Code that needs a face has to go through armor_face().
  const int faces[] = {0, 1, 2, 10, 5, 3, 4, 19, 6, 7, 8, 9, 11, 18, 12, 13, 14, 15, 16, 17, 20};
  std::set<int> face_set;
  for (int a = 0; a < c::armor_count; ++a) {
    EXPECT_EQ(c::armor_skin(a), skins[a]) << a;
    EXPECT_EQ(c::armor_face(a), faces[a]) << a;
    face_set.insert(c::armor_face(a));
  }
  // 21 armors giving 21 different numbers means that no two armors share a face. A copied entry
  // would leave the set at 20.
  EXPECT_EQ(face_set.size(), 21u) << "every face picture belongs to one armor";
  EXPECT_EQ(c::armor_skin(21), "");
  // An unknown armor has -1 as its face, because 0 is a real face, while the skin lookup above
  // answers with an empty string.
  EXPECT_EQ(c::armor_face(-1), -1);
}

TEST_F(content_fixture, named_pictures_the_scenes_use_exist) {
  // Fixed names and names made by the helpers go into one list and are checked together further
  // down. A helper that doesn't know its key adds "", which drawable() rejects, so a lost key
  // fails there.
  std::vector<std::string> names = {"title_bg",           "ui_panel",       "ui_black",  "ui_white",
                                    "bar_hp_player",      "bar_hp_monster", "bar_exp",   "bar_fever",
                                    "bar_monster_attack", "icon_gold",      "icon_iron", "icon_key",
                                    "icon_gem",           "cloud_1",        "cloud_2",   "cloud_3",
                                    "village_ground",     "fx_flash",       "fx_dark",   "drop_gold",
                                    "drop_iron",          "drop_key",       "drop_gem"};
  // Each building needs its own picture and a button in two looks, 0 and 1. The button of "dark"
  // has a look 2 as well, added after the loop.
  for (const auto& b : c::building_names()) {
    names.push_back(c::building_sprite(b));
    names.push_back(c::building_button_sprite(b, 0));
    names.push_back(c::building_button_sprite(b, 1));
  }
  names.push_back(c::building_button_sprite("dark", 2));
  // The keys are passed just as the lookup expects them, including "?", which is a portrait of its
  // own and not a sign for an unknown speaker: an unknown key gives "".
  for (const char* key : {"player",     "king_boss", "aron",        "duncan", "people", "elisha", "robin", "soldier",
                          "blacksmith", "pudy",      "nero",        "pet_3",  "dark",   "kundu",  "orc",   "lilith",
                          "mammon",     "ares",      "ares_people", "rion",   "wolf",   "ent",    "?",     "demon"})
    names.push_back(c::portrait_sprite(key));
  // These codes are keys, not display text, and are matched letter for letter. Changing a spelling
  // here without changing the content makes the lookup return an empty name.
  for (const char* code : {"KOREA", "ENGLISH", "JAPAN", "RUSIA", "TAIWAN", "CHINA", "POLAND", "ITALY", "FRANCE",
                           "GERMANY", "PORTUGAL", "INDONESIA", "SPAIN", "TURKEY", "EGYPT"})
    names.push_back(c::language_sprite(code));
  for (const auto& n : names) EXPECT_TRUE(drawable(n)) << n;

  EXPECT_EQ(c::building_names().size(), 9u);
  EXPECT_EQ(c::building_button_sprite("weapon", 2), "") << "only the dark merchant has a third look";
  EXPECT_EQ(c::building_sprite("tavern"), "");
  EXPECT_EQ(c::portrait_sprite("nobody"), "");
  EXPECT_EQ(c::language_sprite("english"), "") << "codes are case-sensitive";
}

TEST_F(content_fixture, sprite_lists_hold_existing_pictures_at_the_lengths_the_game_indexes) {
  ASSERT_FALSE(c::sprite_list_names().empty());
  for (const auto& list : c::sprite_list_names()) {
    // The entries are themselves sprite names, so a list is checked by looking up each one. The
    // message gives list and index, as in "list[3]", because the same picture may stand in several
    // lists.
    const auto& entries = c::sprite_list(list);
    EXPECT_FALSE(entries.empty()) << list;
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_TRUE(drawable(entries[i])) << list << "[" << i << "]";
  }
  struct length {
    const char* list;
    // A lower bound, because game code indexes into the list: a shorter list would be read past
    // its end, a longer one does no harm. Lists whose exact length matters are checked after the
    // table.
    std::size_t at_least;
  };
  // Many lengths follow from a numbering: 72 for weapons 0 to 71, 21 for the armors, 63 for
  // monster portraits 0 to 62. If one of those ranges grows, its rows here have to grow with it.
  const length lengths[] = {
      {"weapon_box_sprite_script", 72},
      {"weapon_box_make_sprite_script", 72},
      {"weapon_box_now_sprite_script", 72},
      {"weapon_box_fly_sprite_script", 72},
      {"armor_now_main_sprite_script", 21},
      {"player_face_sprite_script", 21},
      {"info_icon_armor_sprite_script", 7},
      {"armor_box_fly_sprite_script", 24},
      {"monster_face_sprite_script", 63},
      {"summon_face_sprite_script", 16},
      {"summon_box_fly_sprite_script", 15},
      {"info_icon_sprite_script", 6},
      {"info_icon_pet_sprite_script", 2},
      {"pet_heal_sprite_script", 4},
      {"pet_magic_sprite_script", 4},
      {"pet_heal_sprite_script_top", 2},
      {"pet_magic_sprite_script_top", 2},
      {"treasure_chest_sprite_script", 4},
      {"up_icon_sprite_script", 2},
      {"blacksmith_make_bg_sprite_script", 4},
      {"archive_star_sprite_script", 6},
      {"btn_blacksmith_sprite_script", 2},
      {"btn_dark_sprite_script", 3},
      {"btn_hp_up_sprite_script", 2},
      {"btn_left_sprite_script", 1},
      {"btn_right_sprite_script", 1},
      {"btn_english_sprite_script", 2},
      {"option_btn_music_sound_sprite_script", 2},
      {"option_btn_google_cloud_sprite_script", 2},
      {"command_1_1_sprite_script", 3},
      {"command_2_1_sprite_script", 3},
      {"command_now_sprite_script_1", 12},
      {"command_now_tutorial_sprite_script", 3},
      {"command_attack_sprite_script", 5},
      {"command_attack_effect_sprite_script", 5},
      {"command_effect_sprite_script", 5},
      {"hit_effect_sprite_script", 4},
      {"weapon_use_sprite_script", 5},
      {"armor_use_sprite_script", 5},
      {"summon_use_sprite_script", 5},
      {"weapon_make_sprite_script", 5},
      {"sword_effect_1_sprite_script", 5},
      {"sword_effect_2_sprite_script", 5},
      {"sword_effect_3_sprite_script", 5},
      {"sword_effect_4_sprite_script", 8},
      {"lightning_effect_sprite_script", 8},
      {"pet_3_effect_sprite_script", 8},
      {"level_up_sprite_script", 1},
      {"fever_effect_sprite_script", 1},
      {"heal_effect_sprite_script", 1},
      {"red_sprite_script", 1},
      {"bomb_effect_sprite_script", 1},
      {"archive_get_effect_sprite_script", 1},
      {"ground_1_sprite_script", 9},
      {"bg_front_1_sprite_script", 9},
      {"bg_1_1_sprite_script", 9},
      {"bg_2_1_sprite_script", 9},
  };
  // An unknown list name gives an empty list, so a misspelled or dropped list shows up here as
  // size 0 instead of being skipped.
  for (const auto& l : lengths) EXPECT_GE(c::sprite_list(l.list).size(), l.at_least) << l.list;

  // Slash frames are stepped by count; the backdrop's four layers share one index.
  EXPECT_EQ(c::sprite_list("sword_effect_1_sprite_script").size(), 5u);
  EXPECT_EQ(c::sprite_list("sword_effect_4_sprite_script").size(), 8u);
  // The length of the ground list is the reference for the other three layers. If one were
  // shorter, an index that is valid for the ground would run past its end.
  const auto ground = c::sprite_list("ground_1_sprite_script").size();
  for (const char* l : {"bg_front_1_sprite_script", "bg_1_1_sprite_script", "bg_2_1_sprite_script"})
    EXPECT_EQ(c::sprite_list(l).size(), ground) << l;
  // Lists indexed by a number agree with the helpers.
  for (int w = 0; w < c::weapon_count; ++w)
    EXPECT_EQ(c::sprite_list("weapon_box_sprite_script")[static_cast<std::size_t>(w)], c::weapon_sprite(w));
  // The portrait at index f must be the one the helper gives for f, so code using the list and
  // code using the helper show the same monster. Index 0 is included.
  for (int f = 0; f <= 62; ++f)
    EXPECT_EQ(c::sprite_list("monster_face_sprite_script")[static_cast<std::size_t>(f)], c::monster_face_sprite(f));
  // This list mixes kinds of picture: index 15 holds a weapon and index 16 the gold icon.
  // Inserting an entry before them would shift both and show the wrong reward.
  EXPECT_EQ(c::sprite_list("armor_box_fly_sprite_script")[15], c::weapon_sprite(62));
  EXPECT_EQ(c::sprite_list("armor_box_fly_sprite_script")[16], "icon_gold");
  // The summon portraits are shifted by one: index 0 isn't a letter and 'a' is at 1. The required
  // 16 entries leave room for the 15 letters at 1 to 15.
  EXPECT_EQ(c::sprite_list("summon_face_sprite_script")[1], c::summon_sprite('a'));
  // The arrow slots' third look is the either-side arrow, not a copy of a side.
  const auto& arrows = c::sprite_list("command_1_1_sprite_script");
  EXPECT_NE(arrows[2], arrows[0]);
  EXPECT_NE(arrows[2], arrows[1]);
  EXPECT_TRUE(c::sprite_list("no_such_sprite_script").empty());
}

TEST_F(content_fixture, looking_up_every_name_never_reports_an_unknown_sprite) {
  // The log is shared with the tests that ran before, so it is emptied first. Otherwise an old
  // message could fail this test.
  eng::log::clear();
  // Only the side effect matters here: the returned pictures are dropped, and the log is read
  // afterwards for a complaint about any of the names.
  for (const auto& n : c::sprite_names()) (void)sprites().get(n);
  for (const auto& list : c::sprite_list_names())
    for (const auto& n : c::sprite_list(list)) (void)sprites().get(n);
  EXPECT_FALSE(eng::log::contains("unknown sprite"));
}

// ---------------------------------------------------------------- rigs

TEST_F(content_fixture, every_rig_has_the_common_animations_with_lengths_and_a_default_skin) {
  ASSERT_FALSE(c::rig_names().empty());
  for (const auto& name : c::rig_names()) {
    auto rig = rigs().find(name);
    ASSERT_TRUE(rig) << name;
    // These six are asked of every rig, the banners and villagers included, so code that drives a
    // figure can play them without knowing which rig it has.
    for (const char* a : {"idle", "run", "walk", "die", "damage", "attack"}) {
      const int i = rig->animation_index(a);
      // ASSERT, not EXPECT: a missing animation has a negative index, and turned into a size_t on
      // the next line it would become a huge one and read outside the vector.
      ASSERT_GE(i, 0) << name << " lacks " << a;
      EXPECT_GT(rig->animations[static_cast<std::size_t>(i)].duration, 0.0f) << name << " " << a;
    }
    // Animations are found by name, so of two with the same name one could never be reached.
    std::set<std::string> seen;
    for (const auto& anim : rig->animations) {
      // Covers the animations beyond the common six too. Queued animations wait for the length of
      // the one before them, so a zero or infinite length would break that timing.
      EXPECT_TRUE(std::isfinite(anim.duration) && anim.duration > 0.0f) << name << " " << anim.name;
      EXPECT_TRUE(seen.insert(anim.name).second) << name << " repeats " << anim.name;
    }
    EXPECT_FALSE(rig->default_skin().empty()) << name;
    // Every rig and skin has a look to draw.
    EXPECT_TRUE(drawable(c::rig_sprite(name))) << name;
    // A skin has a picture of its own, looked up by rig and skin together, so adding a skin to a
    // rig also means registering a sprite for it.
    for (const auto& skin : rig->skins) EXPECT_TRUE(drawable(c::rig_skin_sprite(name, skin))) << name << "/" << skin;
    for (const auto& slot : rig->slots)
      if (!slot.default_attachment.empty()) {
        // Slot attachments are sprite names. An empty default means that the slot starts with
        // nothing in it, which is allowed, so those slots are skipped.
        EXPECT_TRUE(drawable(slot.default_attachment)) << name << "." << slot.name;
      }
  }
  // An unknown rig gives an empty name, and so does an unknown skin on a known rig: it doesn't
  // fall back to the look of the rig itself.
  EXPECT_EQ(c::rig_sprite("nobody"), "");
  EXPECT_EQ(c::rig_skin_sprite(std::string(c::rig::hero), "no_such_skin"), "");
}

TEST_F(content_fixture, the_party_and_the_villains_are_told_apart) {
  const std::string_view figures[] = {
      c::rig::hero,     c::rig::robin,     c::rig::elisha,        c::rig::duncan,     c::rig::aron,  c::rig::kundu,
      c::rig::pet_heal, c::rig::pet_magic, c::rig::pet_dragon,    c::rig::pet_fourth, c::rig::chaos, c::rig::lilith,
      c::rig::mammon,   c::rig::ares,      c::rig::dark_merchant, c::rig::blacksmith};
  // Each pair is compared once, because j starts after i: 16 figures make 120 pairs. A new figure
  // added to the list needs a fill colour that none of the others has.
  for (std::size_t i = 0; i < std::size(figures); ++i) {
    const auto& a = sprites().get(c::rig_sprite(figures[i]));
    EXPECT_FALSE(a.label.empty()) << figures[i] << " has no name plate";
    for (std::size_t j = i + 1; j < std::size(figures); ++j) {
      const auto& b = sprites().get(c::rig_sprite(figures[j]));
      // This is exact inequality, so two colours that are merely close still pass.
      EXPECT_NE(a.fill, b.fill) << figures[i] << " and " << figures[j] << " share a colour";
    }
  }
  // A monster's skin shows its own name; the hero's armor keeps the hero's plate.
  EXPECT_EQ(sprites().get(c::rig_skin_sprite(std::string(c::rig::monster_slime), "bee")).label, "Bee");
  // Changing armor must keep the label and change the colour, so both are compared: the label
  // against the hero's base look, and the fill against the "mdefault" skin.
  EXPECT_EQ(sprites().get(c::rig_skin_sprite(std::string(c::rig::hero), "paladin")).label,
            sprites().get(c::rig_sprite(c::rig::hero)).label);
  EXPECT_NE(sprites().get(c::rig_skin_sprite(std::string(c::rig::hero), "paladin")).fill,
            sprites().get(c::rig_skin_sprite(std::string(c::rig::hero), "mdefault")).fill);
}

// What each figure is asked to play and wear, by the code that drives it.
struct rig_case {
  // One row per rig. An empty animations or skins list means that nothing is asked beyond what the
  // test of all rigs already covers.
  std::string_view rig;
  std::vector<std::string> animations;
  std::vector<std::string> skins;
};

TEST_F(content_fixture, figures_play_and_wear_what_the_game_asks_for) {
  std::vector<std::string> hero_skins;
  // The hero's skins come from the armor table, not from a list written here, so an armor added
  // there is at once required of the hero's rig as well.
  for (int a = 0; a < c::armor_count; ++a) hero_skins.push_back(c::armor_skin(a));
  // The names are spelled as they are asked for, "g_t_attck" and "scolrpion" included. Lookup is
  // by exact name, so correcting a spelling in one place alone would break the match.
  const rig_case cases[] = {
      {c::rig::hero, {"attack_1", "attack_2", "attack_3", "attack_4", "swing", "cheer", "jump", "revival"}, hero_skins},
      {c::rig::robin, {"m_idle", "m_run", "m_attack", "m_b_walk"}, {"man_new"}},
      {c::rig::elisha,
       {"g_idle", "g_run", "g_attack", "g_b_walk", "bad_idle", "bad_run", "bad_attack_1", "bad_dmg"},
       {"girl_new"}},
      {c::rig::duncan, {"duncan_idle", "duncan_run", "duncan_attack", "duncan_dmg", "duncan_die", "duncan_b_walk"}, {}},
      {c::rig::aron, {"aron_idle", "aron_run", "aron_attack", "aron_s_attack", "aron_b_walk"}, {}},
      {c::rig::kundu, {"orc_idle", "orc_run", "orc_attack_1", "orc_attack_2", "orc_dmg", "orc_die", "orc_b_walk"}, {}},
      {c::rig::pet_heal, {"attack"}, {"heal_lv"}},
      {c::rig::pet_magic, {"attack"}, {"cat_lv"}},
      {c::rig::monster_slime,
       {"atk", "dmg"},
       {"slime", "bird", "cactus", "mushroom", "bee", "snake", "mandragora", "snail", "pig", "frog", "bat", "entbaby",
        "mimic", "spider", "turtlebady", "scolrpion", "hell_pig"}},
      {c::rig::monster_goblin,
       {"orc_s_attack", "g_t_attck", "g_w_s_attack", "dmg"},
       {"orc_soldier", "soldier", "sorcerer", "thief", "worker", "frog", "frog_g", "frog_s", "skeleton", "s_sword",
        "sspear", "hell_goblin", "hell_goblin_1", "hell_goblin_2"}},
      {c::rig::boss_1,
       {"g_boss_idle", "g_boss_attack_1", "g_boss_attack_2", "g_boss_dmg", "g_boss_die", "orc_boss_idle",
        "orc_boss_attack_1", "orc_boss_attack_2", "orc_boss_dmg", "orc_boss_die"},
       {"goblin_boss", "orc_boss_1", "orc_warrior"}},
      {c::rig::boss_2,
       {"attack_1", "attack_2"},
       {"golem", "crystal", "fire", "desert", "stone", "sking", "hell_troll", "hell_eye", "hell_golem", "hell_oger",
        "hell_snake"}},
      {c::rig::boss_3, {"attack_1", "attack_2", "dmg"}, {"oger", "ogerking", "crocodile", "gladiator", "minotaurus"}},
      {c::rig::boss_4,
       {"attack_1", "attack_2", "attack_3", "dmg"},
       {"wolf", "lizardman", "ent", "whitewolf", "turtleman", "crab"}},
      {c::rig::boss_king, {"attack_1", "attack_2"}, {}},
      {c::rig::boss_devil, {"attack_1", "attack_2", "groggy"}, {"mammon", "lilith", "ares", "sin"}},
      {c::rig::summon_wolf, {"attack_2"}, {"ent", "wolf", "whitewolf", "lizardman", "turtleman", "crab"}},
      {c::rig::summon_golem, {"attack_2"}, {"golem", "crystal", "fire", "desert", "stone", "sking"}},
      {c::rig::summon_orger, {"attack_2"}, {"oger", "ogerking"}},
      {c::rig::summon_ares, {"attack_2"}, {"ares"}},
      {c::rig::blacksmith, {"blacksmith_work"}, {"blacksmith_1", "blacksmith_2"}},
      {c::rig::villager, {}, {"extra_1", "extra_2", "extra_3", "extra_4", "extra_5"}},
      {c::rig::orc, {"orc_idle", "orc_run"}, {}},
      {c::rig::wolf, {"dmg"}, {}},
      {c::rig::chaos, {"attack_1", "attack_2", "groggy"}, {}},
      {c::rig::chaos_2, {"attack_1", "attack_2"}, {}},
      {c::rig::lilith, {"attack_1", "attack_2", "groggy"}, {}},
      {c::rig::mammon, {"groggy"}, {}},
      {c::rig::ares, {"attack_1", "attack_2", "groggy"}, {}},
      {c::rig::level_up_banner, {"levelup"}, {}},
      {c::rig::boss_banner, {"boss"}, {}},
  };
  for (const auto& rc : cases) {
    eng::skeleton fig(rigs(), rc.rig);
    // Makes sure the skeleton was built on the rig asked for. On a different rig, the checks below
    // would test the wrong figure.
    ASSERT_EQ(fig.rig().name, rc.rig);
    // set_animation() reports whether the rig has the animation, and set_skin() does the same for
    // skins. The clips are started on track 0 without looping and are never advanced, since only
    // their presence matters.
    for (const auto& a : rc.animations) EXPECT_TRUE(fig.set_animation(0, a, false)) << rc.rig << " " << a;
    for (const auto& s : rc.skins) EXPECT_TRUE(fig.set_skin(s)) << rc.rig << " " << s;
  }
  // Every rig named by the header is registered.
  for (std::string_view r :
       {c::rig::pet_dragon, c::rig::pet_fourth, c::rig::cloth_seller, c::rig::shopkeeper, c::rig::soldier,
        c::rig::artifact_seller, c::rig::dark_merchant, c::rig::ent, c::rig::ares_human, c::rig::fire_boss})
    EXPECT_TRUE(rigs().contains(r)) << r;
}

TEST_F(content_fixture, the_heros_weapon_slot_takes_every_weapon) {
  eng::skeleton hero(rigs(), c::rig::hero);
  // Before anything is equipped the slot already holds the picture of weapon 0, the same name that
  // weapon_attachment(0) gives.
  EXPECT_EQ(hero.attachment("weapon"), "weapon/000");
  for (int w = 0; w < c::weapon_count; ++w) {
    // The slot must accept the name, and the name read back from it must also be a drawable
    // sprite. The first check alone could pass with a picture that doesn't exist.
    ASSERT_TRUE(hero.set_attachment("weapon", c::weapon_attachment(w))) << w;
    EXPECT_TRUE(drawable(hero.attachment("weapon"))) << w;
  }
}

// Elisha is the masked rival in the "bad_" animations and shows her face in her own "g_" ones, in both skins:
// her mask is a slot that those animations key, and a part of that name in her pictures.
TEST_F(content_fixture, elishas_mask_is_on_in_the_rivals_animations_and_off_in_hers) {
  eng::skeleton elisha(rigs(), c::rig::elisha);
  const std::string slot(c::rival_mask_slot);
  // The figure is the set of parts that her default look is drawn from. One of its parts must
  // carry the same name as the slot, as that name is what links the mask in the picture to the
  // slot the animations key.
  const auto* fig = sprites().figure("rig/" + std::string(c::rig::elisha) + "/default");
  ASSERT_NE(fig, nullptr);
  const eng::figure_part* mask = fig->find(slot);
  ASSERT_NE(mask, nullptr) << "her pictures have no part named as the slot";
  EXPECT_EQ(mask->parent, eng::part_parent::head) << "the mask rides her head";
  // The animations key the slot, not the skin, so the result has to be the same in both. A skin
  // that carried its own mask setting would show up here.
  for (const char* skin : {"default", "girl_new"}) {
    ASSERT_TRUE(elisha.set_skin(skin));
    for (const char* a : {"bad_idle", "bad_run", "bad_attack_1", "bad_dmg"}) {
      // The slot is read straight after set_animation(), with no update() in between, so the mask
      // must be right from the first frame of each animation.
      ASSERT_TRUE(elisha.set_animation(0, a, true));
      EXPECT_EQ(elisha.attachment(slot), slot) << skin << " " << a;
    }
    // The order matters: her own animations run after the rival's, with the mask already on, so
    // they must take it off. If they merely left the slot alone, the mask would stay and the check
    // would fail.
    for (const char* a : {"g_idle", "g_run", "g_attack", "g_b_walk"}) {
      ASSERT_TRUE(elisha.set_animation(0, a, true));
      EXPECT_EQ(elisha.attachment(slot), "") << skin << " " << a;
    }
  }
}

TEST_F(content_fixture, a_queued_idle_starts_when_the_one_shot_has_played_through) {
  // Queue timing rests on the rigs' lengths: the boss arrival plays "walk" once, then "idle".
  eng::skeleton boss(rigs(), c::rig::boss_2);
  // The length is read from the rig, so the test still holds if the walk is made longer or
  // shorter.
  const float walk = boss.rig().animations[static_cast<std::size_t>(boss.rig().animation_index("walk"))].duration;
  ASSERT_TRUE(boss.set_animation(0, "walk", false));
  ASSERT_TRUE(boss.add_animation(0, "idle", true));
  // Half the walk must not be enough to bring in the queued idle. The second step adds the other
  // half and one millisecond, so a walk of 1 s is advanced by 1.001 s in all, which clears the end
  // in spite of rounding.
  boss.update(walk * 0.5);
  EXPECT_EQ(boss.current_animation(0), "walk");
  boss.update(walk * 0.5 + 1e-3);
  EXPECT_EQ(boss.current_animation(0), "idle");
}

// ---------------------------------------------------------------- clips

TEST_F(content_fixture, every_effect_the_sound_player_uses_is_a_short_audible_clip) {
  const char* player_clips[] = {
      "armor_use", "sword_upgrade", "hit_1",       "hit_2",       "hit_3",      "sword_1",    "kill_1",   "kill_2",
      "kill_3",    "coin_drop_1",   "coin_drop_2", "coin_drop_3", "iron_drop",  "gem_drop",   "score_up", "fever_start",
      "level_up",  "player_hit",    "boss_kill",   "item_get",    "get_achive", "get_friend", "heal",     "talk_1",
      "talk_2",    "talk_3",        "thunder",     "pop_open",    "blacksmith", "sword_use",  "equip_1",  "equip_2"};
  // The names the player uses must be among the registered ones, but not the other way round:
  // extra clips are allowed, and the loop below measures them too.
  std::set<std::string> listed(c::clip_names().begin(), c::clip_names().end());
  for (const char* name : player_clips) EXPECT_TRUE(listed.count(name)) << name;

  for (const auto& name : c::clip_names()) {
    const eng::audio_clip* clip = clips().find(name);
    ASSERT_NE(clip, nullptr) << name;
    ASSERT_TRUE(clip->samples) << name;
    const auto& s = *clip->samples;
    // One sample per time step, so the clip is mono: the duration is the number of samples divided
    // by the sample rate.
    EXPECT_NEAR(clip->duration, static_cast<double>(s.size()) / eng::audio_sample_rate, 1e-9) << name;
    EXPECT_GE(clip->duration, 0.03) << name;
    EXPECT_LE(clip->duration, 2.0) << name;
    float peak = 0.0f;
    double energy = 0.0;
    for (float v : s) {
      // Tested before the sample enters the sums, since a single NaN would make the energy NaN and
      // spoil the loudness checks. ASSERT also stops at the first bad sample instead of reporting
      // thousands.
      ASSERT_TRUE(std::isfinite(v)) << name;
      ASSERT_LE(std::fabs(v), 1.0f) << name;
      peak = std::max(peak, std::fabs(v));
      // Summed in double, because adding many small squares in float would lose precision. The
      // root of the mean of these squares is the RMS level tested below.
      energy += double(v) * v;
    }
    // The loudness limits complement each other. A peak of 0.1 is about -20 dB below full scale
    // and could come from one spike; the RMS limit of 0.01, about -40 dB, asks for sound across
    // the whole clip.
    EXPECT_GT(peak, 0.1f) << name;
    EXPECT_GE(eng::testing::measure::momentary_max(s), -30.0) << name << " is too quiet to hear over the music";
    EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01) << name;
    // Starts and ends at rest: no click when played or cut.
    EXPECT_LT(std::fabs(s.front()), 0.02f) << name;
    EXPECT_LT(std::fabs(s.back()), 0.02f) << name;
  }
}

TEST_F(content_fixture, effect_clips_are_all_different) {
  // Every clip is compared with every later one, over the full sample data. Two names registered
  // with the same sound fail here, and so do two clips without samples.
  const auto& names = c::clip_names();
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = i + 1; j < names.size(); ++j)
      EXPECT_NE(samples_of(names[i]), samples_of(names[j])) << names[i] << " and " << names[j];
}

// What a theme's song holds, read from its events.
struct song_facts {
  double seconds = 0.0;
  // Counts the starts of notes on all channels, drums included, so drum_notes is a part of this
  // number and not an addition to it.
  std::size_t notes = 0;
  std::set<int> programs;      // instruments of the melodic channels
  std::size_t drum_notes = 0;  // on channel 10 (index 9)
  // The sum over all channels and keys of notes started but not released. It must be 0 for a loop,
  // or a note would sound on into the repeat.
  int hanging = 0;             // notes still held at the end
  bool events_past_end = false;
  std::size_t quiet_quarters = 0;  // quarters of the song in which no note starts
};

// Gathers everything in one pass. It relies on the events being in playing order: a release that
// came before its start would be ignored, and the note would then count as hanging.
song_facts facts_of(const eng::midi_song& song) {
  song_facts f;
  f.seconds = song.length;
  // Keyed by channel and note number, because the same note on two channels is two separate
  // sounds. The value is a count and not a flag, as a note may be struck again before it is
  // released.
  std::map<std::pair<int, int>, int> held;
  std::size_t starts[4] = {0, 0, 0, 0};
  for (const auto& e : song.events) {
    f.events_past_end = f.events_past_end || e.time > song.length + 1e-9;
    // 0xC0 is the MIDI program change, with the program in data1. Channel 9 is left out because a
    // program there selects a drum kit, which would pass for a melodic instrument.
    if (e.kind() == 0xC0 && e.channel() != 9) f.programs.insert(e.data1);
    if (e.is_note_on()) {
      ++held[{e.channel(), e.data1}];
      ++f.notes;
      if (e.channel() == 9) ++f.drum_notes;
      // Finds the quarter in which a note starts. In a 60 s song a note at 44 s gives 4 * 44 / 60
      // = 2.93, so quarter 2. A note at exactly 60 s would give 4, and min() keeps it in the last
      // quarter, 3.
      ++starts[std::min<std::size_t>(3, static_cast<std::size_t>(4.0 * e.time / song.length))];
    } else if (e.is_note_off()) {
      auto& n = held[{e.channel(), e.data1}];
      // A release without a matching start leaves the count at 0. If it went to -1, it would hide
      // a later note on the same key that is never released.
      n = std::max(0, n - 1);
    }
  }
  for (const auto& [k, n] : held) f.hanging += n;
  for (std::size_t q : starts) f.quiet_quarters += q == 0 ? 1 : 0;
  return f;
}

TEST_F(content_fixture, music_themes_are_long_songs_that_loop_cleanly) {
  const std::vector<std::string> expected = {"music_battle", "music_boss",       "music_dungeon",
                                             "music_sad",    "music_story_boss", "music_village"};
  // Vectors are compared in order, so music_names() must list exactly these six in alphabetical
  // order.
  EXPECT_EQ(c::music_names(), expected);
  std::set<long> lengths;
  // Keeps the facts of each theme after the loop, because the checks further down compare themes
  // with one another.
  std::map<std::string, song_facts> all;
  for (const auto& name : c::music_names()) {
    const eng::audio_clip* clip = clips().find(name);
    ASSERT_NE(clip, nullptr) << name;
    // A theme carries note events instead of ready samples, and facts_of() needs those events, so
    // a clip without a song ends the test here.
    ASSERT_NE(clip->song, nullptr) << name << " is a song for the synthesizer";
    const song_facts f = facts_of(*clip->song);
    // Exact equality is intended: the clip must take its duration from the song itself. A rounded
    // value would put the loop point slightly off the end of the music.
    EXPECT_EQ(clip->duration, f.seconds) << name;
    EXPECT_GE(f.seconds, 45.0) << name << " loops too soon";
    EXPECT_LE(f.seconds, 120.0) << name;
    EXPECT_EQ(f.hanging, 0) << name << ": a note rings over the loop point";
    EXPECT_FALSE(f.events_past_end) << name;
    EXPECT_EQ(f.quiet_quarters, 0u) << name << " is heard throughout";
    EXPECT_GE(f.programs.size(), 4u) << name << " is arranged for several instruments";
    // Lengths are compared in tenths of a second: 61.24 s becomes 612 and 61.31 s becomes 613.
    // Themes that round to the same tenth count as equal and leave the set too small.
    lengths.insert(std::lround(f.seconds * 10.0));
    all[name] = f;
  }
  EXPECT_EQ(lengths.size(), c::music_names().size()) << "each theme has its own tempo and length";
  // Instruments that suit each scene (General MIDI programs, counted from 0).
  auto has = [&](const char* theme, std::initializer_list<int> any) {
    // One match is enough, so a theme may use any of the instruments given. A misspelled theme
    // name makes all[theme] create an empty entry, which has no programs, and the check fails as
    // it should.
    for (int p : any)
      if (all[theme].programs.count(p)) return true;
    return false;
  };
  EXPECT_TRUE(has("music_village", {46})) << "a harp in the village";
  EXPECT_TRUE(has("music_village", {68, 71, 73, 74, 75})) << "a wind in the village";
  EXPECT_TRUE(has("music_battle", {56, 57, 60, 61})) << "brass in battle";
  EXPECT_TRUE(has("music_boss", {48, 49, 44})) << "strings for the boss";
  EXPECT_TRUE(has("music_story_boss", {52, 53, 19})) << "choir or organ for the story boss";
  EXPECT_TRUE(has("music_sad", {40, 41, 42, 48, 49})) << "strings for the sad scenes";
  // These three must have more than 100 drum notes each, so a few stray hits don't count as
  // percussion. The sad theme must have none at all.
  for (const char* driven : {"music_battle", "music_boss", "music_story_boss"})
    EXPECT_GT(all[driven].drum_notes, 100u) << driven << " has percussion";
  EXPECT_EQ(all["music_sad"].drum_notes, 0u);
  // Notes per second and not plain counts, because the themes differ in length: 600 notes in 60 s
  // and 900 in 90 s are both a rate of 10.
  auto rate = [&](const char* t) { return static_cast<double>(all[t].notes) / all[t].seconds; };
  EXPECT_GT(rate("music_boss"), 4.0 * rate("music_sad")) << "the boss theme is driven, the sad theme slow";
  EXPECT_GT(rate("music_boss"), rate("music_battle"));
  // Together with the line above this sets an order of pace: boss, then battle, then village. A
  // change to one theme's tempo or density can upset it.
  EXPECT_GT(rate("music_battle"), rate("music_village"));
}

// ---------------------------------------------------------------- registration

TEST_F(content_fixture, registering_again_changes_nothing) {
  const auto sprite_count = sprites().size();
  const auto rig_count = rigs().size();
  const auto clip_count = clips().size();
  // Taken before the second registration and used after it, to show that a rig already in use
  // stays intact when its name is registered again.
  const auto hero = rigs().find(c::rig::hero);
  // The addresses of the song and the samples are kept, not their contents. Equal contents would
  // also come from building everything a second time, while an equal address shows that the data
  // was reused.
  const auto* before = clips().find(std::string(c::music::battle))->song.get();
  const auto* click = clips().find("score_up")->samples.get();
  qm::register_content();
  EXPECT_EQ(sprites().size(), sprite_count);
  EXPECT_EQ(rigs().size(), rig_count);
  EXPECT_EQ(clips().size(), clip_count);
  EXPECT_EQ(clips().find(std::string(c::music::battle))->song.get(), before) << "the songs are read once";
  EXPECT_EQ(clips().find("score_up")->samples.get(), click) << "the samples are made once";
  // A figure built on the earlier definition keeps it.
  EXPECT_EQ(hero->name, "hero");
  EXPECT_GE(hero->animation_index("swing"), 0);
}

TEST_F(content_fixture, registering_after_a_clear_fills_the_libraries_again) {
  // All three libraries are emptied, which would leave later tests without content, as the suite's
  // setup doesn't run again. The registration below therefore also restores the state they depend
  // on.
  sprites().clear();
  rigs().clear();
  clips().clear();
  qm::register_content();
  // The effects are made on a worker thread, so wait for it here too, as the setup does, before
  // the clips are used by this test or the next.
  clips().wait_pending();
  for (const auto& n : c::sprite_names()) ASSERT_TRUE(sprites().contains(n)) << n;
  for (const auto& n : c::rig_names()) ASSERT_TRUE(rigs().contains(n)) << n;
  for (const auto& n : c::clip_names()) ASSERT_TRUE(clips().contains(n)) << n;
  for (const auto& n : c::music_names()) ASSERT_TRUE(clips().contains(n)) << n;
}

TEST_F(content_fixture, a_private_library_can_be_filled_on_its_own) {
  // Local libraries start empty and leave the shared ones untouched, so their sizes show exactly
  // what the three register functions add.
  eng::sprite_catalog cat;
  eng::rig_library lib;
  eng::clip_library snd;
  c::register_sprites(cat);
  c::register_rigs(lib);
  c::register_clips(snd);
  // Equal counts rule out a sprite registered but not listed as well as a listed name that was
  // lost. A name listed twice would also show, since it fills a single entry.
  EXPECT_EQ(cat.size(), c::sprite_names().size());
  EXPECT_EQ(lib.size(), c::rig_names().size());
  // Effects and music go into the same library. If an effect and a theme shared a name, one entry
  // would stand for both and the size would fall short of the sum.
  EXPECT_EQ(snd.size(), c::clip_names().size() + c::music_names().size());
}

}  // namespace
