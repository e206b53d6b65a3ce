/*
 * Runs the game's visual effects on request: a public call works out a position, writes it to a
 * display or burst, and starts a sequence that steps pictures, alpha or scale between waits.
 * Almost all of it goes through small helpers that ignore null objects, so a scene without some
 * displays still runs. Alpha carries state: 0 marks a slash or level-up flash as free and ends the
 * bomb's frame loop. Flags in gs.effect end the red tint and turn the fever banner, which update()
 * moves every frame, from entering to leaving. awake() must come first, since it hides the slashes
 * and sets their distance.
 */
#include "game/actors/effect_script.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/time.hpp"
#include "game/actors/npc_script.hpp"
#include "game/content/sound_script.hpp"
#include "game/state/game_state.hpp"

namespace qm {

namespace {


// Takes a pointer to a sound_script method, so every caller shares one null check and a game
// without sound skips the call.
void sound(game_state& gs, void (sound_script::*op)()) {
  if (gs.sound != nullptr) (gs.sound->*op)();
}

// The story figures' moves that the blast asks of the actor component. Each is called once the actor component
// has it; until then the blast says so in one line and goes on without it.
template <class N = npc_script>
void king_boss_view(N* npc) {
  // The test depends on N, so a missing method only discards this branch; outside a template the
  // same call would not compile. npc_script.hpp has to stay included: with the class only
  // forward-declared, the test would be false and the log branch would be chosen silently.
  if constexpr (requires(N& n) { n.king_boss_view(); }) {
    if (npc != nullptr) npc->king_boss_view();
  } else {
    (void)npc;
    eng::log::debug("effect_script: npc king_boss_view: not in the game yet");
  }
}
template <class N = npc_script>
void wolf_die(N* npc) {
  if constexpr (requires(N& n) { n.wolf_die(); }) {
    if (npc != nullptr) npc->wolf_die();
  } else {
    (void)npc;
    eng::log::debug("effect_script: npc wolf_die: not in the game yet");
  }
}
template <class N = npc_script>
void npc_boss_king_hide(N* npc) {
  if constexpr (requires(N& n) { n.npc_boss_king_hide(); }) {
    if (npc != nullptr) npc->npc_boss_king_hide();
  } else {
    (void)npc;
    eng::log::debug("effect_script: npc npc_boss_king_hide: not in the game yet");
  }
}

// The strong fade: each alpha, then the wait before the next (0 after the last). Written out, so every stored
// alpha is the literal itself and never a sum drifting off it.
struct fade_step {
  // The alpha is written first and the wait follows it, so a step's wait is how long its own alpha
  // stays on view.
  float alpha;
  float wait;
};
// 25 steps: 23 waits of 0.015 and one of 0.1 at the 0.8 peak, 0.445 of waiting in all. The last
// alpha must be 0, because nothing after the table hides the white display.
constexpr fade_step k_strong_fade[] = {
    {0.4f, 0.015f},  {0.45f, 0.015f}, {0.5f, 0.015f},  {0.55f, 0.015f}, {0.6f, 0.015f},  {0.65f, 0.015f},
    {0.7f, 0.015f},  {0.75f, 0.015f}, {0.8f, 0.1f},    {0.75f, 0.015f}, {0.7f, 0.015f},  {0.65f, 0.015f},
    {0.6f, 0.015f},  {0.55f, 0.015f}, {0.5f, 0.015f},  {0.45f, 0.015f}, {0.4f, 0.015f},  {0.35f, 0.015f},
    {0.3f, 0.015f},  {0.25f, 0.015f}, {0.2f, 0.015f},  {0.15f, 0.015f}, {0.1f, 0.015f},  {0.05f, 0.015f},
    {0.0f, 0.0f},
};

constexpr float k_faint_flash_alpha = 0.07f;

// The fever banner: where it comes in, where it stands, where it leaves to (its local x), and the drift of its
// word while it stands.
constexpr float k_banner_in_x = 700.0f;
constexpr float k_banner_stand_x = 40.0f;
constexpr float k_banner_out_x = -700.0f;
constexpr float k_banner_word_drift = 0.3f;

constexpr float k_level_up_banner_y = -120.0f;
constexpr float k_boss_banner_y = 100.0f;
constexpr float k_fever_flash_alpha = 0.5f;
constexpr float k_level_up_flash_dx = -10.0f;
constexpr float k_level_up_flash_fallen_dx = -220.0f;

// The bomb: its size while it cycles, its fade-in, and the end's timeline.
constexpr float k_bomb_size = 2.35f;
constexpr float k_bomb_fade_in[] = {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

// What one step of the bomb's end does; bomb_effect_end_corou() carries the steps out. Only end
// leaves the sequence, so it has to be the last step.
enum class bomb_op : unsigned char { wait, begin, size, grow, explode, end };
struct bomb_step {
  bomb_op op;
  float value = 0.0f;  // the size set, or the growth (negative shrinks)
  float alpha = -1.0f; // the bomb's alpha, when it is set (below 0: kept)
  bool flash = false;  // the faint flash starts
};
constexpr bomb_step W{bomb_op::wait};
constexpr bomb_step size(float s) { return {bomb_op::size, s}; }
// Growth is added to the current scale, while size() replaces it. Alpha -1 leaves the bomb's alpha
// as it is.
constexpr bomb_step grow(float d, bool flash = false) { return {bomb_op::grow, d, -1.0f, flash}; }
// Takes a negative d; it is a grow step that also sets the alpha as the bomb fades.
constexpr bomb_step shrink(float d, float alpha) { return {bomb_op::grow, d, alpha}; }
// Steps 0 to 55; every step but the last is followed by one wait. Step 0 jumps to step 13 at the stages whose
// bomb does not grow from nothing.
constexpr bomb_step k_bomb_end[] = {
    {bomb_op::begin}, W, size(0.2f), W, size(0.5f), W, size(0.9f), W, size(1.5f), W, size(2.3f), W,
    size(2.35f), W, grow(0.01f), W, grow(0.02f), W, grow(0.03f, true), W, grow(0.04f), W, grow(0.05f, true), W,
    grow(0.06f), W, grow(0.07f, true), W, grow(0.08f), W, grow(0.09f, true), W, grow(0.1f), grow(0.12f),
    grow(0.14f), grow(0.17f, true), grow(0.2f), grow(0.25f), grow(0.3f), grow(0.35f, true), grow(0.4f),
    grow(0.5f), grow(0.6f), {bomb_op::explode}, W, grow(-0.5f), W, shrink(-0.4f, 0.8f), W, shrink(-0.2f, 0.6f), W,
    shrink(-0.1f, 0.4f), W, shrink(-0.1f, 0.2f), W, {bomb_op::end},
};
// Guards the step count only. If steps are moved or inserted before the explosion,
// k_bomb_after_start has to be moved with them even when the total still fits.
static_assert(std::size(k_bomb_end) == 56);
// Index of the wait right after size(2.35f), the point where both ways of starting have the bomb
// at full size.
constexpr std::size_t k_bomb_after_start = 13;

bool grows_from_nothing(int stage) { return stage == 499 || stage == 500; }

void set_alpha(eng::sprite_renderer* r, float a) {
  if (r != nullptr) r->set_alpha(a);
}
void set_colour(eng::sprite_renderer* r, eng::color c) {
  if (r != nullptr) r->set_color(c);
}
// A null renderer reads as 0, that is hidden: a slash without one counts as free, and the bomb's
// frame loop ends at once.
float alpha_of(const eng::sprite_renderer* r) { return r != nullptr ? r->alpha() : 0.0f; }

}  // namespace

// ================================================================ the set-up and the frame

void effect_script::awake() {
  // Slash kinds 2 to 4 read this; kind 1 uses slash_1_dx instead.
  x_pos = 220;
  wait_0015 = eng::wait(0.015f);
  wait_003 = eng::wait(0.03f);
  wait_005 = eng::wait(0.05f);
  color_0 = {1.0f, 1.0f, 1.0f, 0.0f};
  color_1 = {1.0f, 1.0f, 1.0f, 1.0f};
  // Alpha 0 is also what sword_effect_show() looks for, so this makes all twelve slash instances
  // free.
  for (auto& kind : sword_effect) {
    for (display& d : kind) set_colour(d.renderer, color_0);
  }
  set_colour(level_up_effect.renderer, color_0);
  set_alpha(fever_effect.renderer, 0.0f);
  real_time = eng::time::realtime_since_startup();
}

void effect_script::update() {
  // With real_time_minus at 0 this is the time since startup; after fever_text_show() stamps it,
  // it is the time since that fever began.
  real_time = eng::time::realtime_since_startup() - real_time_minus;
  if (fever_text_obj == nullptr) {
    if (!gs.effect.fever_bool) real_time_minus = 0.0;
    return;
  }
  eng::vec3 p = fever_text_obj->local_position();
  if (gs.effect.fever_bool) {
    // The share of the remaining way covered in this update, growing with real time. At 0.05 s it
    // is 0.1, so a banner at 700 moves to 634; from 0.5 s on it is 1 and the banner stands exactly
    // at 40.
    const float t = std::clamp(float(real_time * 2.0), 0.0f, 1.0f);
    p.x += (k_banner_stand_x - p.x) * t;
    p.z = 0.0f;
    fever_text_obj->set_local_position(p);
    if (fever_text != nullptr) {
      eng::vec3 q = fever_text->local_position();
      // A fixed step per update, not scaled by time. It adds up until fever_text_show() puts the
      // word back at 0.
      q.x -= k_banner_word_drift;
      q.z = 0.0f;
      fever_text->set_local_position(q);
    }
  } else {
    // Leaving covers a share of the remaining way by frame time: with a delta of 0.02 the share is
    // 0.1, so a banner at 40 goes to -34. The clamp keeps a long frame from overshooting the exit
    // point.
    const float t = std::clamp(eng::time::delta_time() * 5.0f, 0.0f, 1.0f);
    p.x += (k_banner_out_x - p.x) * t;
    p.z = 0.0f;
    fever_text_obj->set_local_position(p);
    real_time_minus = 0.0;
  }
}

// ================================================================ helpers

float effect_script::hero_x() const { return player_obj != nullptr ? player_obj->world_position().x : 0.0f; }

float effect_script::camera_x() const { return camera_obj != nullptr ? camera_obj->world_position().x : 0.0f; }

// Changes world x alone; y and z stay as the scene set them. A null object is skipped.
void effect_script::set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->world_position();
  p.x = x;
  o->set_world_position(p);
}

// Sets x and y but keeps the burst's own z, and with it its depth in the scene.
void effect_script::place(const burst& b, float x, float y) {
  if (b.obj == nullptr) return;
  const eng::vec3 p = b.obj->world_position();
  b.obj->set_world_position({x, y, p.z});
}

void effect_script::play(const burst& b) {
  if (b.fx != nullptr) b.fx->play();
}

// Goes by the particle system's own playing state, so nothing has to hand a burst back. Members
// without a system are passed over, and null means none is free.
effect_script::burst* effect_script::first_free(burst* members, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (members[i].fx != nullptr && !members[i].fx->is_playing()) return &members[i];
  }
  return nullptr;
}

