/*
 * Checks which objects a draw list gathers from a scene, in what order, and what each item
 * carries. The fixture fills a sprite catalogue and adds a camera, sprite() adds objects to the
 * scene, and drawn() rebuilds the list and returns the object names from back to front. The same
 * list is kept for a whole test, so later builds also exercise what it remembers from earlier
 * ones. Items hold world-space values, with parents already applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

namespace {

class draw_order : public render_test::frame_loop {
 protected:
  void SetUp() override {
    frame_loop::SetUp();
    // Only these five names are in the catalogue. Objects called otherwise, such as "front" or
    // "ghost", are still listed, but get the catalogue's missing sprite.
    for (const char* n : {"ground", "hero", "tree", "slash", "cloud"}) {
      eng::sprite_def d;
      d.name = n;
      catalog.add(d);
    }
    cam = &make("Main Camera").add_component<eng::camera>(900.0f);
  }

  // The name serves both as the object's name and as the sprite to look up, so drawn() can be
  // compared with the names passed here.
  eng::sprite_renderer& sprite(const char* name, eng::vec3 pos, int offset = 0, eng::scene_object* parent = nullptr) {
    auto& r = make(name, pos, parent).add_component<eng::sprite_renderer>(name);
    r.set_sorting_offset(offset);
    return r;
  }

  // Builds afresh on each call, so a change to the scene shows up in the next drawn() without any
  // other step.
  std::vector<std::string> drawn() {
    list.build(sc(), cam, catalog);
    std::vector<std::string> out;
    for (const auto& it : list.items()) out.push_back(it.object->name());
    return out;
  }

  eng::sprite_catalog catalog;
  eng::camera* cam = nullptr;
  eng::draw_list list;
};

// Back to front: larger z first; at equal z the lower sorting offset, then the older object.
TEST_F(draw_order, SortsByDepthThenOffsetThenCreation) {
  sprite("ground", {0, 0, 10.0f});
  sprite("hero", {0, 0, -7.0f});
  sprite("cloud", {0, 0, 50.0f});
  // Created before the tree but drawn after it, because the offset of 1 is compared before the age
  // of the objects.
  sprite("slash", {0, 0, -7.0f}, 1);
  sprite("tree", {0, 0, -7.0f});
  // A depth difference of only 0.01 outranks the slash's higher offset.
  sprite("front", {0, 0, -7.01f});
  EXPECT_EQ(drawn(), (std::vector<std::string>{"cloud", "ground", "hero", "tree", "slash", "front"}));

  // Moving an object re-sorts it next frame.
  sc().find("cloud")->set_local_position(0, 0, -8.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "tree", "slash", "front", "cloud"}));
}

TEST_F(draw_order, LeavesOutHiddenInactiveAndOutOfDepthObjects) {
  eng::scene_object& party = make("party", {0, 0, -7.0f});
  // The local z of 0 becomes -7 through the parent, which puts the hero in front of the tree at 5.
  sprite("hero", {0, 0, 0.0f}, 0, &party);
  eng::scene_object& pets = make("pets", {0, 0, 0.0f}, &party);
  sprite("slash", {0, 0, 0.0f}, 0, &pets);
  sprite("ground", {0, 0, 10.0f});
  auto& tree = sprite("tree", {0, 0, 5.0f});
  // At -100 it lies outside the default near limit of -50, so the list drops it although it is
  // active and enabled.
  auto& parked = sprite("cloud", {0, 0, -100.0f});  // active, parked out of sight
  sprite("blank", {0, 0, 1.0f}).set_sprite("");
  ASSERT_EQ(drawn(), (std::vector<std::string>{"ground", "tree", "hero", "slash"}));

  party.set_active(false);  // hides its children and grandchildren
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "tree"}));
  party.set_active(true);
  pets.set_active(false);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "tree", "hero"}));
  pets.set_active(true);

  tree.set_visible(false);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "slash"}));
  tree.set_visible(true);
  // Hiding and disabling are separate switches, and either one alone takes the sprite out. The
  // tree stays disabled from here on, which the later counts rely on.
  tree.set_enabled(false);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "slash"}));

  // A parent's depth carries to its children.
  party.set_local_position(0, 0, -100.0f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground"}));

  // Back from the parking depth.
  parked.object().set_local_position(0, 0, -5.7f);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "cloud"}));

  // Without a camera nothing is culled by depth.
  list.build(sc(), nullptr, catalog);
  // Ground, cloud, hero and slash. The last two are still at z -100 and come back because there is
  // no camera range to test against; the tree is still disabled.
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(draw_order, ResolvesSpritesAndCarriesTheTransform) {
  eng::scene_object& party = make("party", {200.0f, 10.0f, -7.0f});
  // The mirrored parent also flips the child's offset: 200 + 50 * -1 = 150 is the x expected
  // below.
  party.set_local_scale(-1.0f, 1.0f);
  auto& hero = sprite("hero", {50.0f, 0.0f, 0.0f}, 0, &party);
  // The negative alpha must reach the item as it is, without being clamped to 0.
  hero.set_alpha(-0.25f);
  sprite("ghost", {0, 0, 0.0f});  // not in the catalogue
  // Three builds, so that the check for a single warning proves an unknown sprite is not reported
  // again each frame.
  for (int i = 0; i < 3; ++i) list.build(sc(), cam, catalog);

  ASSERT_EQ(list.size(), 2u);
  // The ghost at z 0 is farther away than the hero at -7, so it takes index 0 and the hero index
  // 1.
  const eng::draw_item& h = list.items()[1];
  EXPECT_EQ(h.kind, eng::drawable_kind::sprite);
  EXPECT_EQ(&h.as_sprite(), &hero);
  EXPECT_EQ(h.sprite->name, "hero");
  EXPECT_EQ(h.position, (eng::vec3{150.0f, 10.0f, -7.0f}));
  EXPECT_EQ(h.scale, (eng::vec2{-1.0f, 1.0f}));
  EXPECT_EQ(h.as_sprite().alpha(), -0.25f);
  EXPECT_EQ(list.items()[0].sprite, &catalog.missing());
  EXPECT_EQ(eng::log::count("unknown sprite 'ghost'"), 1u);
}

TEST_F(draw_order, CollectsParticlesWhileAliveAndSkeletonFigures) {
  eng::rig_library rigs;
  eng::rig_def rig;
  rig.name = "hero_rig";
  rig.animations = {{"idle", 1.0f}};
  rigs.add(rig);
  make("hero", {0, 0, -7.0f}).add_component<eng::skeleton_animation>("hero_rig", rigs);
  // A figure whose rig is not in the library is left out, so the first build finds only the hero.
  make("nobody", {0, 0, -7.0f}).add_component<eng::skeleton_animation>("no_such_rig", rigs);
  eng::particle_settings ps;
  // Equal limits fix the lifetime at 0.1 s, and with a duration of 0 only the opening burst is
  // emitted.
  ps.lifetime_min = ps.lifetime_max = 0.1f;
  ps.duration = 0.0f;
  auto& fx = make("FX_hit", {0, 0, -8.0f}).add_component<eng::particle_system>(ps);

  list.build(sc(), cam, catalog);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.items()[0].kind, eng::drawable_kind::skeleton);
  EXPECT_EQ(list.items()[0].as_skeleton().rig_name(), "hero_rig");

  // Before this call the system has no live particles and gives no item.
  fx.play();
  list.build(sc(), cam, catalog);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.items()[1].kind, eng::drawable_kind::particles);  // z -8 is in front of -7
  EXPECT_EQ(&list.items()[1].as_particles(), &fx);

  // Seven frames at 60 Hz are about 0.117 s, one frame more than the lifetime needs, so the result
  // does not hang on rounding.
  frames(7);  // past the particles' 0.1 s
  list.build(sc(), cam, catalog);
  EXPECT_EQ(list.size(), 1u);
}

// The list remembers which components draw; one added later, to an old object or a new one, draws from the
// next build on in creation order, and a new scene is gathered afresh.
TEST_F(draw_order, PicksUpDrawablesAddedAfterEarlierBuilds) {
  // All objects here share one depth and offset, so creation order alone decides.
  sprite("ground", {0, 0, 0.0f});
  eng::scene_object& plain = make("hero", {0, 0, 0.0f});
  sprite("tree", {0, 0, 0.0f});
  ASSERT_EQ(drawn(), (std::vector<std::string>{"ground", "tree"}));
  plain.add_component<eng::sprite_renderer>("hero");  // the older object comes before the tree
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "tree"}));
  sprite("cloud", {0, 0, 0.0f});
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "tree", "cloud"}));

  eng::scene other("other");
  other.create_object("slash").add_component<eng::sprite_renderer>("slash");
  list.build(other, nullptr, catalog);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.items()[0].object->name(), "slash");
  // Returning to the first scene must gather it again too, with nothing left over from the other
  // one.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"ground", "hero", "tree", "cloud"}));  // and back
}

TEST_F(draw_order, ReusesItsStorageBetweenFrames) {
  // Depths repeat every seven sprites, so the sort meets many ties as well as different depths.
  for (int i = 0; i < 40; ++i) sprite("tree", {float(i), 0, float(i % 7)});
  list.build(sc(), cam, catalog);
  const eng::draw_item* storage = list.items().data();
  const std::size_t cap = list.items().capacity();
  for (int f = 0; f < 10; ++f) {
    // Switches one tree on and off, so the list goes between 40 and 39 items. Neither shrinking
    // nor growing back may reallocate, which the unchanged pointer and capacity show.
    sc().find("tree")->set_active(f % 2 == 0);
    list.build(sc(), cam, catalog);
    EXPECT_EQ(list.items().data(), storage);
    EXPECT_EQ(list.items().capacity(), cap);
  }
}

}  // namespace
