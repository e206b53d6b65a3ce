// Quillmoor on the desktop: the window, or a headless run, or a screenshot (see --help).
#include <string>

#include "engine/platform/desktop_app.hpp"
#include "engine/scene/scene.hpp"
#include "game/content/content.hpp"
#include "game/game_info.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/village_layout.hpp"

int main(int argc, char** argv) {
  eng::platform::game_hooks game;
  game.name = std::string(qm::kGameName);
  game.title = std::string(qm::kGameTitle);
  game.first_scene = std::string(qm::kTitleScene);
  game.register_content = [] { qm::register_content(); };
  game.register_scenes = [](eng::scene_manager& scenes) { qm::register_scenes(scenes); };
  game.first_pictures = [](const std::string& scene) { return qm::content::first_pictures(scene); };
  game.open_panel = [](eng::scene_manager& scenes, const std::string& name) {
    return scenes.current() != nullptr && qm::village_open_pop(*scenes.current(), name);
  };
  return eng::platform::run_app_main(argc, argv, game);
}