void effect_script::show_frame(eng::sprite_renderer* r, const std::vector<std::string>& frames, std::size_t i) {
  // A list shorter than its effect keeps the last picture it had.
  if (r != nullptr && i < frames.size()) r->set_sprite(frames[i]);
}

// ================================================================ bursts and the faint flash

void effect_script::FX_hit() {
  // Combos 1 to 3 show no burst; 4 is the first that does.
  if (gs.game.combo_count <= 3) return;
  burst* b = first_free(hit_pool.data(), hit_pool.size());
  if (b == nullptr) return;
  const eng::vec3 hero = player_obj != nullptr ? player_obj->world_position() : eng::vec3{};
  place(*b, hero.x + hit_dx, hero.y);
  play(*b);
}

// The two pools are searched separately, so one being full does not keep the other's burst from
// showing. The flash starts in either case.
void effect_script::kill_effect_show() {
  start_coroutine(bg_white_on());
  const eng::vec3 hero = player_obj != nullptr ? player_obj->world_position() : eng::vec3{};
  if (burst* b = first_free(kill_pool_1.data(), kill_pool_1.size())) {
    place(*b, hero.x + hit_dx, hero.y);
    play(*b);
  }
  if (burst* b = first_free(kill_pool_2.data(), kill_pool_2.size())) {
    place(*b, hero.x + hit_dx, hero.y);
    play(*b);
  }
}

