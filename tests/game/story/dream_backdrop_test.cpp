// The dream backdrop as the battle draws it once a dream has faded in (stage 150's dream of Duncan, stage 290's
// dream Elisha shares): opaque over the whole view, in front of every piece of the stage's scenery, and behind
// the figures the dream leaves in view, whose feet it leaves clear.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/game/story/story_fixture.hpp"

namespace qm_test {
namespace {

// A world rect by its edges.
struct edges {
  float left, right, bottom, top;
  bool inside(const edges& o) const {
    return left >= o.left - 0.5f && right <= o.right + 0.5f && bottom >= o.bottom - 0.5f && top <= o.top + 0.5f;
  }
};

edges of(const eng::rect& r) { return {r.cx - r.w * 0.5f, r.cx + r.w * 0.5f, r.cy - r.h * 0.5f, r.cy + r.h * 0.5f}; }

// Where a sprite's picture lies in the world: the whole picture, or only its ink (the atlas crops to it).
edges picture_of(const eng::draw_item& it, bool ink) {
  const eng::sprite_def& d = *it.sprite;
  const float sx = std::abs(it.scale.x), sy = std::abs(it.scale.y);
  const eng::sprite_art& a = d.art;
  const float x0 = ink ? a.full.left : 0.0f, y0 = ink ? a.full.top : 0.0f;
  const float w = ink ? a.full.width : d.size.x, h = ink ? a.full.height : d.size.y;
  const float left = it.position.x + (x0 - a.pivot.x) * sx;
  const float top = it.position.y + (a.pivot.y - y0) * sy;
  return {left, left + w * sx, top - h * sy, top};
}

edges clipped(edges e, const edges& view) {
  return {std::max(e.left, view.left), std::min(e.right, view.right), std::max(e.bottom, view.bottom),
          std::min(e.top, view.top)};
}

struct dream_case {
  int stage;
  const char* party;                 // "KEY=1" flags of the save
  std::vector<int> in_view;          // the figures the dream leaves in front of it: 0 the hero, k companion k
};

void PrintTo(const dream_case& c, std::ostream* os) { *os << "stage " << c.stage; }

class dream_backdrop : public story_fixture, public ::testing::WithParamInterface<dream_case> {};

TEST_P(dream_backdrop, ItCoversTheViewInFrontOfTheSceneryAndBehindTheDreamers) {
  const dream_case& c = GetParam();
  for (const char* flag : {"FRIEND_1_GET_BOOL", "FRIEND_2_GET_BOOL", "FRIEND_5_GET_BOOL"})
    h->store().set_int(flag, std::string(c.party).find(flag) != std::string::npos ? 1 : 0);
  start_at(c.stage, c.stage - 1);
  ev().event_chk();
  ASSERT_TRUE(run_until([this] { return shown("event_next_btn"); }, 5.0));
  h->advance(2.0);  // the fade in (0.9 s) is over, and Duncan has run in

  eng::sprite_renderer* dream = ev().bg_black_dream;
  ASSERT_NE(dream, nullptr);
  EXPECT_EQ(dream->get_color(), (eng::color{1, 1, 1, 1}));
  const eng::camera* cam = dream->object().parent()->get_component<eng::camera>();
  ASSERT_NE(cam, nullptr);
  const edges view = of(cam->world_rect());

  eng::draw_list list;
  list.build(*h->current(), cam);
  const auto& items = list.items();
  const auto at = [&](const eng::drawable* d) {
    return std::find_if(items.begin(), items.end(), [d](const eng::draw_item& it) { return it.source == d; });
  };
  const auto main = at(dream);
  ASSERT_NE(main, items.end()) << "the dream backdrop is not drawn";
  ASSERT_TRUE(main->sprite->is_art());
  EXPECT_TRUE(main->sprite->art.opaque) << main->sprite->name << " lets the stage show through";
  EXPECT_TRUE(view.inside(picture_of(*main, false))) << "the view reaches past the dream backdrop";

  // Whatever scenery is drawn in front of it is covered again by its lower part, drawn later, opaque too.
  const auto front = at(ev().bg_black_dream_front);
  for (auto it = main + 1; it != items.end(); ++it) {
    if (it->kind != eng::drawable_kind::sprite || it == front) continue;
    if (!(static_cast<const eng::sprite_renderer&>(*it->source).get_color().a > 0.0f)) continue;  // an idle effect
    const edges ink = clipped(picture_of(*it, true), view);
    if (ink.left >= ink.right || ink.bottom >= ink.top) continue;  // out of the view
    SCOPED_TRACE(it->object->name() + " (" + it->sprite->name + ")");
    ASSERT_NE(front, items.end()) << "scenery in front of the dream backdrop";
    EXPECT_LT(it, front);
    EXPECT_TRUE(front->sprite->is_art() && front->sprite->art.opaque);
    EXPECT_EQ(static_cast<const eng::sprite_renderer&>(*front->source).get_color(), (eng::color{1, 1, 1, 1}));
    EXPECT_TRUE(ink.inside(picture_of(*front, false)));
  }

  // The dreamers stand in front of it, in full view, their feet above its lower part.
  for (int f : c.in_view) {
    SCOPED_TRACE("figure " + std::to_string(f));
    eng::scene_object* o = ev().figure_obj[std::size_t(f)];
    ASSERT_NE(o, nullptr);
    eng::skeleton_animation* fig = o->get_component<eng::skeleton_animation>();
    ASSERT_NE(fig, nullptr);
    const auto item = at(fig);
    ASSERT_NE(item, items.end()) << "not drawn";
    EXPECT_GT(item, main);
    EXPECT_EQ(fig->alpha(), 1.0f);
    EXPECT_TRUE(view.left < item->position.x && item->position.x < view.right);
    if (front != items.end()) {
      EXPECT_GT(item->position.y - 20.0f, picture_of(*front, false).top) << "its shadow under the lower part";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(dreams, dream_backdrop,
                         ::testing::Values(dream_case{150, "FRIEND_1_GET_BOOL FRIEND_5_GET_BOOL", {0, 3}},
                                           dream_case{290, "FRIEND_1_GET_BOOL FRIEND_2_GET_BOOL", {2, 3}}),
                         [](const auto& p) { return "stage_" + std::to_string(p.param.stage); });

}  // namespace
}  // namespace qm_test
