// The scene's labels as the text component finds them: each one the scene has starts with the table's
// English text, so a language set writes every label with the text its panel means it to show; the
// labels the scene does not have yet are listed.
#include <gtest/gtest.h>

#include <iostream>

#include "game/scenes/play_scene.hpp"
#include "game/texts/interface_texts.hpp"
#include "game/texts/text_script.hpp"
#include "tests/game/village/village_fixture.hpp"

namespace qm::testing {

class scene_labels : public village_fixture {};

TEST_F(scene_labels, EachWiredLabelStartsWithItsEnglishText) {
  h.register_scene("built", [](eng::scene& s) {
    build_play_scene(s);
    // Before any start runs: the texts the panels gave.
    const text_script* t = s.find_component<text_script>();
    ASSERT_NE(t, nullptr);
    std::size_t absent = 0;
    for (std::size_t i = 0; i < kInterfaceTextCount; ++i) {
      if (is_interface_string(ui_label(i))) continue;
      const eng::ui_text* l = t->ui_labels[i];
      if (l == nullptr) {
        std::cout << "not in the scene yet: " << kInterfaceTextIds[i] << "\n";
        ++absent;
        continue;
      }
      EXPECT_EQ(l->text(), label_text(ui_label(i))) << kInterfaceTextIds[i];
    }
    std::cout << absent << " of 312 labels are not in the scene yet\n";
  });
  ASSERT_TRUE(h.load("built"));
}

}  // namespace qm::testing