// There is a single boss burst and no search for a free one: a call moves and plays it even if it
// is still playing.
void effect_script::kill_effect_boss_show() {
  const eng::vec3 hero = player_obj != nullptr ? player_obj->world_position() : eng::vec3{};
  place(FX_blood_boss, hero.x + hit_dx, hero.y);
  play(FX_blood_boss);
}

void effect_script::kill_effect_aron() {
  // The object's own y is read as an argument, before place() could check for null, so the check
  // has to stand here. The system still plays without an object.
  if (FX_blood_aron.obj != nullptr) place(FX_blood_aron, hero_x() + blast_dx, FX_blood_aron.obj->world_position().y);
  play(FX_blood_aron);
}

void effect_script::player_damage_FX_show() {
  const eng::vec3 hero = player_obj != nullptr ? player_obj->world_position() : eng::vec3{};
  for (const burst& b : FX_blood_player) {
    place(b, hero.x, hero.y + player_damage_dy);
    play(b);
  }
}

void effect_script::FX_item_get_play() {
  if (FX_item_get.obj != nullptr) place(FX_item_get, hero_x() + item_dx, FX_item_get.obj->world_position().y);
  play(FX_item_get);
}

void effect_script::FX_command_failed_play() {
  if (FX_command_failed.obj != nullptr) {
    place(FX_command_failed, hero_x() + item_dx, FX_command_failed.obj->world_position().y);
  }
  play(FX_command_failed);
}

