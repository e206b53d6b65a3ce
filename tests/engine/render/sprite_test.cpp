#include <gtest/gtest.h>

#include <cmath>
#include <new>

#include "engine/core/log.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "render_fixture.hpp"

namespace {

using eng::color;

eng::sprite_def def(const char* name, eng::shape_kind shape, color fill) {
  eng::sprite_def d;
  d.name = name;
  d.shape = shape;
  d.fill = fill;
  return d;
}

TEST(SpriteCatalog, UnknownNameGivesTheMissingSpriteAndLogsOncePerName) {
  eng::log::set_quiet(true);
  eng::log::clear();
  eng::sprite_catalog cat;
  cat.add(def("slash_1", eng::shape_kind::arrow_right, color::white()));

  for (int i = 0; i < 5; ++i) {
    const eng::sprite_def& s = cat.get("slash_9");
    EXPECT_EQ(&s, &cat.missing());
    EXPECT_EQ(s.name, "missing");
  }
  EXPECT_EQ(eng::log::count("unknown sprite 'slash_9'"), 1u);

  // Another unknown name has its own line; a known name logs nothing.
  EXPECT_EQ(&cat.get("bg_ground_3"), &cat.missing());
  EXPECT_EQ(cat.get("slash_1").shape, eng::shape_kind::arrow_right);
  EXPECT_EQ(eng::log::count("unknown sprite"), 2u);
  EXPECT_EQ(eng::log::count("bg_ground_3"), 1u);
  eng::log::set_quiet(false);
}

TEST(SpriteCatalog, AddReplacesByNameAndRefusesEmptyNames) {
  eng::log::set_quiet(true);
  eng::log::clear();
  eng::sprite_catalog cat;
  cat.add(def("coin", eng::shape_kind::circle, color::rgb(0xFFD700)));
  cat.add(def("coin", eng::shape_kind::star, color::rgb(0xC0C0C0)));
  cat.add(def("", eng::shape_kind::rect, color::white()));
  EXPECT_EQ(cat.size(), 1u);
  EXPECT_EQ(cat.get("coin").shape, eng::shape_kind::star);
  EXPECT_EQ(cat.get("coin").fill, color::rgb(0xC0C0C0));
  EXPECT_EQ(eng::log::count("without a name"), 1u);
  eng::log::set_quiet(false);
}

// Fades test "alpha exactly 0" and walk alphas below 0 and above 1: nothing may be rounded or clamped.
TEST(SpriteRenderer, ColourAndAlphaReadBackExactly) {
  const float alphas[] = {0.0f, 1.0f, 0.07f, 0.45f, 0.033f, -0.01f, -0.3f, 1.0000001f, 1.7f, 1e-40f, -0.0f};
  eng::sprite_renderer r("bg_white");
  for (float a : alphas) {
    r.set_alpha(a);
    EXPECT_EQ(r.alpha(), a);
    EXPECT_EQ(std::signbit(r.alpha()), std::signbit(a));
    const color c{0.3f + a, -0.02f, 1.2f, a};
    r.set_color(c);
    EXPECT_EQ(r.get_color(), c);
    EXPECT_EQ(r.alpha(), a);
  }
  // A float fade lands where the same float steps land (98 steps of -0.01 from 1).
  float expect = 1.0f;
  r.set_alpha(1.0f);
  for (int i = 0; i < 98; ++i) {
    r.set_alpha(r.alpha() - 0.01f);
    expect -= 0.01f;
  }
  EXPECT_EQ(r.alpha(), expect);
}

TEST(SpriteRenderer, MaterialColourReadsBackExactlyAndUnsetIsNeutral) {
  eng::sprite_renderer r("hero");
  EXPECT_EQ(r.get_material_color("_Black"), color::clear());
  EXPECT_FALSE(r.has_material_color("_Black"));

  const color flash{0.7f, 0.7f, 0.7f, 1.0f};
  r.set_material_color("_Black", flash);
  r.set_material_color("_Glow", color{0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_EQ(r.get_material_color("_Black"), flash);
  r.set_material_color("_Black", color::clear());
  EXPECT_EQ(r.get_material_color("_Black"), color::clear());
  EXPECT_EQ(r.get_material_color("_Glow"), (color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_TRUE(r.has_material_color("_Black"));
  EXPECT_EQ(r.material().size(), 2u);
}

// The tint-black colour lifts dark parts of the picture; neutral black leaves plain tinting.
TEST(Shade, TintBlackLiftsDarkPartsAndDrawingClamps) {
  const color grey7{0.7f, 0.7f, 0.7f, 1.0f};
  struct row {
    color base, tint, black, expect;
  };
  const row rows[] = {
      {color::black(), color::white(), color::clear(), color::black()},
      {color::black(), color::white(), grey7, {0.7f, 0.7f, 0.7f, 1.0f}},
      {color::white(), color::white(), grey7, color::white()},
      {{0.5f, 0.5f, 0.5f, 1.0f}, color::white(), grey7, {0.85f, 0.85f, 0.85f, 1.0f}},
      {color::white(), {1.0f, 0.0f, 0.0f, 0.5f}, color::clear(), {1.0f, 0.0f, 0.0f, 0.5f}},
      // Stored colours outside [0, 1] are clamped only here.
      {color::white(), {1.0f, 1.0f, 1.0f, -0.5f}, color::clear(), {1.0f, 1.0f, 1.0f, 0.0f}},
      {color::white(), {1.0f, 1.0f, 1.0f, 1.7f}, color::clear(), color::white()},
  };
  for (const row& r : rows) {
    const color got = eng::shade(r.base, r.tint, r.black);
    EXPECT_NEAR(got.r, r.expect.r, 1e-6f);
    EXPECT_NEAR(got.g, r.expect.g, 1e-6f);
    EXPECT_NEAR(got.b, r.expect.b, 1e-6f);
    EXPECT_NEAR(got.a, r.expect.a, 1e-6f);
  }
}

}  // namespace

// A renderer and a UI image keep the entry they looked up for their name, so they must look again when the
// name changes, when a name they did not find is added, and when the catalogue is cleared and filled anew
// (the old entries are gone: a kept pointer would read freed memory), and they must not mix two catalogues.
TEST(SpriteLookups, ARememberedEntryFollowsTheNameAndTheCatalogue) {
  eng::log::set_quiet(true);
  eng::sprite_catalog cat;
  cat.add(def("coin", eng::shape_kind::circle, color::white()));
  eng::sprite_renderer r("coin");
  eng::ui_image img("coin");
  EXPECT_EQ(r.resolved(cat).shape, eng::shape_kind::circle);
  EXPECT_EQ(img.picture(cat), cat.find("coin"));

  // Replaced in place: the same entry, with what it holds now.
  cat.add(def("coin", eng::shape_kind::star, color::white()));
  EXPECT_EQ(r.resolved(cat).shape, eng::shape_kind::star);

  r.set_sprite("gem");
  img.set_sprite("gem");
  EXPECT_EQ(&r.resolved(cat), &cat.missing());
  EXPECT_EQ(img.picture(cat), nullptr);
  cat.add(def("gem", eng::shape_kind::rect, color::white()));
  EXPECT_EQ(r.resolved(cat).shape, eng::shape_kind::rect);
  EXPECT_EQ(img.picture(cat), cat.find("gem"));

  cat.clear();
  EXPECT_EQ(&r.resolved(cat), &cat.missing());
  EXPECT_EQ(img.picture(cat), nullptr);
  cat.add(def("gem", eng::shape_kind::arrow_right, color::white()));
  EXPECT_EQ(r.resolved(cat).shape, eng::shape_kind::arrow_right);
  EXPECT_EQ(img.picture(cat), cat.find("gem"));

  eng::sprite_catalog other;
  other.add(def("gem", eng::shape_kind::circle, color::white()));
  EXPECT_EQ(r.resolved(other).shape, eng::shape_kind::circle);
  EXPECT_EQ(img.picture(other), other.find("gem"));
  EXPECT_EQ(r.resolved(cat).shape, eng::shape_kind::arrow_right);

  img.set_sprite("");
  EXPECT_EQ(img.picture(cat), nullptr);
  eng::log::set_quiet(false);
}

// A catalogue made where another one was destroyed, filled as far: what was looked up in the first is gone.
TEST(SpriteLookups, ACatalogueInTheAddressOfAGoneOneIsLookedUpAnew) {
  eng::sprite_renderer r("gem");
  alignas(eng::sprite_catalog) unsigned char room[sizeof(eng::sprite_catalog)];
  auto* first = new (room) eng::sprite_catalog;
  first->add(def("gem", eng::shape_kind::circle, color::white()));
  EXPECT_EQ(r.resolved(*first).shape, eng::shape_kind::circle);
  first->~sprite_catalog();
  auto* second = new (room) eng::sprite_catalog;
  second->add(def("gem", eng::shape_kind::star, color::white()));
  EXPECT_EQ(r.resolved(*second).shape, eng::shape_kind::star);
  EXPECT_EQ(&r.resolved(*second), second->find("gem"));
  second->~sprite_catalog();
}
