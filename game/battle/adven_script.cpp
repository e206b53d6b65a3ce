/*
 * Lays out a random trap course for each adventure run and animates the overlay around it.
 * Starting a run shows the trap layer, hides the battle's own parts, launches the bar, icon and
 * hint coroutines, then places the traps. The icon and the hint live only while adven_bool is
 * true, so that flag must be set before adven_start. The ground sensor works separately, arming
 * the jump that the hero's component spends.
 */
#include "game/battle/adven_script.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/player_act.hpp"

namespace qm {

namespace {

void show(eng::scene_object* o, bool on) {
  if (o != nullptr) o->set_active(on);
}

}  // namespace

void adven_script::start() {
  show(trap_obj, false);
  show(trap_ui, false);
  if (adven_info_text != nullptr) adven_info_text->object().set_active(false);
  wait_0033 = eng::wait(0.033f);
}

void adven_script::adven_start() {
  start_coroutine(run_icon_corou(), &icon_token_);
  show(trap_obj, true);
  show(trap_ui, true);
  for (eng::scene_object* o : battle_only) show(o, false);
  start_coroutine(top_set_down(), &top_token_);
  start_coroutine(adven_info_text_ani(), &info_token_);

  trap_total_string = std::string(all_trap_sets);
  // Every set is parked first, or sets from the last course that are not drawn this time would
  // stay on the way.
  for (eng::scene_object* set : trap_set_obj) {
    if (set == nullptr) continue;
    const eng::vec3 p = set->local_position();
    set->set_local_position(p.x, parked_height, p.z);
  }
  for (int k = 1; k <= course_length && !trap_total_string.empty(); ++k) {
    const int i = eng::random().range_int(0, int(trap_total_string.size()));
    select_trap = trap_total_string.substr(std::size_t(i), 1);
    // The letter gives the index: 'c' is 2. Drawn third (k = 3), that set goes to x 6000.
    const std::size_t set = std::size_t(select_trap[0] - 'a');
    if (set < trap_set_obj.size() && trap_set_obj[set] != nullptr) {
      eng::scene_object* o = trap_set_obj[set];
      o->set_local_position(trap_pitch * float(k), trap_height, o->local_position().z);
    }
    // Removing the letter keeps a set from being drawn twice; 13 draws leave five letters.
    trap_total_string.erase(std::size_t(i), 1);
  }
}

// Shares the bar's token with the slide down, so the two never pull against each other.
void adven_script::adven_end() { start_coroutine(top_set_up(), &top_token_); }

void adven_script::adven_trap_hide() {
  show(trap_obj, false);
  show(trap_ui, false);
  for (eng::scene_object* o : battle_only) show(o, true);
}

void adven_script::set_top_y(float y) {
  if (top_set == nullptr) return;
  const eng::vec3 p = top_set->local_position();
  top_set->set_local_position(p.x, y, p.z);
}

eng::sequence adven_script::top_set_down() {
  // From 700 to 460 takes 16 steps of 15, about half a second. The height is read from the bar
  // itself, so a slide begun midway continues from there.
  while (top_set != nullptr && top_set->local_position().y > top_shown_y) {
    set_top_y(top_set->local_position().y - top_step);
    co_await wait_0033;
  }
}

eng::sequence adven_script::top_set_up() {
  while (top_set != nullptr && top_set->local_position().y < top_hidden_y) {
    set_top_y(top_set->local_position().y + top_step);
    co_await wait_0033;
  }
}

eng::sequence adven_script::run_icon_corou() {
  while (gs.player.adven_bool) {
    if (run_icon != nullptr && camera_obj != nullptr) {
      const eng::vec3 p = run_icon->local_position();
      // At camera x 26000, the last trap's place, the icon stands at 325.
      run_icon->set_local_position(camera_obj->world_position().x * run_icon_rate, p.y, p.z);
    }
    co_await wait_0033;
  }
}

eng::sequence adven_script::adven_info_text_ani() {
  eng::scene_object* hint = adven_info_text != nullptr ? &adven_info_text->object() : nullptr;
  co_await eng::wait(info_delay);
  // The run may have ended during the delay; then the hint is not shown at all.
  if (!gs.player.adven_bool) co_return;
  show(hint, true);
  // It goes out after its last blink, or at once when the run stops.
  for (ani_count = 0; ani_count < info_blinks; ++ani_count) {
    if (adven_info_text != nullptr) adven_info_text->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    co_await wait_0033;
    if (!gs.player.adven_bool) break;
    if (adven_info_text != nullptr) adven_info_text->set_color({1.0f, 1.0f, 1.0f, 0.8f});
    co_await wait_0033;
    if (!gs.player.adven_bool) break;
  }
  show(hint, false);
}

// Only ever sets jump_ready; player_jump clears it when a jump is taken.
void adven_ground_chk::contact(const std::string& other) {
  if (!gs.player.adven_bool) return;
  if (other == ground_1 || other == ground_2 || other == stone) gs.player.jump_ready = true;
}

}  // namespace qm