void effect_script::bg_white_on_void() { start_coroutine(bg_white_on()); }

// Shows the white display at the camera's x for two waits of 0.03, then hides it. The x is taken
// once, so the display does not follow the camera. The strong fade writes to the same renderer.
eng::sequence effect_script::bg_white_on() {
  set_x(bg_white_obj, camera_x());
  set_colour(bg_white_renderer, {1.0f, 1.0f, 1.0f, k_faint_flash_alpha});
  co_await wait_003;
  co_await wait_003;
  set_colour(bg_white_renderer, {1.0f, 1.0f, 1.0f, 0.0f});
}

// ================================================================ slashes

void effect_script::sword_effect_show(int kind) {
  // The kind indexes the arrays as kind - 1, so anything outside 1 to 4 is dropped here, before
  // any access.
  if (kind < 1 || kind > 4) return;
  const std::array<display, 3>& inst = sword_effect[std::size_t(kind - 1)];
  // The first hidden instance; when none is, the last one, whatever it shows.
  int taken = 3;
  // Only instances 1 and 2 are tested, as 3 is the answer whenever both are showing. The exact
  // compare with 0 works because slashes are hidden with color_0, whose alpha is the literal 0.
  for (int i = 1; i <= 2; ++i) {
    if (alpha_of(inst[std::size_t(i - 1)].renderer) == 0.0f) {
      taken = i;
      break;
    }
  }
  const float dx = kind == 1 ? slash_1_dx : float(x_pos);
  set_x(inst[std::size_t(taken - 1)].obj, hero_x() + dx);
  start_coroutine(sword_effect_corou(kind, taken, true));
}

