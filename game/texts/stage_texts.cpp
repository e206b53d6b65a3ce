// The battle HUD's stage label, the stage banner that announces each wave, and the story titles it shows.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/texts/text_script.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

// Where the banner's objects rest out of sight, and where they stand in view.
constexpr float kParkedX = 800.0f;
constexpr float kShownX = 0.0f;
// Easing in covers this fraction of the way left per second of game time (at most all of it in a frame).
constexpr float kEaseRate = 10.0f;
// Sliding out speeds up by one unit per 1/60 s every 1/60 s: n sixtieths of a second into the slide the
// object has gone n(n + 1)/2 units, whatever the frame rate. It stops out of sight on the left.
constexpr float kSlideTick = 60.0f;
constexpr float kSlideEndX = -kParkedX;
// A frame longer than this (a hitch) moves the banner no further than this much time would.
constexpr float kLongestFrame = 1.0f / 3.0f;
// Below this time scale a pop-up has paused the game (the slow motions run at 0.1 and more).
constexpr float kPausedScale = 0.01f;
// The boss wave, which the boss effect announces instead of the banner.
constexpr int kLastMonsterWave = 4;

void set_x(eng::scene_object* o, float x) {
  if (o == nullptr) return;
  eng::vec3 p = o->local_position();
  p.x = x;
  o->set_local_position(p);
}

// One object's motion for a frame of dt seconds of game time.
void move(float& step, eng::scene_object* o, float dt) {
  if (o == nullptr) return;
  float x = o->local_position().x;
  if (step == 1.0f) {
    x += std::clamp(kEaseRate * dt, 0.0f, 1.0f) * (kShownX - x);
  } else if (step < 1.0f) {
    // The slide as it would go at 60 frames a second, integrated over this frame's u sixtieths: the
    // speed drops by u and the way gone is the exact sum of those steps.
    const float u = kSlideTick * dt;
    x = std::max(kSlideEndX, x + u * step - (u * u + u) * 0.5f);
    step -= u;
  } else {
    return;
  }
  set_x(o, x);
}

// The stages whose title is shown whatever the story progress: the first stage and the first past the story.
bool title_on_every_pass(int stage) { return stage == 1 || stage == 501; }

}  // namespace

void text_script::stage_num_set() {
  if (stage_num_text_Text == nullptr) return;
  if (gs.game.intro_chk < kIntroDone) {
    stage_num_text_Text->set_text("PROLOGUE");
    return;
  }
  stage_num_text_Text->set_text("STAGE " + std::to_string(gs.game.stage_num) + " - " +
                                std::to_string(gs.game.stage_sub_num));
}

void text_script::stage_text_view() {
  if (stage_num != nullptr) {
    stage_num->set_text("STAGE " + std::to_string(gs.game.stage_num) + " - " +
                        std::to_string(gs.game.stage_sub_num));
  }
  stage_name_language_set();
  // A banner still on its way would park the objects in the middle of this one's slide: stop it first.
  stage_banner_park();
  if (gs.game.stage_sub_num > kLastMonsterWave) {
    if (boss_effect_show) boss_effect_show();
  } else {
    start_coroutine(stage_view_ani_corou(), &stage_view_token_);
  }
  if (gs.game.intro_chk < kIntroDone && stage_num != nullptr) stage_num->set_text("PROLOGUE");
}

void text_script::stage_banner_park() {
  stage_view_token_.cancel();
  stage_view_ani_step = 2.0f;
  stage_view_ani_step_2 = 2.0f;
  set_x(stage_num_obj, kParkedX);
  set_x(stage_name_obj, kParkedX);
}

eng::sequence text_script::stage_view_ani_corou() {
  const bool first_wave = gs.game.stage_sub_num == 1;
  if (!first_wave && stage_name != nullptr) stage_name->set_text("");
  stage_view_ani_step = 1.0f;
  co_await eng::wait(0.2f);
  stage_view_ani_step_2 = 1.0f;
  co_await eng::wait(first_wave ? 1.5f : 1.0f);
  stage_view_ani_step = 0.0f;
  co_await eng::wait(0.2f);
  stage_view_ani_step_2 = 0.0f;
  co_await eng::wait(1.0f);
  stage_view_ani_step = 2.0f;
  stage_view_ani_step_2 = 2.0f;
}

void text_script::update() {
  if (stage_name_plate != nullptr && stage_name != nullptr) {
    const bool titled = !stage_name->text().empty();
    if (stage_name_plate->active_self() != titled) stage_name_plate->set_active(titled);
  }
  // A pop-up that pauses the game would hold the banner wherever its slide stood, cut at the screen's edge
  // behind the question: it waits out of sight until the game runs again, and goes on from there.
  const bool paused = eng::time::time_scale() < kPausedScale;
  for (eng::scene_object* o : {stage_num_obj, stage_name_obj}) {
    if (o != nullptr && o->active_self() == paused) o->set_active(!paused);
  }
  if (stage_view_ani_step == 2.0f && stage_view_ani_step_2 == 2.0f) {
    set_x(stage_num_obj, kParkedX);
    set_x(stage_name_obj, kParkedX);
    return;
  }
  const float dt = std::clamp(eng::time::delta_time(), 0.0f, kLongestFrame);
  move(stage_view_ani_step, stage_num_obj, dt);
  move(stage_view_ani_step_2, stage_name_obj, dt);
}

void text_script::stage_name_language_set() {
  if (stage_name == nullptr) return;
  const int stage = gs.game.stage_num;
  bool open = false;
  if (title_on_every_pass(stage)) {
    open = true;
  } else if (stage == 1000) {
    open = gs.game.pet_4_level == 0;  // until its boss has given the fourth pet
  } else {
    open = gs.game.event_ok_count < stage;  // its story scene not played to its end yet
  }
  const int column = text_column(gs.text.language_string);
  const std::string* title = nullptr;
  if (open && column >= 0) {
    char key[12];
    const auto [end, ec] = std::to_chars(key, key + sizeof key, stage);
    (void)ec;
    title = game_text_table("stage_titles").find(std::string_view(key, std::size_t(end - key)), column);
  }
  stage_name->set_text(title != nullptr ? std::string_view(*title) : std::string_view());
}

}  // namespace qm
