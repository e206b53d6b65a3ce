// Every interface label in every language fits its box with the installed fonts: a best-fit label at its
// smallest allowed size, any other at its own size. The labels that would be cut are listed by language; a
// translation must fit wherever the English text fits (a box too small for the English text is the panel's
// to mend, not the translation's).
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/fonts.hpp"
#include "engine/platform/painter.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace qm::testing {

class label_fit : public village_fixture {};

TEST_F(label_fit, EveryLabelFitsItsBoxInEveryLanguage) {
  eng::platform::text_system fonts;
  if (!fonts.fonts().installed(eng::platform::font_face::latin) ||
      !fonts.fonts().installed(eng::platform::font_face::cjk_kr)) {
    GTEST_SKIP() << "Noto fonts not installed (fonts-noto-core, fonts-noto-cjk)";
  }
  start();
  text_script* t = h.find_component<text_script>();
  ASSERT_NE(t, nullptr);
  int overflowing = 0;
  std::set<std::size_t> english_cut;
  // English first: the boxes it already overflows are known before any translation is measured.
  std::vector<std::string_view> order{"ENGLISH"};
  for (std::string_view code : kLanguageCodes) {
    if (code != "ENGLISH") order.push_back(code);
  }
  for (std::string_view code : order) {
    ASSERT_TRUE(t->apply_language(code)) << code;
    fonts.sync_language();
    for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
      if (is_interface_string(ui_label(i))) continue;
      const eng::ui_text* l = t->ui_labels[i];
      if (l == nullptr) continue;
      const eng::ui_rect* box = l->object().get_component<eng::ui_rect>();
      if (box == nullptr || box->width() <= 0.0f || box->height() <= 0.0f) continue;
      const int size = l->best_fit() ? std::max(1, std::min(l->best_fit_min_size(), l->best_fit_max_size()))
                                     : l->font_size();
      const eng::vec2 m = l->measure(size);
      // Half a unit of slack for rounding in the font metrics.
      if (m.x > box->width() + 0.5f || m.y > box->height() + 0.5f) {
        ++overflowing;
        if (code == "ENGLISH") english_cut.insert(i);
        EXPECT_TRUE(code == "ENGLISH" || english_cut.count(i) > 0)
            << code << " " << kInterfaceTextIds[i] << " is cut where the English text fits";
        std::cout << "overflow " << code << " " << kInterfaceTextIds[i] << " at " << size << ": " << m.x << "x" << m.y
                  << " in " << box->width() << "x" << box->height() << " \"" << l->text() << "\"\n";
      }
    }
  }
  std::cout << overflowing << " labels overflow\n";
}

}  // namespace qm::testing