// The frames of one instance: shown (alpha 1 from the first frame) or, for the warm-up, unseen.
eng::sequence effect_script::sword_effect_corou(int kind, int instance, bool shown) {
  eng::sprite_renderer* r = sword_effect[std::size_t(kind - 1)][std::size_t(instance - 1)].renderer;
  const std::vector<std::string>& frames = sword_effect_sprite_script[std::size_t(kind - 1)];
  // The length comes from slash_frames, not from the picture list, so the timing holds even if the
  // list is shorter. Five frames take 4 x 0.03 + 0.05 = 0.17; the eight of kind 4 take 0.26.
  const int n = slash_frames[std::size_t(kind - 1)];
  set_colour(r, shown ? color_1 : color_0);
  for (int f = 0; f < n; ++f) {
    show_frame(r, frames, std::size_t(f));
    co_await (f == 1 ? wait_005 : wait_003);
  }
  // Besides hiding the slash, this frees the instance for the next sword_effect_show().
  set_colour(r, color_0);
}

void effect_script::effect_show_first() {
  start_coroutine(bg_white_on());
  for (const burst* b : {&kill_pool_1[0], &hit_pool[0]}) {
    if (b->obj == nullptr) continue;
    const eng::vec3 p = b->obj->world_position();
    // The height does not need putting back: FX_hit() and kill_effect_show() set both x and y
    // through place() before they play these bursts.
    b->obj->set_world_position({p.x, warm_up_y, p.z});
  }
  play(kill_pool_1[0]);
  play(hit_pool[0]);
  for (int kind = 1; kind <= 4; ++kind) {
    for (int i = 1; i <= 3; ++i) start_coroutine(sword_effect_corou(kind, i, false));
  }
}

// ================================================================ the strong fade

void effect_script::bg_white_on_void_2() { start_coroutine(bg_white_on_2()); }

void effect_script::bg_white_on_big() { start_coroutine(bg_white_on_big_corou()); }

// Walks k_strong_fade, setting each alpha before its wait. The white display is placed at the
// camera's x once, at the start.
eng::sequence effect_script::bg_white_on_2() {
  set_x(bg_white_obj, camera_x());
  for (const fade_step& s : k_strong_fade) {
    set_colour(bg_white_renderer, {1.0f, 1.0f, 1.0f, s.alpha});
    // The exact compare holds because the table and this line use the same literal; such steps
    // reuse the stored wait, and the 0.1 hold makes its own.
    if (s.wait == 0.015f) {
      co_await wait_0015;
    } else if (s.wait > 0.0f) {
      co_await eng::wait(s.wait);
    }
  }
}

eng::sequence effect_script::bg_white_on_big_corou() {
  sound(gs, &sound_script::level_up_play);
  // Awaits the fade as part of this sequence instead of starting a separate one, so this sequence
  // lasts as long as the fade.
  co_await bg_white_on_2();
}

// ================================================================ the fever banner and flashes

void effect_script::fever_text_show() {
  // Without this stamp update() would count from startup, its share would already be 1 after half
  // a second of play, and the banner would jump to its standing place instead of sliding in.
  real_time_minus = eng::time::realtime_since_startup();
  if (fever_text_obj != nullptr) {
    const eng::vec3 p = fever_text_obj->local_position();
    fever_text_obj->set_local_position({k_banner_in_x, p.y, 0.0f});
  }
  if (fever_text != nullptr) {
    const eng::vec3 q = fever_text->local_position();
    fever_text->set_local_position({0.0f, q.y, 0.0f});
  }
  // From here update() brings the banner in; once the flag is cleared it sends the banner out.
  gs.effect.fever_bool = true;
  start_coroutine(fever_effect_show());
}

eng::sequence effect_script::fever_effect_show() {
  co_await eng::wait(0.01f);
  std::size_t i = 0;
  // The same display serves summon_effect_show_corou(), so a fever and a summon at the same time
  // write to one renderer.
  set_alpha(fever_effect.renderer, k_fever_flash_alpha);
  set_x(fever_effect.obj, hero_x());
  const std::size_t n = fever_effect_sprite_script.size();
  while (true) {
    co_await eng::wait(0.0005f);
    show_frame(fever_effect.renderer, fever_effect_sprite_script, i);
    // The count rises before the test, so an empty list gives 1 >= 0 and the flash is hidden after
    // a single wait.
    i += 1;
    // The last frame is set and hidden in the same step.
    if (i >= n) {
      set_alpha(fever_effect.renderer, 0.0f);
      co_return;
    }
  }
}

