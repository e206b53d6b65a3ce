// The director's fixed fades: the four dream flashbacks (the dream backdrop up while two of the party fade
// out, and back), the fallen allies' fade-outs where they lie, and the revival's black flash. Each is a
// ladder of fixed alphas with a fixed wait between steps; none keeps state, and calls that overlap are
// left to write in turn (the later ladder has the last word).
#include <array>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "game/story/event_script.hpp"
#include "game/story/story_vocabulary.hpp"

namespace qm {

namespace {

// Figure indices of story::figures().
constexpr int kHero = 0;
constexpr int kRobin = 1;
constexpr int kElisha = 2;
constexpr int kDuncan = 3;
constexpr int kKundu = 5;

// The rising and the falling ladder, one value per step.
constexpr std::array<float, 10> kUp = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr std::array<float, 10> kDown = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f};
constexpr float kDreamStep = 0.1f;
constexpr float kFlashStep = 0.03f;
constexpr float kFlashHold = 1.0f;
// The depth Elisha takes in the dream of Duncan she shares: in front of the dream backdrop.
constexpr float kElishaDreamDepth = -7.0f;

}  // namespace

void event_script::set_figure_alpha(int f, float a) {
  eng::scene_object* o = figure(f);
  eng::skeleton_animation* sk = o != nullptr ? o->get_component<eng::skeleton_animation>() : nullptr;
  if (sk != nullptr) sk->set_alpha(a);
}

// ---------------------------------------------------------------- dreams

void event_script::dream_duncan(int num) { dream("dream_duncan", num); }
void event_script::dream_duncan_elisha(int num) { dream("dream_duncan_elisha", num); }
void event_script::dream_robin(int num) { dream("dream_robin", num); }
void event_script::dream_kundu(int num) { dream("dream_kundu", num); }

namespace {

// Each dream: the two of the party who fade while it lasts, whether Elisha first steps in front of the
// dream backdrop, and the walk a figure takes as it begins and as it ends ("" for none).
struct dream_row {
  std::string_view name;
  int first;
  int second;
  bool elisha_in_front;
  std::string_view walk_in;
  std::string_view walk_out;
};
constexpr dream_row kDreams[] = {
    {"dream_duncan", kRobin, kKundu, false, "", ""},
    {"dream_duncan_elisha", kRobin, kHero, true, "", ""},
    // Robin walks up beside the hero while the hero fades, and back afterwards.
    {"dream_robin", kElisha, kHero, false, "npc_friend_1_go_player_pos", "npc_friend_1_go_self_pos"},
    {"dream_kundu", kRobin, kElisha, false, "", ""},
};

}  // namespace

void event_script::add_dream_calls(call_rows& rows) {
  for (const dream_row& d : kDreams) {
    rows.push_back({story::owner::dream, d.name, [name = d.name](event_script& e, int num) { e.dream(name, num); }});
  }
}

void event_script::dream(std::string_view name, int num) {
  if (num != 1 && num != 2) return;
  const bool start = num == 1;
  const dream_row* d = nullptr;
  for (const dream_row& r : kDreams)
    if (r.name == name) d = &r;
  if (d == nullptr) {
    eng::log::warn("story: no dream " + std::string(name));
    return;
  }
  if (start && d->elisha_in_front) {
    if (eng::scene_object* elisha = figure(kElisha)) {
      eng::vec3 p = elisha->local_position();
      p.z = kElishaDreamDepth;
      elisha->set_local_position(p);
    }
  }
  if (const std::string_view walk = start ? d->walk_in : d->walk_out; !walk.empty()) {
    const int op = story::find_op(story::owner::npc, walk);
    if (op >= 0) call(int(story::owner::npc), op);
  }
  start_coroutine(dream_ladder(d->first, d->second, start));
}

eng::sequence event_script::dream_ladder(int first, int second, bool start) {
  const std::array<float, 10>& backdrop = start ? kUp : kDown;
  for (std::size_t k = 0; k < backdrop.size(); ++k) {
    const float a = backdrop[k];
    // The figures take the other ladder's value: the two always add up to 1.
    const float f = start ? kDown[k] : kUp[k];
    if (bg_black_dream != nullptr) bg_black_dream->set_color({1, 1, 1, a});
    if (bg_black_dream_front != nullptr) bg_black_dream_front->set_color({1, 1, 1, a});
    set_figure_alpha(first, f);
    set_figure_alpha(second, f);
    if (k + 1 < backdrop.size()) co_await eng::wait(kDreamStep);
  }
}

// ---------------------------------------------------------------- fallen allies

eng::sequence event_script::dunacn_hide_corou() { return hide_ladder(kDuncan); }
eng::sequence event_script::kundu_hide_corou() { return hide_ladder(kKundu); }

eng::sequence event_script::hide_ladder(int f) {
  for (std::size_t k = 0; k < kDown.size(); ++k) {
    set_figure_alpha(f, kDown[k]);
    if (k + 1 < kDown.size()) co_await eng::wait(kDreamStep);
  }
}

// ---------------------------------------------------------------- the revival's flash

void event_script::all_black_bg_hide_revival_void() { start_coroutine(all_black_bg_hide_revival()); }

eng::sequence event_script::all_black_bg_hide_revival() {
  if (intro_all_black_obj == nullptr || intro_all_black_Image == nullptr) {
    eng::log::debug("story: the revival's flash has no black screen in this scene");
    co_return;
  }
  intro_all_black_obj->set_active(true);
  for (std::size_t k = 0; k + 1 < kUp.size(); ++k) {
    intro_all_black_Image->set_color({1, 1, 1, kUp[k]});
    co_await eng::wait(kFlashStep);
  }
  intro_all_black_Image->set_color({1, 1, 1, 1.0f});
  co_await eng::wait(kFlashHold);
  for (std::size_t k = 0; k + 1 < kDown.size(); ++k) {
    intro_all_black_Image->set_color({1, 1, 1, kDown[k]});
    co_await eng::wait(kFlashStep);
  }
  intro_all_black_Image->set_color({1, 1, 1, 0.0f});
  intro_all_black_obj->set_active(false);
}

}  // namespace qm
