// The end of every story scene, stage by stage in story order: its notice (title, icon, hold), the calls it
// makes and when, the badges it lights, what it stores, and the next stage half a second after the panel
// goes away. Then the owned-item letters, and the prologue's branch.
#include <sstream>

#include "engine/ui/image.hpp"
#include "game/equipment/sword_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/story/story_script.hpp"
#include "tests/game/story/story_fixture.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {

using ev_t = qm::event_script;
// In seconds: 0.025 s, a frame and a half at 60 frames a second. An event may be noticed a frame
// late, but not two.
constexpr double tolerance = 1.5 / 60.0;

// One row of the table. The rows run in order in a single game, so a row's expectations build on
// what the rows before it left. For example, FRIEND_1_GET_BOOL is stored as 1 by stage 6, as 0 by
// stage 7 and as 1 again by stage 31.
struct end_case {
  int stage;
  // The next stage is expected half a second after this. Stage 11, with 2.5, stores its progress
  // at 2.5 s and starts the next stage at 3.0 s.
  double close;        // seconds from the end's start until the panel is sent away and the progress stored
  // Compared character by character, so the two blanks that close stage 1's title are part of the
  // expectation. An empty title also means the panel must stay away.
  const char* title;   // the notice's English title, "" for none
  int icon_list;       // -1 none shown, 0 feature, 1 pet
  // Read when icon_list is 0 or 1; with -1 it has no effect.
  int icon;            // its picture in the list
  // The complete set: a badge not named here must still be off after the end.
  const char* badges;  // the badges lit, blank-separated
  // The complete list too: an empty string means that the end makes no recorded call at all, and
  // an extra call fails the row.
  const char* calls;   // "seconds owner operation" entries, ";"-separated, in order
  // An empty string checks nothing; it does not claim that the end stores no key.
  const char* keys;    // integer keys stored, "KEY=value" blank-separated
  const char* armor;   // the letter the armors gain, "" for none
};

constexpr const char* notice_calls = "0 sound get_achive_play; 0 fx FX_item_get_play";