void effect_script::summon_effect_show() {
  sound(gs, &sound_script::thunder_play);
  start_coroutine(summon_effect_show_corou());
}

// Steps the fever flash's pictures with a wait of 0.03 each instead of 0.0005. The position is
// taken once, so the flash stays where the hero stood at the start.
eng::sequence effect_script::summon_effect_show_corou() {
  std::size_t i = 0;
  set_alpha(fever_effect.renderer, k_fever_flash_alpha);
  set_x(fever_effect.obj, hero_x());
  const std::size_t n = fever_effect_sprite_script.size();
  while (true) {
    co_await wait_003;
    show_frame(fever_effect.renderer, fever_effect_sprite_script, i);
    i += 1;
    if (i >= n) {
      set_alpha(fever_effect.renderer, 0.0f);
      co_return;
    }
  }
}

// ================================================================ banners

void effect_script::level_up_effect_show() {
  if (level_up_banner_obj != nullptr) {
    const eng::vec3 p = level_up_banner_obj->world_position();
    level_up_banner_obj->set_world_position({camera_x(), k_level_up_banner_y, p.z});
  }
  if (level_up_banner_ani != nullptr) {
    // Clears whatever an earlier call left on the tracks before the banner's animation is set on
    // track 0.
    level_up_banner_ani->skeleton().clear_tracks();
    level_up_banner_ani->set_animation(0, "levelup", false);
  }
}

void effect_script::boss_effect_show() {
  if (boss_banner_obj != nullptr) {
    const eng::vec3 p = boss_banner_obj->world_position();
    boss_banner_obj->set_world_position({camera_x(), k_boss_banner_y, p.z});
  }
  if (boss_banner_ani != nullptr) {
    boss_banner_ani->skeleton().clear_tracks();
    boss_banner_ani->set_animation(0, "boss", false);
  }
}

void effect_script::level_up_effect_show_no_text() {
  // The sequence hides the display with alpha 0 at its end, which is what lets the next call
  // through.
  if (alpha_of(level_up_effect.renderer) != 0.0f) return;
  start_coroutine(level_up_effect_show_no_text_corou());
  // At 0 hit points or below the flash moves from 10 to 220 behind the hero's x.
  const bool standing = gs.battle_ui.hp_player_now > eng::decimal(0);
  set_x(level_up_effect.obj, hero_x() + (standing ? k_level_up_flash_dx : k_level_up_flash_fallen_dx));
}

eng::sequence effect_script::level_up_effect_show_no_text_corou() {
  const std::size_t n = level_up_sprite_script.size();
  set_colour(level_up_effect.renderer, color_1);
  show_frame(level_up_effect.renderer, level_up_sprite_script, 0);
  co_await wait_003;
  // Frame 0 is shown before the loop, so each picture gets one full wait, the last one included,
  // and the flash is hidden on the step after it. An empty list shows no new picture and hides
  // after the first wait.
  for (std::size_t i = 1;; ++i) {
    if (i >= n) {
      set_colour(level_up_effect.renderer, color_0);
      co_return;
    }
    show_frame(level_up_effect.renderer, level_up_sprite_script, i);
    co_await wait_003;
  }
}

// ================================================================ the pets' skills and the red tint

void effect_script::lightning_effect_show() { start_coroutine(lightning_effect_show_corou()); }

eng::sequence effect_script::lightning_effect_show_corou() {
  set_x(lightning_effect.obj, hero_x() + lightning_dx);
  // This display is shown and hidden by its active state, not by alpha as the others are. Eight
  // frames of 0.05 keep it active for 0.4, at the place taken at the start.
  if (lightning_effect.obj != nullptr) lightning_effect.obj->set_active(true);
  for (std::size_t f = 0; f < 8; ++f) {
    show_frame(lightning_effect.renderer, lightning_effect_sprite_script, f);
    co_await wait_005;
  }
  if (lightning_effect.obj != nullptr) lightning_effect.obj->set_active(false);
}

