// One pair of arrow slots: slot k of the first strip and slot k of the second, showing the same arrow.
// The component sits on the second strip's slot, whose collider touches the strip's two triggers: the
// hit zone ("command_now") tells the expected side, the recycling point ("command_re") rolls a new arrow
// and moves the pair back behind the last pair recycled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/physics.hpp"
#include "game/state/game_component.hpp"

namespace eng {
class ui_image;
}

namespace qm {

class command_script : public game_part<eng::contact_listener> {
 public:
  using game_part::game_part;

  // Trigger names along the second strip.
  static constexpr const char* hit_zone_name = "command_now";
  static constexpr const char* recycle_name = "command_re";

  void awake() override;

  // Rolls this pair's arrow (the change rate rises with the combo and in the boss wave) and shows it.
  void ran_set();
  // What a contact with the named object does (the engine calls it through contact_begin).
  void on_contact(const std::string& other_name);

  // The pair's slots: objects, images and their looks (first strip: 0 right, 1 left, 2 either; second
  // strip: 0 left, 1 right, 2 either).
  eng::scene_object* command_1 = nullptr;
  eng::ui_image* command_1_Image = nullptr;
  std::vector<std::string> command_1_sprite_script;
  eng::scene_object* command_2 = nullptr;
  eng::ui_image* command_2_Image = nullptr;
  std::vector<std::string> command_2_sprite_script;
  // The two tap buttons, lit while either side counts (0 normal, 1 lit).
  eng::ui_image* btn_left_Image = nullptr;
  std::vector<std::string> btn_left_sprite_script;
  eng::ui_image* btn_right_Image = nullptr;
  std::vector<std::string> btn_right_sprite_script;
  // The slots of the pair recycled just before this one: this pair is placed one pitch beyond them.
  eng::scene_object* command_last_1 = nullptr;
  eng::scene_object* command_last_2 = nullptr;
  // 1 left, 2 right, 3 either.
  int ran_set_command = 0;

  static constexpr float pitch = 74.0f;

  // Both strips back at rest: the strips' targets and their x at 0, and the slots laid out one pitch apart
  // outwards from 100 (the first strip to the left, the second to the right). The arrows stay as they are.
  static void strips_line_up(game_state& gs, eng::scene_object* strip_1, eng::scene_object* strip_2,
                             const std::array<eng::scene_object*, 6>& slots_1,
                             const std::array<eng::scene_object*, 6>& slots_2);

 protected:
  void contact_begin(eng::scene_object& other) override;

 private:
  void show_arrow(int arrow);
  void show_either();
  void button_look(int look);
};

}  // namespace qm
