// The sound effects as a table of parts, their loudness groups and levels. Internal to game/content, and read by
// the content tests and the level tool (tools/sound).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "game/content/synth.hpp"

namespace qm::content {

// Effects heard side by side are matched in loudness within their group.
enum class effect_group : std::uint8_t { interface, combat, pickup, fanfare };

enum class filter : std::uint8_t { none, low, band, high };

// One part of a clip. A tone sweeps its pitch f0 -> f1; noise sweeps its filter's cut-off f0 -> f1.
struct effect_part {
  const char* clip;
  synth::wave w;
  float start, length;  // seconds
  float f0, f1;         // Hz
  float amp;
  float attack;  // seconds
  float decay;   // exponential decay rate, 1/s
  filter f = filter::none;  // noise: the filter (none = low-pass); tones: none
  float q = 0.7f;           // noise: the filter's resonance
  float cut = 0.0f;         // tones: a low-pass at this many times the pitch (0 = none), for softer square and saw
  float vibrato_hz = 0.0f;
  float vibrato = 0.0f;  // relative depth
};

std::span<const effect_part> effect_parts();

// The loudness each group is set to: the loudest 400 ms of the clip (EBU R128 momentary loudness), LUFS.
float group_target(effect_group g);
effect_group group_of(std::string_view clip);

// The clip's level in dB, which brings it to its group's target (made by tools/sound/levels, kept in
// effect_levels.cpp); 0 for a name without a row.
float effect_level_db(std::string_view clip);

// The clip as its parts make it, before its level.
std::vector<float> render_effect_unlevelled(std::string_view clip);
// The clip as the game plays it.
std::vector<float> render_effect(std::string_view clip);
// The part's oscillator alone, its pitch sweep and vibrato at a steady level (no envelope), stretched to at least
// min_seconds (the same sweep, slower): what its waveform sounds like, long enough to see its spectrum finely.
std::vector<float> render_part_tone(const effect_part& p, float min_seconds = 0.0f);

}  // namespace qm::content