// Every story stage, as its end is meant to run (the plain ones hold 1 s and grant nothing).
const end_case kCases[] = {
    {1, 3.0, "Blacksmith activity!  ", 0, 0, "new_blacksmith",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play; 1 npc npc_blacksmith_go_left",
     "", ""},
    {2, 3.0, "Healing magic active!", 1, 0, "", "0 sound get_achive_play; 0 fx FX_item_get_play; 0 player friend_show_chk",
     "PET_1_LEVEL=1", ""},
    {3, 3.0, "Artifact activity!", 0, 4, "new_item",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play; 0 npc npc_people_treasure_go_left",
     "", ""},
    {4, 3.0, "Lightning magic active!", 1, 1, "",
     "0 sound get_achive_play; 0 fx FX_item_get_play; 0 player friend_show_chk", "PET_2_LEVEL=1", ""},
    {5, 3.0, "Open shop!", 0, 1, "new_shop",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play; 0 npc npc_shop_go_left", "", ""},
    {6, 3.0, "Robin Joins!", -1, 0, "",
     "0 npc npc_friend_1_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 3 player friend_show_chk",
     "FRIEND_1_GET_BOOL=1", ""},
    {7, 1.0, "", -1, 0, "new_cloth_obj", "1 player friend_show_chk", "FRIEND_1_GET_BOOL=0", "a"},
    {8, 1.0, "", -1, 0, "", "", "", ""},
    {9, 1.0, "", -1, 0, "", "", "", ""},
    {10, 3.0, "Achievement open!", 0, 2, "",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play; 0 npc npc_soldier_1_go_left", "",
     ""},
    {11, 2.5, "Duncan joins!", -1, 0, "",
     "0 npc npc_friend_3_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_3_GET_BOOL=1", ""},
    {12, 1.0, "", -1, 0, "", "0 npc npc_blacksmith_go_left", "", ""},
    {13, 3.0, "Dungeon!", 0, 3, "new_dungeon",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play", "", ""},
    {14, 3.0, "Aron joins!", -1, 0, "",
     "0 npc npc_friend_4_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_4_GET_BOOL=1", ""},
    {16, 1.0, "", -1, 0, "", "1 player friend_show_chk", "FRIEND_4_GET_BOOL=0", ""},
    {18, 1.0, "", -1, 0, "", "1 player friend_show_chk", "FRIEND_3_GET_BOOL=0", ""},
    {19, 3.0, "Summon!", 0, 5, "new_summon",
     "0 player new_battle_home_show; 0 sound get_achive_play; 0 fx FX_item_get_play", "SUMMON_ENT_LV=1", ""},
    {20, 1.0, "", -1, 0, "new_cloth_obj", "1 npc npc_friend_1_obj_go_right_and_hide", "", "b"},
    {22, 1.0, "", -1, 0, "", "", "", ""},
    {24, 2.5, "Aron joins!", -1, 0, "",
     "0 npc npc_friend_4_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_4_GET_BOOL=1", ""},
    {26, 1.0, "", -1, 0, "", "", "", ""},
    {28, 1.0, "", -1, 0, "", "", "", ""},
    {30, 2.0, "", -1, 0, "new_cloth_obj", "0 npc npc_soldier_1_go_left", "", "c"},
    {31, 2.0, "Robin Joins!", -1, 0, "",
     "0 npc npc_friend_1_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_1_GET_BOOL=1", ""},
    {32, 1.0, "", -1, 0, "", "1 player friend_show_chk", "FRIEND_4_GET_BOOL=0", ""},
    {35, 1.0, "", -1, 0, "", "", "", ""},
    {38, 2.0, "Kundu joins!", -1, 0, "",
     "0 npc npc_friend_5_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_5_GET_BOOL=1", ""},
    {39, 1.0, "", -1, 0, "", "", "", ""},
    {44, 2.0, "", -1, 0, "", "2 player friend_show_chk", "FRIEND_5_GET_BOOL=0", ""},
    {45, 2.0, "Duncan joins!", -1, 0, "",
     "0 npc npc_friend_3_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_3_GET_BOOL=1", ""},
    {46, 1.0, "", -1, 0, "", "", "", ""},
    {47, 1.0, "", -1, 0, "", "", "", ""},
    {50, 2.0, "", -1, 0, "", "2 player friend_show_chk", "FRIEND_1_GET_BOOL=0", ""},
    {51, 1.0, "", -1, 0, "", "", "", ""},
    {55, 1.0, "", -1, 0, "", "", "", ""},
    {60, 2.0, "", -1, 0, "", "0 npc npc_soldier_1_go_left", "", ""},
    {65, 1.0, "", -1, 0, "", "", "", ""},
    {69, 1.0, "", -1, 0, "", "", "", ""},
    {70, 1.0, "", -1, 0, "", "", "", ""},
    {77, 1.0, "", -1, 0, "new_cloth_obj", "0 npc npc_extra_go_left", "", "d"},
    {85, 1.0, "", -1, 0, "", "", "", ""},
    {90, 2.0, "Robin Joins!", -1, 0, "",
     "0 npc npc_friend_1_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_1_GET_BOOL=1", ""},
    {95, 1.0, "", -1, 0, "", "", "", ""},
    {99, 1.0, "", -1, 0, "", "", "", ""},
    {100, 2.0, "", -1, 0, "new_cloth_obj", "2 player friend_show_chk", "FRIEND_3_GET_BOOL=0", "e"},
    {101, 1.0, "", -1, 0, "", "0 npc npc_blacksmith_go_left", "", ""},
    {102, 1.0, "", -1, 0, "", "", "", ""},
    {103, 1.0, "", -1, 0, "", "", "", ""},
    {110, 2.0, "Kundu joins!", -1, 0, "",
     "0 npc npc_friend_5_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_5_GET_BOOL=1", ""},
    {120, 1.0, "", -1, 0, "", "", "", ""},
    {130, 1.0, "", -1, 0, "", "", "", ""},
    {140, 1.0, "", -1, 0, "", "", "", ""},
    {150, 1.0, "", -1, 0, "", "", "", ""},
    {160, 1.0, "", -1, 0, "", "", "", ""},
    {169, 1.0, "", -1, 0, "", "", "", ""},
    {170, 2.0, "", -1, 0, "", "2 player friend_show_chk", "FRIEND_5_GET_BOOL=0", ""},
    {171, 1.0, "", -1, 0, "", "", "", ""},
    {180, 2.5, "Aron joins!", -1, 0, "",
     "0 npc npc_friend_4_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_4_GET_BOOL=1", ""},
    {181, 1.0, "", -1, 0, "new_cloth_obj", "0 npc npc_extra_go_left", "", "f"},
    {190, 1.0, "", -1, 0, "", "", "", ""},
    {199, 1.0, "", -1, 0, "", "", "", ""},
    {200, 1.0, "", -1, 0, "", "", "", ""},
    {210, 1.0, "", -1, 0, "", "", "", ""},
    {220, 1.0, "", -1, 0, "", "", "", ""},
    {230, 1.0, "", -1, 0, "", "", "", ""},
    {240, 1.0, "", -1, 0, "", "", "", ""},
    {248, 1.0, "", -1, 0, "", "", "", ""},
    {249, 1.0, "", -1, 0, "", "", "", ""},
    {250, 2.0, "", -1, 0, "new_item", "2 player friend_show_chk", "FRIEND_4_GET_BOOL=0 ARTIFACT_MAMMON=1", ""},
    {251, 1.0, "", -1, 0, "", "", "", ""},
    {260, 1.0, "", -1, 0, "", "", "", ""},
    {270, 2.0, "Elisha joins!", -1, 0, "",
     "0 npc npc_friend_2_obj_go_left; 0 sound get_achive_play; 0 fx FX_item_get_play; 2 player friend_show_chk",
     "FRIEND_2_GET_BOOL=1", ""},
    {280, 1.0, "", -1, 0, "", "", "", ""},
    {290, 1.0, "", -1, 0, "", "", "", ""},
    {300, 1.0, "", -1, 0, "", "", "", ""},
    {315, 1.0, "", -1, 0, "", "", "", ""},
    {330, 1.0, "", -1, 0, "", "", "", ""},
    {349, 1.0, "", -1, 0, "", "", "", ""},
    {350, 2.0, "", -1, 0, "new_item", "2 player friend_show_chk", "ARTIFACT_LILITH=1", ""},
    {351, 1.0, "", -1, 0, "", "1 npc npc_dark_shop_go_left", "", ""},
    {365, 1.0, "", -1, 0, "", "", "", ""},
    {380, 1.0, "", -1, 0, "", "", "", ""},
    {399, 1.0, "", -1, 0, "", "", "", ""},
    {400, 1.0, "", -1, 0, "new_cloth_obj", "", "", "g"},
    {425, 1.0, "", -1, 0, "", "", "", ""},
    {450, 1.0, "", -1, 0, "new_summon", "0 player new_battle_home_show", "", ""},
    {475, 1.0, "", -1, 0, "", "", "", ""},
    {498, 1.0, "", -1, 0, "", "", "", ""},
    {499, 1.0, "", -1, 0, "", "", "", ""},
    {500, 1.0, "", -1, 0, "", "1 sword king_sword_get", "SWORD_62_LEVEL=1", ""},
};

// These are switched off before a row and compared after it. A new badge object has to be added
// here as well, or a row naming it would not have it checked.
constexpr const char* kBadgeObjects[] = {"new_blacksmith", "new_item", "new_shop", "new_dungeon", "new_summon",
                                         "new_cloth_obj"};
// The position in this array is the value of icon_list. No row uses 2, so the armor picture must
// stay fully transparent at every stage.
constexpr const char* kIconObjects[] = {"info_icon_Image", "info_icon_pet_Image", "info_icon_armor_Image"};

// Cuts the text at the separator, trims blanks around the pieces and drops the empty ones. "0 npc
// a; 1 fx b" at ';' gives "0 npc a" and "1 fx b", and an empty text gives an empty list.
std::vector<std::string> split(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last piece has no separator after it, so the loop leaves it in cur.
  out.push_back(cur);
  std::vector<std::string> trimmed;
  for (std::string& p : out) {
    const auto b = p.find_first_not_of(' ');
    // A blank piece is dropped rather than kept as "". Without this an empty calls column would
    // give one entry and never match a stage that makes no calls.
    if (b == std::string::npos) continue;
    // The length runs from the first to the last non-blank character: for " 0 fx play" these are
    // at 1 and 9, so 9 characters are kept. The search from the back must find something, since
    // the one from the front did.
    trimmed.push_back(p.substr(b, p.find_last_not_of(' ') - b + 1));
  }
  return trimmed;
}

// Adds the means to drive a scene up to the very press or frame that starts its end, so that the
// tests can time everything from that moment.
class event_end : public story_fixture {
 protected:
  // Starts the end of a stage's scene as its last press would, and returns the moment it started.
  double run_end(int stage) {
    // The count is set to one below the stage whatever ran before, which lets the table skip
    // stages: after stage 14 the count is 14, and the row for stage 16 sets it to 15.
    gs.game.stage_num = stage;
    gs.game.event_ok_count = stage - 1;
    // Read before event_chk, which may start the end by itself when there is no scene to play. The
    // loop is then skipped and the current time returned.
    const int ends = ev().event_end_count();
    ev().event_chk();
    // A written scene plays first: its buttons are pressed as soon as they show.
    while (ev().event_end_count() == ends) {
      if (shown("event_next_btn")) {
        // Cleared before every press, so that what the earlier steps of the scene recorded is gone
        // and the calls left begin with the press that started the end.
        calls.clear();
        const double t = now();
        h->click("event_next_btn");
        if (ev().event_end_count() != ends) return t;
      } else {
        // It is not known beforehand whether this frame will start the end, so the number of calls
        // is noted rather than the list cleared. If it does, the older calls are cut off and those
        // made within the frame stay, with the time from before it.
        const std::size_t before = calls.size();
        const double t = now();
        h->frame();
        // A last step that presses on by itself (the ending page) starts the end within this frame.
        if (ev().event_end_count() != ends) {
          calls.erase(calls.begin(), calls.begin() + std::ptrdiff_t(before));
          return t;
        }
      }
    }
    return now();
  }
  // Any list but 0 gives the pet pictures. The caller asks only for a lit icon, and the table
  // lights lists 0 and 1 alone.
  const std::vector<std::string>& sprites(int list) {
    return list == 0 ? ev().info_icon_sprite_script : ev().info_icon_pet_sprite_script;
  }
};

TEST_F(event_end, EveryStagesEndInStoryOrder) {
  start_at(1, 0);
  record();
  // Stage 19's own step raises the first summon's level before its end; while its scene is not written,
  // the level stands as that step would leave it.
  if (qm::story::game_story().find_scene(19) == nullptr) gs.game.summon_ent_lv = 1;
  std::size_t checked = 0;
  for (const end_case& c : kCases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    // Badges stay lit from row to row otherwise, and new_cloth_obj from stage 7 would hide a stage
    // 20 that failed to light it. The title is emptied below for the same reason.
    for (const char* b : kBadgeObjects) h->object(b)->set_active(false);
    ev().info_text_1->set_text("");
    next_stages.clear();
    calls.clear();
    // The armor letters add up over the whole run, so a row is checked by what it appends and not
    // by the full string.
    const std::string armor_before = gs.game.armor_save_string;
    const double t0 = run_end(c.stage);
    // Gives the end one frame to put up its notice. The times below are taken from t0, so this
    // frame is counted in them.
    h->frame();

    // The notice from the first frame, with its icon or none.
    const bool notice = c.title[0] != '\0';
    EXPECT_EQ(ev().event_info_y_pos, notice ? ev_t::info_shown : ev_t::info_away);
    if (notice) {
      EXPECT_EQ(text_of("info_text_1"), c.title);
    }
    // All three pictures are checked on every row, so a picture left showing by an earlier notice
    // fails too. They are told apart by alpha, which must be exactly 1 or 0.
    for (int i = 0; i < 3; ++i) {
      const eng::ui_image* img = h->find<eng::ui_image>(kIconObjects[i]);
      const bool lit = i == c.icon_list;
      EXPECT_EQ(img->color().a, lit ? 1.0f : 0.0f) << kIconObjects[i];
      if (lit) {
        EXPECT_EQ(img->sprite_name(), sprites(i)[std::size_t(c.icon)]);
      }
    }
    EXPECT_FALSE(shown("event_pop_obj")) << "the overlay closes";

    // The close: the panel away and the progress stored, the next stage 0.5 s later.
    const double close = time_until([&] { return h->store().get_int("EVENT_OK_COUNT") == c.stage; }, 5.0);
    EXPECT_NEAR(now() - t0, c.close, tolerance);
    EXPECT_GE(close, 0.0);
    EXPECT_EQ(ev().event_info_y_pos, ev_t::info_away);
    // Nothing may have started at the close itself; the half second between the two is part of
    // what is tested.
    EXPECT_TRUE(next_stages.empty());
    ASSERT_TRUE(run_until([&] { return !next_stages.empty(); }, 1.0));
    EXPECT_NEAR(next_stages[0] - t0, c.close + 0.5, tolerance);
    EXPECT_EQ(gs.game.event_ok_count, c.stage);

    // Its calls, in order and on time.
    const std::vector<std::string> want = split(c.calls, ';');
    // Compared once the next stage has started, so that late calls such as stage 6's at 3 s are
    // in. This is an ASSERT because the loop below indexes calls by the wanted entries.
    ASSERT_EQ(calls.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      // "3 player friend_show_chk" reads as the time 3, the owner "player" and the operation
      // "friend_show_chk". The last two are joined again with a blank to match the recorded form.
      std::istringstream in(want[i]);
      double at = 0;
      std::string owner, op;
      in >> at >> owner >> op;
      EXPECT_EQ(calls[i].second, owner + " " + op);
      EXPECT_NEAR(calls[i].first - t0, at, tolerance) << calls[i].second;
    }
    // Its badges, its stored keys, its armor.
    const std::vector<std::string> lit = split(c.badges, ' ');
    for (const char* b : kBadgeObjects) {
      const bool expected = std::find(lit.begin(), lit.end(), b) != lit.end();
      EXPECT_EQ(h->object(b)->active_self(), expected) << b;
    }
    for (const std::string& kv : split(c.keys, ' ')) {
      const auto eq = kv.find('=');
      // The default of -1 keeps a key that was never written from passing as 0, which matters for
      // rows such as FRIEND_1_GET_BOOL=0.
      EXPECT_EQ(h->store().get_int(kv.substr(0, eq), -1), std::stoi(kv.substr(eq + 1))) << kv;
    }
    EXPECT_EQ(gs.game.armor_save_string, armor_before + c.armor);
    // The string in memory is checked on every row, the stored one only where a letter is gained.
    if (c.armor[0] != '\0') {
      EXPECT_EQ(h->store().get_string("ARMOR_SAVE_STRING"), gs.game.armor_save_string);
    }
    ++checked;
  }
  // Adding or removing a row means changing this number as well.
  EXPECT_EQ(checked, 90u) << "every story stage";
  // What the summon, artifact and weapon ends left.
  EXPECT_NE(h->store().get_string("SUMMON_SAVE_STRING").find('a'), std::string::npos);
  EXPECT_NE(h->store().get_string("SUMMON_SAVE_STRING").find('o'), std::string::npos);
  // 14 is the place of 'o' when 'a' counts as 0, the letter looked for just above.
  EXPECT_EQ(gs.summon.get_summon_num, 14);
  EXPECT_EQ(gs.game.sword_level[62], 1);
  EXPECT_FALSE(h->object("friend_4")->active_self()) << "stage 16 switched Aron's figure off";
}

// Runs two ends whose letter is already there. The strings are compared whole, so a second 'a'
// fails, and so does any change to the filler behind it.
TEST_F(event_end, AnOwnedLetterIsNotAddedAgain) {
  start_at(7, 6);
  record();
  gs.game.armor_save_string = "a";
  run_end(7);
  // Past stage 7's close at 1.0 s and its next stage at 1.5 s. The 3.6 s below does the same for
  // stage 19, with 3.0 s and 3.5 s.
  h->advance(1.6);
  EXPECT_EQ(gs.game.armor_save_string, "a");
  EXPECT_EQ(h->store().get_string("ARMOR_SAVE_STRING"), "a");
  gs.game.summon_save_string = "a00000000000000";
  run_end(19);
  h->advance(3.6);
  EXPECT_EQ(gs.game.summon_save_string, "a00000000000000") << "the panel's filler and the letter, unchanged";
}

// The table sees stage 44's key only after the close. This test pins the moment it is written, at
// 1 s, against the call at 2 s.
TEST_F(event_end, StageFortyFourStoresKundusLeaveASecondBeforeThePartyIsShown) {
  start_at(44, 43);
  record();
  // Puts him in the party first, so that his leaving has something to change.
  gs.game.friend_5_get_bool = 1;
  const double t0 = run_end(44);
  ASSERT_TRUE(run_until([&] { return h->store().get_int("FRIEND_5_GET_BOOL", -1) == 0; }, 2.0));
  EXPECT_NEAR(now() - t0, 1.0, tolerance);
  EXPECT_TRUE(calls.empty()) << "the party is not shown yet";
  ASSERT_TRUE(run_until([&] { return !calls.empty(); }, 2.0));
  EXPECT_NEAR(now() - t0, 2.0, tolerance);
  EXPECT_EQ(calls[0].second, "player friend_show_chk");
}

// run_end returns as soon as the end has started and no time is advanced after it, so the hook
// must have run by then, and exactly once.
TEST_F(event_end, AutoPlaysBarIsBackFromTheEndsFirstFrame) {
  start_at(8, 7);
  record();
  int shows = 0;
  ev().hooks.auto_play_event_end_re_show = [&] { ++shows; };
  gs.monster.auto_play_true_chk = true;
  run_end(8);
  EXPECT_EQ(shows, 1);
}

class prologue_end : public story_fixture {};

TEST_F(prologue_end, EachPartOfThePrologueMovesItsProgressOn) {
  start_at(2, 1);
  record();
  int battles = 0;
  int strikes = 0;
  ev().hooks.battle_start = [&] { ++battles; };
  ev().hooks.player_act_ani = [&] { ++strikes; };
  // Sets the progress by hand before playing a part, so a part is tested from its own starting
  // value and not from what the one before it left.
  auto end_part = [&](int intro) {
    gs.game.intro_chk = intro;
    ev().begin_prologue_part(1);
    ev().event_ok_btn_click();
    h->frame();
  };
  const int stored_before = h->store().get_int("EVENT_OK_COUNT", -1);
  // A known value other than 100, so that the 100 found at the end must have been stored by the
  // last part.
  h->store().set_int("INTRO_CHK", 0);
  end_part(0);
  EXPECT_EQ(battles, 1);
  EXPECT_EQ(gs.game.intro_chk, 0);

  // Set before the part ends because the damage is worked out from it: 1000000 / 10000 = 100,
  // times 3 gives 300.
  gs.monster.monster_hp = eng::decimal(1000000);
  end_part(1);
  EXPECT_EQ(gs.game.damage_total, eng::decimal(300)) << "a ten-thousandth times three of the boss's hit points";
  EXPECT_EQ(strikes, 1);
  EXPECT_TRUE(gs.game.battle_start);
  EXPECT_TRUE(gs.game.command_start);
  EXPECT_EQ(gs.game.intro_chk, 2);

  end_part(3);
  EXPECT_EQ(gs.game.intro_chk, 4);
  end_part(4);
  EXPECT_EQ(gs.game.intro_chk, 5);
  end_part(5);
  EXPECT_EQ(gs.game.intro_chk, 5) << "nothing for a value without a change";
  // The store is still without the finishing value here; the part that starts from 6 writes it, in
  // memory and in the store alike.
  EXPECT_NE(h->store().get_int("INTRO_CHK", -1), 100);
  end_part(6);
  EXPECT_EQ(gs.game.intro_chk, 100);
  EXPECT_EQ(h->store().get_int("INTRO_CHK", -1), 100);
  h->advance(1.0);
  EXPECT_TRUE(next_stages.empty()) << "the prologue's ends start no stage";
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT", -1), stored_before);
}

TEST_F(prologue_end, TheBossHintsPressSlowsTimeAndEndsThePart) {
  start_at(2, 1);
  record();
  eng::scene_object* left = h->object("event_pop_left");
  // A starting place that differs from the expected one in x and y, so the press has to move the
  // panel. The z of 3 must come through unchanged.
  left->set_local_position(20, 130, 3);
  gs.game.intro_chk = 2;
  ev().begin_prologue_part(1);
  ev().event_ok_btn_click();
  EXPECT_FLOAT_EQ(eng::time::time_scale(), 0.1f);
  // Both moves happen within the press, with no frame run in between: 2 becomes 3, and the end
  // then takes 3 to 4 as in the test above.
  EXPECT_EQ(gs.game.intro_chk, 4) << "3 at the press, 4 by the end it starts";
  EXPECT_EQ(left->local_position(), (eng::vec3{-130, 250, 3}));
  EXPECT_EQ(ev().talk_step, 2);
  EXPECT_EQ(ev().event_end_count(), 1);
  // The time scale belongs to no one object and would outlast this test, slowing whatever runs
  // next. The checks above are EXPECTs, so a failed one still reaches this line.
  eng::time::set_time_scale(1.0f);
}

}  // namespace
}  // namespace qm_test
