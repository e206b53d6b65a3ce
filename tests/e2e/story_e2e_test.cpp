// The story played stage by stage as a player meets it: the boss struck down by taps, the stage's scene
// pressed through by its next button as it shows, or left to auto play's skip countdown, and then what the
// scene's end grants and the next stage, started once. A stage whose scene file is not written yet runs
// its end at once when its boss falls; once its file is written the same row expects the scene's steps.
//
// Adding a stage is one row of kStages, with what its end grants as the story's stage table tells it.
#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/e2e/story_e2e.hpp"
#include "game/state/game_state.hpp"

namespace qm_test {
namespace {


struct story_stage {
  int stage;
  int steps;            // its scene's steps
  double hold;          // seconds from the end's start to the progress stored
  const char* save;     // what the save holds beyond the progress ("KEY=value" integers): what the end takes back
  const char* notice;   // the title of the notice the end shows, in English ("" for none)
  const char* keys;     // the integers the end stores beyond the progress ("KEY=value")
  const char* armor;    // the armor letters owned after it ("" for none)
  const char* badges;   // the menus' badges it lights
  const char* figures;  // the party's figures and skill buttons shown after it ("-name": hidden)
  const char* summons = nullptr;  // the summon letters owned after it, where the end grants one
  int self_pressed = 0;           // its last steps that show no next button and press on by themselves
};

const story_stage kStages[] = {
    // The forge opens; the blacksmith walks off after 1 s and the progress is stored 2 s later.
    {1, 10, 3.0, "", "Blacksmith activity!  ", "", "", "new_blacksmith", ""},
    // The healing pet joins.
    {2, 10, 3.0, "", "Healing magic active!", "PET_1_LEVEL=1", "", "", "pet_heal_obj"},
    // The artifacts open; the collector walks off.
    {3, 9, 3.0, "", "Artifact activity!", "", "", "new_item", ""},
    // The lightning pet joins.
    {4, 9, 3.0, "", "Lightning magic active!", "PET_2_LEVEL=1", "", "", "pet_magic_obj"},
    // The shop opens; the shopkeeper walks off.
    {5, 7, 3.0, "", "Open shop!", "", "", "new_shop", ""},
    // Robin joins the party when his notice has stood 3 s.
    {6, 6, 3.0, "", "Robin Joins!", "FRIEND_1_GET_BOOL=1", "", "", "friend_1"},
    // Robin leaves and armor 1 is owned, a second after the scene.
    {7, 6, 1.0, "FRIEND_1_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=0", "a", "new_cloth_obj", "-friend_1"},
    // Chaos walks off: no notice and no grant, the progress a second after the scene.
    {8, 10, 1.0, "", "", "", "", "", ""},
    // The masked rival runs off, and is kept out of the party.
    {9, 6, 1.0, "", "", "FRIEND_2_GET_BOOL=0", "", "", "-friend_2"},
    // The achievements open, with no badge; the soldier walks off.
    {10, 8, 3.0, "", "Achievement open!", "", "", "", ""},
    // Duncan joins when his notice has stood 2 s; the progress is stored half a second later.
    {11, 9, 2.5, "", "Duncan joins!", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // The blacksmith walks off with Duncan still in the party; a second later the progress is stored.
    {12, 12, 1.0, "FRIEND_3_GET_BOOL=1", "", "", "", "", "friend_3"},
    // The dungeon opens.
    {13, 9, 3.0, "FRIEND_3_GET_BOOL=1", "Dungeon!", "", "", "new_dungeon", "friend_3"},
    // Aron joins beside Duncan when his notice has stood 2 s; the progress is stored a second later.
    {14, 11, 3.0, "FRIEND_3_GET_BOOL=1", "Aron joins!", "FRIEND_4_GET_BOOL=1", "", "", "friend_3 friend_4"},
    // Aron runs off and is out of the party a second after the scene; Duncan stays.
    {16, 6, 1.0, "FRIEND_3_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_4_GET_BOOL=0", "", "", "friend_3 -friend_4"},
    // Duncan goes back to the kingdom; the pets stay with the hero.
    {18, 9, 1.0, "FRIEND_3_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "FRIEND_3_GET_BOOL=0", "", "", "-friend_3 pet_heal_obj"},
    // The summons open with the Ent at level 1, stored after the notice's 3 s.
    {19, 23, 3.0, "PET_1_LEVEL=1 PET_2_LEVEL=1", "Summon!", "SUMMON_ENT_LV=1", "", "new_summon", "pet_heal_obj"},
    // Robin runs off again a second after the scene, and armor 2 is owned.
    {20, 6, 1.0, "", "", "FRIEND_1_GET_BOOL=0", "b", "new_cloth_obj", "-friend_1"},
    // The masked warrior's walk off is stored; nothing else changes.
    {22, 10, 1.0, "", "", "FRIEND_2_GET_BOOL=0", "", "", "-friend_2"},
    // Aron joins when his notice has stood 2 s; the progress half a second later.
    {24, 7, 2.5, "", "Aron joins!", "FRIEND_4_GET_BOOL=1", "", "", "friend_4"},
    // Kundu fights the hero and Aron, then runs off; Aron stays.
    {26, 15, 1.0, "FRIEND_4_GET_BOOL=1", "", "FRIEND_5_GET_BOOL=0 FRIEND_4_GET_BOOL=1", "", "", "friend_4 -friend_5"},
    // Robin drops gems and runs on ahead; Aron stays.
    {28, 11, 1.0, "FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=0 FRIEND_4_GET_BOOL=1", "", "", "friend_4 -friend_1"},
    // The soldier walks off and armor 3 is owned 2 s after the scene.
    {30, 9, 2.0, "FRIEND_4_GET_BOOL=1", "", "FRIEND_4_GET_BOOL=1", "c", "new_cloth_obj", "friend_4"},
    // Robin joins beside Aron when his notice has stood 2 s.
    {31, 8, 2.0, "FRIEND_4_GET_BOOL=1", "Robin Joins!", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "", "friend_1 friend_4"},
    // Aron leaves a second after the scene; Robin stays.
    {32, 7, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_4_GET_BOOL=0 FRIEND_1_GET_BOOL=1", "", "",
     "friend_1 -friend_4"},
    // Lilith visits and walks off; Robin stays.
    {35, 15, 1.0, "FRIEND_1_GET_BOOL=1", "", "", "", "", "friend_1"},
    // Kundu joins when his notice has stood 2 s.
    {38, 16, 2.0, "FRIEND_1_GET_BOOL=1", "Kundu joins!", "FRIEND_5_GET_BOOL=1", "", "", "friend_1 friend_5"},
    // The orc runs off; the party stays as it was.
    {39, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "", "", "", "friend_1 friend_5"},
    // Kundu runs off: out of the party a second after the scene, his figure hidden a second later.
    {44, 7, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "FRIEND_5_GET_BOOL=0", "", "", "friend_1 -friend_5"},
    // Duncan joins when his notice has stood 2 s.
    {45, 20, 2.0, "FRIEND_1_GET_BOOL=1", "Duncan joins!", "FRIEND_3_GET_BOOL=1", "", "", "friend_1 friend_3"},
    // Hans's gift of gems and iron falls inside the scene; its end grants nothing.
    {46, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "", "", "", "friend_1 friend_3"},
    // Kundu runs off again and stays out of the party.
    {47, 9, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "FRIEND_5_GET_BOOL=0", "", "", "friend_3 -friend_5"},
    // Robin goes back to the kingdom: out of the party 2 s after the scene; Duncan stays.
    {50, 10, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=0", "", "", "-friend_1 friend_3"},
    // Kundu fells the hero, Duncan beats him back and he runs off; his walk-off is stored, Duncan stays.
    {51, 18, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_5_GET_BOOL=0 FRIEND_3_GET_BOOL=1", "", "", "friend_3 -friend_5"},
    // Ares meets Duncan and walks off again; nothing changes.
    {55, 16, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // The soldier walks off and the progress is stored 2 s after the scene.
    {60, 7, 2.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // Mammon walks in and off; nothing changes.
    {65, 13, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // Lilith walks in and off; nothing changes.
    {69, 15, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // The masked warrior fells the hero, Duncan beats the warrior back, who runs off: the walk-off is stored.
    {70, 20, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_2_GET_BOOL=0 FRIEND_3_GET_BOOL=1", "", "", "friend_3 -friend_2"},
    // The villager walks off and armor 4 is owned a second after the scene; Duncan stays.
    {77, 9, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "d", "new_cloth_obj", "friend_3"},
    // Mammon gloats and walks off; nothing changes but the progress.
    {85, 15, 1.0, "FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=1", "", "", "friend_3"},
    // Robin joins beside Duncan when his notice has stood 2 s.
    {90, 9, 2.0, "FRIEND_3_GET_BOOL=1", "Robin Joins!", "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "",
     "friend_1 friend_3"},
    // The masked rival duels the hero and runs off; the walk off is stored, Robin and Duncan stay.
    {95, 14, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "",
     "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "", "friend_1 friend_3 -friend_2"},
    // The masked rival warns the party off and runs off again.
    {99, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "",
     "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "", "friend_1 friend_3 -friend_2"},
    // Duncan dies: out of the party 2 s after the scene, and his armor, armor 5, is owned; Robin stays. His
    // figure stays where he fell, faded out.
    {100, 40, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_3_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=0 FRIEND_1_GET_BOOL=1", "e",
     "new_cloth_obj", "friend_1 friend_3"},
    // Hans walks back to town; Robin stays.
    {101, 9, 1.0, "FRIEND_1_GET_BOOL=1", "", "", "", "", "friend_1"},
    // Kundu runs off; he is out of the party since stage 44 and stays out.
    {102, 9, 1.0, "FRIEND_1_GET_BOOL=1", "", "FRIEND_5_GET_BOOL=0 FRIEND_1_GET_BOOL=1", "", "", "friend_1 -friend_5"},
    // The masked rival runs off, never in the party.
    {103, 8, 1.0, "FRIEND_1_GET_BOOL=1", "", "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1", "", "", "friend_1 -friend_2"},
    // Kundu joins, stored when his notice has shown for 2 s.
    {110, 27, 2.0, "FRIEND_1_GET_BOOL=1", "Kundu joins!", "FRIEND_5_GET_BOOL=1 FRIEND_1_GET_BOOL=1", "", "",
     "friend_1 friend_5"},
    // Aron runs off again: out of the party since stage 32; Robin and Kundu stay.
    {120, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "FRIEND_4_GET_BOOL=0 FRIEND_5_GET_BOOL=1", "", "",
     "friend_1 friend_5 -friend_4"},
    // Ares and Lilith walk off; the party stays as it was. Step 8 shows Ares's cry for a second before
    // Kundu's line.
    {130, 21, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "",
     "friend_1 friend_5"},
    // Mammon taunts the hero and walks off; Robin and Kundu stay.
    {140, 12, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "", "", "", "friend_1 friend_5"},
    // The dream of Duncan: he runs off and stays out of the party; Robin and Kundu are back from the dream.
    {150, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "FRIEND_3_GET_BOOL=0 FRIEND_5_GET_BOOL=1", "", "",
     "friend_1 friend_5 -friend_3"},
    // Aron walks off with his wolf and stays out of the party; Robin, Kundu and the pets stay.
    {160, 19, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "",
     "FRIEND_4_GET_BOOL=0 FRIEND_5_GET_BOOL=1", "", "", "friend_1 friend_5 -friend_4 pet_heal_obj pet_magic_obj"},
    // The orc runs off with its warning; the party stays as it was.
    {169, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1", "", "", "", "", "friend_1 friend_5"},
    // Kundu's last fight: he dies, and is out of the party 2 s after the scene; Robin stays.
    {170, 40, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_5_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "FRIEND_5_GET_BOOL=0", "", "",
     "friend_1 -friend_5 pet_heal_obj"},
    // An orc mourns Kundu: nothing but the progress.
    {171, 11, 1.0, "FRIEND_1_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "", "", "", "friend_1 -friend_5"},
    // Aron joins: his notice, the flag stored 2 s after the scene and the progress half a second later.
    {180, 12, 2.5, "FRIEND_1_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "Aron joins!", "FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // The wolf warrior's armor (armor 6), owned once the villager has walked off for a second.
    {181, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "", "f", "new_cloth_obj",
     "friend_1 friend_4"},
    // Lilith's visit changes nothing but the progress.
    {190, 16, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "", "", "",
     "friend_1 friend_4"},
    // The masked rival runs off: out of the party (the 0 it held) after the progress.
    {199, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1 PET_1_LEVEL=1 PET_2_LEVEL=1", "", "FRIEND_2_GET_BOOL=0", "", "",
     "friend_1 friend_4 -friend_2"},
    // Unmasked, Elisha runs off and is kept out of the party; Robin and Aron stay.
    {200, 16, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "",
     "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "", "friend_1 friend_4 -friend_2"},
    // Elisha runs off again, still out of the party.
    {210, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "",
     "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "", "friend_1 friend_4 -friend_2"},
    // Mammon walks off after the party's blows; nothing is granted and Robin and Aron stay.
    {220, 12, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // Aron's cursed wolf walks away; the party stays as it was.
    {230, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // Ares fells the hero and leaves with Mammon; the party stays as it was.
    {240, 21, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // Aron's wolf bars the way and walks off; Robin and Aron stay.
    {248, 21, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // Mammon walks off to wait for the fight; the party stays as it was.
    {249, 12, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "", "",
     "friend_1 friend_4"},
    // Aron dies in Mammon's blast: out of the party 2 s after the scene, Mammon's artifact owned with the
    // artifacts' badge; Robin stays.
    {250, 32, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=1", "",
     "FRIEND_4_GET_BOOL=0 ARTIFACT_MAMMON=1 FRIEND_1_GET_BOOL=1", "", "new_item", "friend_1 -friend_4"},
    // Ares and Lilith come and go; Robin alone stays beside the hero.
    {251, 19, 1.0, "FRIEND_1_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_4_GET_BOOL=0", "", "", "friend_1 -friend_4"},
    // Elisha runs off again and is kept out of the party; Robin stays.
    {260, 10, 1.0, "FRIEND_1_GET_BOOL=1", "", "FRIEND_2_GET_BOOL=0 FRIEND_1_GET_BOOL=1", "", "", "friend_1 -friend_2"},
    // Elisha joins beside Robin when her notice has stood 2 s.
    {270, 15, 2.0, "FRIEND_1_GET_BOOL=1", "Elisha joins!", "FRIEND_2_GET_BOOL=1 FRIEND_1_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Lilith taunts Elisha and walks off; the party stays as it was.
    {280, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Elisha's dream of Duncan: his run off keeps him out of the party; Robin and Elisha stay.
    {290, 14, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "FRIEND_3_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "", "friend_1 friend_2 -friend_3"},
    // Chaos fells the party, Ares spares it and Lilith mocks it; nothing changes but the progress.
    {300, 30, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Chaos fells the hero and Lilith leaves him be; nothing changes but the progress. Robin and Elisha stay.
    {315, 27, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Robin's dream of the young Ares; the party stays as it was.
    {330, 19, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Lilith's challenge: she walks off and nothing is granted.
    {349, 9, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Lilith falls: her artifact is owned 2 s after the scene, with the artifact menu's badge.
    {350, 11, 2.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "ARTIFACT_LILITH=1 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "new_item", "friend_1 friend_2"},
    // The dark merchant walks off a second after the scene; nothing else is granted.
    {351, 14, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Rion buys the hero off with gems and iron inside the scene and walks off; Robin and Elisha stay.
    {365, 14, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // The dream of Kundu: he runs off and stays out of the party; Robin and Elisha are back from the dream.
    {380, 11, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "FRIEND_5_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "", "friend_1 friend_2 -friend_5"},
    // Ares warns the prince and walks off; nothing changes but the progress.
    {399, 11, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Ares is spared and walks off; armor 7 is owned a second after the scene, Robin and Elisha stay.
    {400, 22, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "g",
     "new_cloth_obj", "friend_1 friend_2"},
    // The dream of Aron: he runs off with his wolf and stays out of the party; Robin and Elisha are back.
    {425, 10, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "FRIEND_4_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "", "friend_1 friend_2 -friend_4"},
    // Ares falls shielding the prince and is owned as the last summon a second after the scene; the summon
    // menu and the home button are marked new. Robin and Elisha stay.
    {450, 34, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "new_summon", "friend_1 friend_2", "o"},
    // The last dream of Duncan: he runs off and stays out of the party; Robin and Elisha stay.
    {475, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "",
     "FRIEND_3_GET_BOOL=0 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "", "friend_1 friend_2 -friend_3"},
    // Hans takes his leave and walks off; nothing changes but the progress.
    {498, 13, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // Hans becomes the demon king, who walks off: nothing is granted; Robin and Elisha stay.
    {499, 26, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "",
     "friend_1 friend_2"},
    // The demon king dies and the ending page presses on by itself (no button at its last step); the king's
    // sword is owned a second after the scene. Robin and Elisha stay.
    {500, 43, 1.0, "FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1", "", "SWORD_62_LEVEL=1 FRIEND_1_GET_BOOL=1 FRIEND_2_GET_BOOL=1",
     "", "", "friend_1 friend_2", nullptr, 1},
};

enum class way { press, countdown };

void PrintTo(const story_stage& s, std::ostream* os) { *os << "stage " << s.stage; }
void PrintTo(way w, std::ostream* os) { *os << (w == way::press ? "pressed" : "by the countdown"); }

// A frame of 1/60 s and a half, either side.
constexpr double kTolerance = 1.5 / 60.0;

class story_e2e : public story_play, public ::testing::WithParamInterface<std::tuple<story_stage, way>> {
 protected:
  float panel_y() { return h->object("event_info_set_obj")->local_position().y; }
};

TEST_P(story_e2e, TheBossFallsTheScenePlaysItsEndGrantsAndTheNextStageStartsOnce) {
  const story_stage& row = std::get<0>(GetParam());
  const bool by_countdown = std::get<1>(GetParam()) == way::countdown;
  const int n = row.stage;
  save_at(n, row.save);
  ASSERT_TRUE(fight_to_the_boss(by_countdown)) << "the boss of stage " << n << " did not fall";
  EXPECT_TRUE(met_boss) << "the fight reached its boss";
  EXPECT_EQ(gs.game.stage_num, n);
  std::map<std::string, bool> badges_before;
  for (const char* b : kBadges) badges_before[b] = lit(b);

  // ---- the scene, when its file is written
  const bool written = scene_file_written(n);
  const auto lines = tsv_column("story_" + std::to_string(n), "ENGLISH");
  if (written) {
    EXPECT_FALSE(lines.empty()) << "a written scene speaks from data/texts/story_" << n << ".tsv";
  }
  std::set<std::string> seen;
  int buttons = 0;
  int presses = 0;
  double shown_at = -1.0;
  int step_shown = 0;
  const double scene_began = now();
  while (ev().event_end_count() == 0 && now() - scene_began < 10.0 * row.steps + 10.0) {
    // A line a step shows before another one, ahead of its button (a cry, then the answer).
    if (const std::string passing = line_on_screen(); !passing.empty() && seen.count(passing) == 0) {
      const bool in_table = std::any_of(lines.begin(), lines.end(), [&](const auto& r) { return r.second == passing; });
      EXPECT_TRUE(in_table) << "step " << ev().talk_step << " shows \"" << passing << "\", no line of its table";
      seen.insert(passing);
    }
    if (shown_at < 0.0 && shown("event_next_btn")) {
      ++buttons;
      shown_at = now();
      step_shown = ev().talk_step;
      EXPECT_TRUE(shown("event_pop_obj")) << "step " << step_shown;
      const std::string line = line_on_screen();
      if (!line.empty()) {
        const bool in_table = std::any_of(lines.begin(), lines.end(), [&](const auto& r) { return r.second == line; });
        EXPECT_TRUE(in_table) << "step " << step_shown << " shows \"" << line << "\", no line of its table";
        seen.insert(line);
      }
      EXPECT_EQ(text_of("skip_text"), by_countdown ? "Skip : 3" : "") << "step " << step_shown;
      if (!by_countdown) {
        ASSERT_TRUE(h->click("event_next_btn"));
        ++presses;
        shown_at = -1.0;
        continue;
      }
    }
    h->frame();
    // A line may leave its bubble before the button shows (a cry held 2 s, then both bubbles away).
    if (const std::string line = line_on_screen(); !line.empty() && seen.insert(line).second) {
      const bool in_table = std::any_of(lines.begin(), lines.end(), [&](const auto& r) { return r.second == line; });
      EXPECT_TRUE(in_table) << "step " << ev().talk_step << " shows \"" << line << "\", no line of its table";
    }
    if (shown_at >= 0.0 && (ev().talk_step != step_shown || ev().event_end_count() > 0)) {
      EXPECT_NEAR(now() - shown_at, 3.0, kTolerance) << "the countdown of step " << step_shown;
      shown_at = -1.0;
    }
  }
  ASSERT_EQ(ev().event_end_count(), 1) << "the scene reached its end";
  EXPECT_EQ(buttons, written ? row.steps - row.self_pressed : 0) << "a next button for every step that shows one";
  EXPECT_EQ(presses, by_countdown || !written ? 0 : row.steps - row.self_pressed);
  for (const auto& [key, text] : lines) {
    EXPECT_EQ(seen.count(text), 1u) << "the line " << key << " of story_" << n << ".tsv was shown";
  }

  // ---- the end: its notice, the progress stored after its hold, the next stage half a second later
  const double end_began = now();
  EXPECT_FALSE(shown("event_pop_obj")) << "the overlay closes";
  EXPECT_EQ(shown("auto_play_bottom_obj"), by_countdown) << "auto play's bar returns after a scene it met";
  float lowest = panel_y();
  std::string title;
  while (h->store().get_int("EVENT_OK_COUNT", -1) != n && now() - end_began < row.hold + 2.0) {
    h->frame();
    lowest = std::min(lowest, panel_y());
    if (title.empty()) title = text_of("info_text_1");
  }
  EXPECT_NEAR(now() - end_began, row.hold, kTolerance) << "the progress is stored after the end's hold";
  EXPECT_EQ(h->store().get_int("EVENT_OK_COUNT", -1), n);
  EXPECT_EQ(gs.game.event_ok_count, n);
  if (row.notice[0] != '\0') {
    EXPECT_EQ(title, row.notice);
    EXPECT_LT(lowest, 100.0f) << "the notice slides in";
  } else {
    EXPECT_GT(lowest, 300.0f) << "no notice";
  }
  EXPECT_EQ(gs.game.stage_num, n) << "the next stage waits for the stored progress";
  while (gs.game.stage_num == n && now() - end_began < row.hold + 2.0) h->frame();
  EXPECT_NEAR(now() - end_began, row.hold + 0.5, kTolerance) << "the next stage half a second later";
  h->advance(3.0);
  EXPECT_EQ(gs.game.stage_num, n + 1) << "the next stage starts once";
  EXPECT_EQ(h->store().get_int("STAGE_NUM", -1), n + 1);
  EXPECT_EQ(ev().event_end_count(), 1) << "the scene ends once";

  // ---- what it grants
  for (const auto& [key, value] : key_values(row.keys)) {
    EXPECT_EQ(h->store().get_int(key, -1), std::stoi(value)) << key;
  }
  std::string armor = h->store().get_string("ARMOR_SAVE_STRING", "");
  std::erase(armor, '0');  // the armor panel's filler
  EXPECT_EQ(armor, row.armor);
  if (row.summons != nullptr) {
    std::string summons = h->store().get_string("SUMMON_SAVE_STRING", "");
    std::erase(summons, '0');
    EXPECT_EQ(summons, row.summons);
  }
  const std::vector<std::string> lit_now = words(row.badges);
  for (const char* b : kBadges) {
    const bool want = badges_before[b] || std::find(lit_now.begin(), lit_now.end(), b) != lit_now.end();
    EXPECT_EQ(lit(b), want) << b;
  }
  for (const std::string& f : words(row.figures)) {
    const bool hidden = f.starts_with('-');
    const std::string name = hidden ? f.substr(1) : f;
    ASSERT_NE(h->object(name), nullptr) << name;
    EXPECT_EQ(lit(name), !hidden) << name;
  }
}

std::string row_name(const ::testing::TestParamInfo<std::tuple<story_stage, way>>& info) {
  return "stage_" + std::to_string(std::get<0>(info.param).stage) +
         (std::get<1>(info.param) == way::press ? "_pressed" : "_by_countdown");
}

INSTANTIATE_TEST_SUITE_P(Stages, story_e2e,
                         ::testing::Combine(::testing::ValuesIn(kStages), ::testing::Values(way::press, way::countdown)),
                         row_name);

}  // namespace
}  // namespace qm_test
