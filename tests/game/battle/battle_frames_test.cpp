// A running battle's frames: they allocate nothing between taps, and every picture, rig, skin and
// animation the battle names is one the content has. Counts every operator new of the main thread in this
// test binary (the sound effects are synthesised on a worker thread that may still be at work).
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "tests/game/battle/battle_fixture.hpp"

namespace {
std::atomic<long> g_allocations{0};
// The frames run on the main thread; the other threads' allocations are not theirs.
const std::thread::id g_main_thread = std::this_thread::get_id();
}  // namespace

void* operator new(std::size_t n) {
  if (std::this_thread::get_id() == g_main_thread) ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (std::this_thread::get_id() == g_main_thread) ++g_allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return ::operator new(n, std::nothrow); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace qm_test {
namespace {

using gm = qm::game_manager;

class battle_frames : public battle_fixture {};

TEST_F(battle_frames, FramesBetweenTapsAllocateNothing) {
  for (int n = 1; n <= 5; ++n) h->store().set_int("FRIEND_" + std::to_string(n) + "_GET_BOOL", 1);
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([] { return gm::command_start; }, 5.0));
  // Strike a few times, so the strips have moved and the monster has been hurt and replaced.
  for (int i = 0; i < 20; ++i) {
    tap_correct();
    h->frames(6);
  }
  h->frames(60);  // every sequence the taps started has ended
  ASSERT_TRUE(gm::command_start);
  const long before = g_allocations.load();
  for (int i = 0; i < 120; ++i) {
    qm::battle_ui_script::monstart_attack_x_pos = qm::battle_ui_script::attack_timer_empty;  // no attack now
    h->frame();
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
}

TEST_F(battle_frames, EveryNameTheBattleUsesIsInTheContent) {
  eng::log::clear();
  start_game();
  start_battle();
  ASSERT_TRUE(run_until([] { return gm::command_start; }, 5.0));
  // A wave, its end, the boss, the boss's attack, the clear and the next stage.
  for (int i = 0; i < 2500 && gm::stage_num == 1; ++i) {
    qm::battle_ui_script::hp_player_now = gm::player_max_hp;
    tap_correct();
    h->frames(3);
    if (i % 200 == 0) tap_wrong();
  }
  EXPECT_EQ(gm::stage_num, 2);
  const auto& sprites = eng::sprite_catalog::global();
  for (const auto& obj : h->current()->objects()) {
    for (const auto& c : obj->components()) {
      if (auto* img = dynamic_cast<const eng::ui_image*>(c.get())) {
        if (!img->sprite_name().empty()) {
          EXPECT_TRUE(sprites.contains(img->sprite_name())) << obj->name();
        }
      }
      if (auto* r = dynamic_cast<const eng::sprite_renderer*>(c.get())) {
        if (!r->sprite().empty()) {
          EXPECT_TRUE(sprites.contains(r->sprite())) << obj->name();
        }
      }
      if (auto* f = dynamic_cast<const eng::skeleton_animation*>(c.get())) {
        EXPECT_TRUE(f->has_rig()) << obj->name();
      }
    }
  }
  for (const auto& line : eng::log::lines()) {
    for (const char* bad : {"no animation", "no skin", "no slot", "unknown sprite", "no rig named", "no clip named"}) {
      EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace qm_test