void effect_script::pet_3_effect_show() { start_coroutine(pet_3_effect_show_corou()); }

eng::sequence effect_script::pet_3_effect_show_corou() {
  // The breath follows the hero: every step places it anew.
  set_x(pet_3_effect.obj, hero_x() + breath_dx);
  set_colour(pet_3_effect.renderer, color_1);
  for (std::size_t f = 0; f < 8; ++f) {
    if (f > 0) set_x(pet_3_effect.obj, hero_x() + breath_dx);
    show_frame(pet_3_effect.renderer, pet_3_effect_sprite_script, f);
    co_await wait_005;
  }
  set_x(pet_3_effect.obj, hero_x() + breath_dx);
  // Only the alpha hides the breath; its object stays active, so the next run has just to set
  // color_1 again.
  set_alpha(pet_3_effect.renderer, 0.0f);
}

// The flag is set before the sequence starts, because the sequence ends as soon as it finds it
// false.
void effect_script::friend_5_red_effect_start() {
  gs.effect.friend_5_red_effect_bool = true;
  set_colour(red_renderer, {1.0f, 0.0f, 0.0f, 1.0f});
  start_coroutine(friend_5_red_effect_start_corou());
}

eng::sequence effect_script::friend_5_red_effect_start_corou() {
  while (true) {
    // Stopping only clears the flag; the tint goes at this check, up to one wait later.
    if (!gs.effect.friend_5_red_effect_bool) {
      set_colour(red_renderer, {1.0f, 0.0f, 0.0f, 0.0f});
      co_return;
    }
    const int n = int(red_sprite_script.size());
    red_effect_int += 1;
    // Wraps past the end: with three pictures the index goes 1, 2, 0, 1. It is a member and is not
    // reset, so a new run carries on from the last picture. With an empty list it stays 0 and
    // show_frame() skips it.
    if (red_effect_int >= n || red_effect_int < 0) red_effect_int = 0;
    show_frame(red_renderer, red_sprite_script, std::size_t(red_effect_int));
    co_await wait_003;
  }
}

// ================================================================ the bomb

void effect_script::bomb_effect_start() {
  if (bomb_effect.obj != nullptr) {
    bomb_effect.obj->set_local_scale(k_bomb_size, k_bomb_size);
    const eng::vec3 p = bomb_effect.obj->world_position();
    bomb_effect.obj->set_world_position({hero_x() + bomb_dx, p.y, p.z});
  }
  // The alpha must not be 0 here: bomb_effect_start_corou() runs only while the bomb's alpha
  // differs from 0.
  set_colour(bomb_effect.renderer, {1.0f, 1.0f, 1.0f, 0.1f});
  start_coroutine(bomb_effect_a_plus_corou());
  start_coroutine(bomb_effect_start_corou());
}

// Nine steps, each after its wait, bring the alpha from 0.1 to 1 over 0.27, while the other
// sequence changes the pictures.
eng::sequence effect_script::bomb_effect_a_plus_corou() {
  for (float a : k_bomb_fade_in) {
    co_await wait_003;
    set_colour(bomb_effect.renderer, {1.0f, 1.0f, 1.0f, a});
  }
}

eng::sequence effect_script::bomb_effect_start_corou() {
  co_await wait_003;
  // Has no stop call of its own. It runs on through the bomb's growth, explosion and shrinking,
  // and leaves once the end step of bomb_effect_end_corou() writes alpha 0.
  while (alpha_of(bomb_effect.renderer) != 0.0f) {
    bomb_ani_count += 1;
    // Flashes once per pass: with ten pictures and two waits of 0.03 each, that is every 0.6. The
    // count is kept between bombs, so the first pass may be shorter.
    if (bomb_ani_count >= int(bomb_effect_sprite_script.size()) || bomb_ani_count < 0) {
      bomb_ani_count = 0;
      start_coroutine(bg_white_on());
    }
    show_frame(bomb_effect.renderer, bomb_effect_sprite_script, std::size_t(bomb_ani_count));
    co_await wait_003;
    co_await wait_003;
  }
}

void effect_script::bomb_effect_end() { start_coroutine(bomb_effect_end_corou()); }

