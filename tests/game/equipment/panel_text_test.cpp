// The panels' best-fit text: the style comes in one order (size, colour, alignment, least size), and a call
// that puts the least size where the colour belongs, or hands a bare number for it, does not compile.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/scene.hpp"
#include "engine/ui/ui.hpp"
#include "game/scenes/ui_builders.hpp"

namespace {

using qm::ui_build::least_size;

template <class... Style>
concept builds = requires(eng::scene& s, Style... style) {
  qm::ui_build::panel_text(s, std::string("t"), nullptr, std::string_view{}, 0.0f, 0.0f, 300.0f, 60.0f, style...);
};

static_assert(builds<int>);
static_assert(builds<int, std::uint32_t>);
static_assert(builds<int, std::uint32_t, eng::text_anchor>);
static_assert(builds<int, std::uint32_t, eng::text_anchor, least_size>);
// The least size in the colour's place, or anywhere but last.
static_assert(!builds<int, least_size>);
static_assert(!builds<int, least_size, std::uint32_t, eng::text_anchor>);
static_assert(!builds<int, std::uint32_t, least_size>);
// A bare number is never taken for the least size.
static_assert(!builds<int, std::uint32_t, eng::text_anchor, int>);

TEST(PanelText, ShrinksFromItsSizeNoFurtherThanTheReadableLeast) {
  eng::scene s("t");
  eng::ui_text& t = qm::ui_build::panel_text(s, "caption", nullptr, "Equip", 10.0f, 20.0f, 300.0f, 60.0f, 46);
  EXPECT_EQ(t.text(), "Equip");
  EXPECT_EQ(t.font_size(), 46);
  EXPECT_TRUE(t.best_fit());
  EXPECT_EQ(t.best_fit_max_size(), 46);
  EXPECT_EQ(t.best_fit_min_size(), 28) << "texts are at least 28 units high";
  EXPECT_EQ(t.alignment(), eng::text_anchor::middle_center);
}

TEST(PanelText, AListsTextTakesItsOwnLeastAndTheStyleGivenIt) {
  eng::scene s("t");
  // Inside a list drawn 1.54 times larger, 19 units show as 29.
  eng::ui_text& t = qm::ui_build::panel_text(s, "row", nullptr, "", 0.0f, 0.0f, 300.0f, 40.0f, 24, 0xB02418,
                                             eng::text_anchor::middle_left, least_size{19});
  EXPECT_EQ(t.font_size(), 24);
  EXPECT_EQ(t.best_fit_max_size(), 24);
  EXPECT_EQ(t.best_fit_min_size(), 19);
  EXPECT_EQ(t.alignment(), eng::text_anchor::middle_left);
  EXPECT_EQ(t.color(), eng::color::rgb(0xB02418));
}

}  // namespace
