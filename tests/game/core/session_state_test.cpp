// The game state belongs to its session: two sessions, one after the other, each play their own save,
// and the erase's reset makes every record a new game's while the scene's sound player stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/skeleton_animation.hpp"
#include "engine/store/kv_store.hpp"
#include "game/battle/player_act.hpp"
#include "game/content/sound_script.hpp"
#include "game/core/game_manager.hpp"
#include "game/equipment/armor_script.hpp"
#include "game/rewards/summon_script.hpp"
#include "game/scenes/scenes.hpp"
#include "game/state/game_state.hpp"
#include "game/state/state_fields.hpp"
#include "tests/harness/harness.hpp"

namespace {

// A row's value in a state, as text.
std::string row_text(qm::game_state& gs, const qm::state::field& f) {
  const qm::state::field_ref ref = f.ref_in(gs);
  if (const auto* p = std::get_if<int*>(&ref)) return std::to_string(**p);
  if (const auto* p = std::get_if<std::int64_t*>(&ref)) return std::to_string(**p);
  if (const auto* p = std::get_if<eng::decimal*>(&ref)) return (*p)->to_string();
  if (const auto* p = std::get_if<std::string*>(&ref)) return **p;
  return {};
}

struct session_save {
  int stage;
  int robin;           // FRIEND_1_GET_BOOL
  std::string armors;  // ARMOR_SAVE_STRING
  int wolf_level;      // SUMMON_WOLF_LV
};

// Plays the village of a save in a harness of its own; the state outlives the harness, as the
// session's does a scene.
void play(qm::game_state& gs, const session_save& save) {
  eng::testing::harness h;
  qm::register_content();
  qm::register_scenes(gs, h.scenes());
  h.store().set_int("INTRO_CHK", qm::kIntroDone);
  h.store().set_int("EVENT_OK_COUNT", 1000);
  h.store().set_int("STAGE_NUM", save.stage);
  h.store().set_int("FRIEND_1_GET_BOOL", save.robin);
  h.store().set_string("ARMOR_SAVE_STRING", save.armors);
  h.store().set_int("SUMMON_WOLF_LV", save.wolf_level);
  ASSERT_TRUE(h.load("play"));
  h.frame();
  h.frame();
  auto* player = h.find_component<qm::player_act>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->friend_skelton_ani[0], nullptr);
  // What the scene shows comes from this session's record, not from one made before it.
  EXPECT_EQ(player->friend_skelton_ani[0]->object().active_self(), save.robin == 1) << "stage " << save.stage;
  const bool* h_armor = qm::armor_script::armor_get_flag(gs, 'h');
  ASSERT_NE(h_armor, nullptr);
  EXPECT_EQ(*h_armor, save.armors.find('h') != std::string::npos) << "stage " << save.stage;
  EXPECT_EQ(qm::summon_script::level_of(gs, 1), save.wolf_level) << "stage " << save.stage;
}

TEST(SessionState, TwoSessionsEachPlayTheirOwnSave) {
  const session_save first{7, 1, "0h", 4};
  const session_save second{3, 0, "0a", 2};
  qm::game_state a;
  play(a, first);
  qm::game_state b;
  play(b, second);
  // The second session changed nothing of the first's.
  EXPECT_EQ(a.game.stage_num, 7);
  EXPECT_EQ(a.game.friend_1_get_bool, 1);
  EXPECT_TRUE(a.armor.armor_h_get_bool);
  EXPECT_EQ(a.game.summon_wolf_lv, 4);
  EXPECT_EQ(b.game.stage_num, 3);
  EXPECT_FALSE(b.armor.armor_h_get_bool);
}

TEST(SessionState, ResetMakesEveryStoredRecordANewGamesAndKeepsTheSoundPlayer) {
  qm::game_state gs;
  eng::testing::harness h;
  qm::register_content();
  qm::register_scenes(gs, h.scenes());
  h.store().set_int("INTRO_CHK", qm::kIntroDone);
  h.store().set_int("STAGE_NUM", 40);
  h.store().set_string("GOLD_TOTAL", "123456");
  h.store().set_int("GEM_TOTAL", 77);
  h.store().set_int("ARCHIVE_STEP_3_ATK", 2);
  ASSERT_TRUE(h.load("play"));
  h.frame();
  ASSERT_EQ(gs.game.stage_num, 40);
  ASSERT_NE(gs.sound, nullptr);
  qm::sound_script* player = gs.sound;
  gs.reset();
  EXPECT_EQ(gs.sound, player);
  // Every row the save knows reads as a fresh state's.
  qm::game_state fresh;
  for (const qm::state::field& f : qm::state::fields()) EXPECT_EQ(row_text(gs, f), row_text(fresh, f)) << f.key;
  EXPECT_EQ(gs.game.stage_num, 0);
  EXPECT_EQ(gs.game.gem_total, 0);
  EXPECT_EQ(gs.archive.archive_step_3_atk, 0);
  EXPECT_EQ(gs.monster.monster_hp, eng::decimal(1));
  EXPECT_EQ(gs.player.battle_ready, 5);
  EXPECT_EQ(gs.text.king_sword_name, std::string("Demon King's Sword"));
}

}  // namespace