// Plays k_bomb_end one step at a time, with the shared wait after the switch. From 2.35 the growth
// steps add 3.58, so the bomb explodes at about 5.93, then shrinks by 1.3 to about 4.63 while its
// alpha falls. The full table takes 55 waits, the shorter start 43.
eng::sequence effect_script::bomb_effect_end_corou() {
  eng::scene_object* bomb = bomb_effect.obj;
  for (std::size_t k = 0; k < std::size(k_bomb_end); ++k) {
    const bomb_step& s = k_bomb_end[k];
    switch (s.op) {
      case bomb_op::wait:
        break;
      case bomb_op::begin: {
        set_colour(bomb_effect.renderer, color_1);
        if (bomb != nullptr) {
          const eng::vec3 p = bomb->world_position();
          bomb->set_world_position({hero_x() + bomb_dx, p.y, 0.0f});
        }
        start_coroutine(bg_white_on());
        // At stages 499 and 500 the bomb starts at scale 0 and the size steps bring it up to 2.35;
        // elsewhere it starts at full size and those steps are skipped.
        if (grows_from_nothing(gs.game.stage_num)) {
          if (bomb != nullptr) bomb->set_local_scale(0.0f, 0.0f);
        } else {
          if (bomb != nullptr) bomb->set_local_scale(k_bomb_size, k_bomb_size);
          k = k_bomb_after_start - 1;  // the wait below, then step 13
        }
        break;
      }
      case bomb_op::size:
        if (bomb != nullptr) bomb->set_local_scale(s.value, s.value);
        break;
      case bomb_op::grow:
        // The alphas of the shrinking steps stay above 0, which keeps the bomb's frame loop going
        // until the end step.
        if (s.alpha >= 0.0f) set_colour(bomb_effect.renderer, {1.0f, 1.0f, 1.0f, s.alpha});
        if (s.flash) start_coroutine(bg_white_on());
        if (bomb != nullptr) {
          // Reads the scale back from the object, so each step builds on the one before; without
          // the size set at the start the growth would begin from whatever scale was left.
          const eng::vec2 sc = bomb->local_scale();
          bomb->set_local_scale(sc.x + s.value, sc.y + s.value);
        }
        break;
      case bomb_op::explode:
        bomb_explosion();
        break;
      case bomb_op::end:
        // This 0 also ends the loop in bomb_effect_start_corou(), so the pictures stop changing
        // once the bomb is hidden.
        set_colour(bomb_effect.renderer, {1.0f, 1.0f, 1.0f, 0.0f});
        FX_command_failed_play();
        if (gs.game.stage_num == 500) npc_boss_king_hide(npc_npc_script);
        co_return;
    }
    co_await wait_003;
  }
}

// One moment of the end's timeline, run in a single step without waits: flashes, bursts, sounds
// and the figures' reactions all begin together, and the sequence then goes on to shrink the bomb.
void effect_script::bomb_explosion() {
  set_colour(bomb_effect.renderer, {1.0f, 1.0f, 1.0f, 0.9f});
  start_coroutine(bg_white_on());
  start_coroutine(bg_white_on_2());
  kill_effect_aron();
  kill_effect_show();
  // Stage 499 shows the king at the explosion, while stage 500 hides him only at the last step,
  // after the bomb has gone.
  if (gs.game.stage_num == 499) king_boss_view(npc_npc_script);
  sound(gs, &sound_script::thunder_play);
  sound(gs, &sound_script::kill_play_3);
  if (friend_4_obj != nullptr) friend_4_obj->set_active(false);
  wolf_die(npc_npc_script);
  if (npc_boss_fire_obj != nullptr) npc_boss_fire_obj->set_active(false);
  if (player_skeleton_ani != nullptr) {
    // Sets the hero's damage animation on track 0 and queues idle behind it on the same track, so
    // the order of these two calls matters.
    player_skeleton_ani->set_animation(0, "damage", true);
    player_skeleton_ani->add_animation(0, "idle", true, 0.0f);
  }
}

}  // namespace qm
