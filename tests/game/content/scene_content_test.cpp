// The game's own scenes against the content: every picture, figure, skin, attachment and sound that the
// scenes name once built and running is one the content registered. Catches a name spelt one way in a
// scene and another in the content.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "engine/render/frame_animation.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/rig.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/image.hpp"
#include "game/core/game_manager.hpp"
#include "game/state/game_state.hpp"
#include "game/content/small_components.hpp"
#include "game/scenes/scenes.hpp"
#include "tests/harness/harness.hpp"

namespace {

class scene_content : public ::testing::Test {
 protected:
  qm::game_state gs;
  scene_content() {
    qm::register_content();
    qm::register_scenes(gs, h.scenes());
  }

  // Every name the current scene's objects hold that the content does not know, as "object: name".
  std::set<std::string> unknown_names() const {
    std::set<std::string> out;
    const auto& sprites = eng::sprite_catalog::global();
    auto sprite = [&](const eng::scene_object& o, const std::string& name) {
      if (!name.empty() && !sprites.contains(name)) out.insert(o.name() + ": sprite " + name);
    };
    for (const auto& obj : h.current()->objects()) {
      const eng::scene_object& o = *obj;
      for (const auto& comp : o.components()) {
        const eng::component* c = comp.get();
        if (auto* img = dynamic_cast<const eng::ui_image*>(c)) sprite(o, img->sprite_name());
        if (auto* r = dynamic_cast<const eng::sprite_renderer*>(c)) sprite(o, r->sprite());
        if (auto* l = dynamic_cast<const qm::sprite_script*>(c))
          for (const auto& n : l->sprite_img) sprite(o, n);
        if (auto* f = dynamic_cast<const eng::frame_animation*>(c))
          for (const auto& n : f->frames().sprites) sprite(o, n);
        if (auto* p = dynamic_cast<const eng::particle_system*>(c)) sprite(o, p->settings().sprite);
        if (auto* fig = dynamic_cast<const eng::skeleton_animation*>(c)) {
          if (!fig->has_rig()) {
            out.insert(o.name() + ": rig " + fig->rig_name());
            continue;
          }
          for (const auto& slot : fig->skeleton().rig().slots) sprite(o, fig->skeleton().attachment(slot.name));
        }
      }
    }
    return out;
  }

  // What the running scene asked for and did not find (figures' animations and skins, sounds).
  static std::set<std::string> missing_in_log() {
    std::set<std::string> out;
    for (const auto& line : eng::log::lines())
      if (line.find("no animation") != std::string::npos || line.find("no skin") != std::string::npos ||
          line.find("no slot") != std::string::npos || line.find("no clip named") != std::string::npos ||
          line.find("no rig named") != std::string::npos || line.find("unknown sprite") != std::string::npos)
        out.insert(line);
    return out;
  }

  void play_for(double seconds) {
    eng::log::clear();
    ASSERT_TRUE(h.load(std::string(qm::kPlayScene)));
    h.advance(seconds);
  }

  eng::testing::harness h;
};

TEST_F(scene_content, the_title_scene_uses_only_registered_content) {
  eng::log::clear();
  ASSERT_TRUE(h.load(std::string(qm::kTitleScene)));
  h.frames(3);
  EXPECT_EQ(unknown_names(), std::set<std::string>{});
  EXPECT_EQ(missing_in_log(), std::set<std::string>{});
}

TEST_F(scene_content, the_village_uses_only_registered_content) {
  h.store().set_int("INTRO_CHK", qm::kIntroDone);
  play_for(10.0);
  EXPECT_EQ(unknown_names(), std::set<std::string>{});
  EXPECT_EQ(missing_in_log(), std::set<std::string>{});
}

TEST_F(scene_content, a_new_game_uses_only_registered_content) {
  play_for(10.0);
  EXPECT_EQ(unknown_names(), std::set<std::string>{});
  EXPECT_EQ(missing_in_log(), std::set<std::string>{});
}

}  // namespace
