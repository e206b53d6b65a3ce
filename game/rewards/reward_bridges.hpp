// Calls from the rewards into neighbours that are still being built elsewhere: the item name lookups of
// the text component, the artifact panel's newest artifact and the big white flash. Each bridge uses the
// neighbour's operation once it exists and otherwise does the nearest thing available, so the rewards
// build and play on either side of those additions. Once every neighbour has its operation, the callers
// can call it directly and this header goes.
#pragma once
#include <string>

#include "game/actors/effect_script.hpp"
#include "game/rewards/treasure_script.hpp"
#include "game/texts/text_script.hpp"

namespace qm::bridge {

// The name of weapon n's recipe as the forge lists it (the weapon's own name until the forge names exist).
template <class T = text_script>
std::string recipe_name(T* texts, int n) {
  if (texts == nullptr) return {};
  if constexpr (requires(T& t) {
                  t.sword_make_name_chk(n);
                  T::sword_make_name_string;
                }) {
    texts->sword_make_name_chk(n);
    return T::sword_make_name_string;
  } else {
    texts->sword_name_chk(n);
    return T::sword_name_string;
  }
}

// Armor k's name (0..20 the hero's armors, 21 and 22 the companions'); empty while the armor names are missing.
template <class T = text_script>
std::string armor_name(T* texts, int k) {
  if constexpr (requires(T& t) {
                  t.set_text_armor_name(k);
                  t.armor_name_string;
                }) {
    if (texts == nullptr) return {};
    texts->set_text_armor_name(k);
    return texts->armor_name_string;
  } else {
    (void)texts;
    (void)k;
    return {};
  }
}

// "Summon : " and summon i's name, for the summon reward box.
template <class T = text_script>
std::string summon_label(T* texts, int i) {
  if constexpr (requires(T& t) {
                  t.set_text_summon_name(i);
                  t.summon_string;
                  t.summon_name_string;
                }) {
    if (texts == nullptr) return {};
    texts->set_text_summon_name(i);
    return texts->summon_string + texts->summon_name_string;
  } else {
    (void)texts;
    (void)i;
    return {};
  }
}

// Artifact n's name, for the armor reward box of the adventure chest.
template <class T = text_script, class A = treasure_script>
std::string artifact_name(T* texts, int n) {
  if constexpr (requires(T& t) {
                  t.treasure_name_string(n);
                  A::treasure_name_string;
                }) {
    if (texts == nullptr) return {};
    texts->treasure_name_string(n);
    return A::treasure_name_string;
  } else {
    (void)texts;
    (void)n;
    return {};
  }
}

// The artifact panel's newest artifact (its new marker).
template <class A = treasure_script>
void newest_artifact(int n) {
  if constexpr (requires { A::get_treasure_num = n; }) {
    A::get_treasure_num = n;
  } else {
    (void)n;
  }
}

// The big white flash of a companion's new armor (the short flash until the big one exists).
template <class E = effect_script>
void white_flash_big(E* effects) {
  if (effects == nullptr) return;
  if constexpr (requires(E& e) { e.bg_white_on_big(); }) {
    effects->bg_white_on_big();
  } else {
    effects->bg_white_on_void();
  }
}

}  // namespace qm::bridge
