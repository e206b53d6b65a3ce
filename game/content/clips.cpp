// The sound effects: each clip is a few tone or noise parts with a pitch or filter sweep and an envelope, written
// as one table, then brought to its group's loudness by its level. And the registration of every sound: the
// effects are made on a worker thread once the library starts it (no first frame waits for them; a sound played
// before it is made waits for it), the music themes are songs.
#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"
#include "game/content/content.hpp"
#include "game/content/effects.hpp"
#include "game/content/sounds.hpp"

namespace qm::content {

namespace {

using synth::wave;
constexpr filter low = filter::low, band = filter::band, high = filter::high, none = filter::none;

// Rows of one clip are contiguous; the clip's length is its last part's end.
// clip, wave, start, length, f0, f1, amp, attack, decay [, filter, q, cut, vibrato Hz, vibrato depth]
constexpr effect_part k_parts[] = {
    // ---- the interface: clicks, pop-ups, dialog voices, equipping
    {"score_up", wave::triangle, 0.0f, 0.045f, 1500, 1100, 0.5f, 0.001f, 45},
    {"score_up", wave::noise, 0.0f, 0.012f, 5000, 5000, 0.25f, 0.0005f, 200, high, 0.8f},

    {"pop_open", wave::sine, 0.0f, 0.11f, 320, 880, 0.7f, 0.004f, 14},
    {"pop_open", wave::triangle, 0.0f, 0.08f, 640, 1760, 0.15f, 0.004f, 20},

    {"talk_1", wave::square, 0.0f, 0.075f, 600, 640, 0.3f, 0.004f, 18, none, 0.7f, 4.0f},
    {"talk_2", wave::saw, 0.0f, 0.08f, 400, 360, 0.35f, 0.005f, 16, none, 0.7f, 3.0f},
    {"talk_3", wave::triangle, 0.0f, 0.09f, 250, 290, 0.6f, 0.005f, 14},
    {"talk_3", wave::noise, 0.0f, 0.05f, 900, 900, 0.1f, 0.005f, 30, band, 2.0f},

    {"equip_1", wave::noise, 0.0f, 0.03f, 3200, 3200, 0.6f, 0.0005f, 90, band, 3.0f},
    {"equip_1", wave::square, 0.0f, 0.04f, 950, 950, 0.2f, 0.001f, 60, none, 0.7f, 3.0f},
    {"equip_1", wave::noise, 0.07f, 0.035f, 2400, 2400, 0.6f, 0.0005f, 80, band, 3.0f},
    {"equip_1", wave::square, 0.07f, 0.045f, 720, 720, 0.2f, 0.001f, 55, none, 0.7f, 3.0f},

    {"equip_2", wave::square, 0.0f, 0.05f, 480, 480, 0.3f, 0.001f, 40, none, 0.7f, 3.0f},
    {"equip_2", wave::triangle, 0.05f, 0.25f, 1320, 1320, 0.35f, 0.002f, 10},
    {"equip_2", wave::sine, 0.05f, 0.25f, 1980, 1980, 0.12f, 0.002f, 12},

    // ---- combat: strikes, hits, kills
    {"hit_1", wave::sine, 0.0f, 0.16f, 150, 55, 0.9f, 0.002f, 16},
    {"hit_1", wave::noise, 0.0f, 0.06f, 1400, 400, 0.5f, 0.001f, 40, low},

    {"hit_2", wave::noise, 0.0f, 0.1f, 2600, 1800, 0.8f, 0.001f, 30, band, 1.2f},
    {"hit_2", wave::sine, 0.0f, 0.14f, 260, 130, 0.6f, 0.002f, 20},

    {"hit_3", wave::noise, 0.0f, 0.08f, 4500, 3000, 0.6f, 0.001f, 35, high, 0.8f},
    {"hit_3", wave::triangle, 0.0f, 0.16f, 720, 360, 0.5f, 0.002f, 18},

    {"sword_1", wave::noise, 0.0f, 0.26f, 500, 3800, 0.9f, 0.09f, 5, band, 2.5f},

    {"kill_1", wave::saw, 0.0f, 0.3f, 330, 70, 0.45f, 0.002f, 9, none, 0.7f, 6.0f},
    {"kill_1", wave::noise, 0.0f, 0.14f, 3500, 700, 0.6f, 0.0005f, 18, low},

    {"kill_2", wave::noise, 0.0f, 0.34f, 6000, 300, 0.9f, 0.004f, 8, low},
    {"kill_2", wave::triangle, 0.02f, 0.3f, 180, 90, 0.4f, 0.004f, 9},

    {"kill_3", wave::sine, 0.0f, 0.5f, 95, 36, 1.0f, 0.003f, 6},
    {"kill_3", wave::noise, 0.0f, 0.36f, 900, 180, 0.7f, 0.002f, 8, low},

    {"player_hit", wave::square, 0.0f, 0.22f, 210, 120, 0.35f, 0.002f, 11, none, 0.7f, 5.0f},
    {"player_hit", wave::noise, 0.0f, 0.12f, 1100, 700, 0.45f, 0.001f, 20, band, 1.5f},
    {"player_hit", wave::sine, 0.0f, 0.15f, 110, 60, 0.6f, 0.001f, 18},

    {"boss_kill", wave::sine, 0.0f, 1.2f, 70, 28, 1.0f, 0.005f, 2.8f},
    {"boss_kill", wave::noise, 0.0f, 1.0f, 3000, 150, 0.7f, 0.003f, 3.2f, low},
    {"boss_kill", wave::saw, 0.05f, 0.7f, 880, 130, 0.3f, 0.01f, 4, none, 0.7f, 4.0f},
    {"boss_kill", wave::sine, 0.1f, 0.9f, 660, 660, 0.15f, 0.005f, 3.5f},
    {"boss_kill", wave::sine, 0.1f, 0.9f, 1581, 1581, 0.08f, 0.005f, 4.5f},

    {"thunder", wave::noise, 0.0f, 1.4f, 6000, 150, 0.9f, 0.002f, 2.6f, low},
    {"thunder", wave::noise, 0.12f, 0.3f, 3500, 2500, 0.6f, 0.001f, 14, band, 1.0f},
    {"thunder", wave::noise, 0.45f, 0.25f, 2800, 2000, 0.4f, 0.001f, 16, band, 1.0f},
    {"thunder", wave::sine, 0.0f, 1.2f, 52, 38, 0.6f, 0.02f, 2},

    // an anvil: a hard tick, then inharmonic ringing partials
    {"blacksmith", wave::noise, 0.0f, 0.015f, 8000, 8000, 0.35f, 0.0005f, 150, high},
    {"blacksmith", wave::sine, 0.0f, 0.4f, 1810, 1810, 0.35f, 0.001f, 6},
    {"blacksmith", wave::sine, 0.002f, 0.34f, 2730, 2730, 0.25f, 0.001f, 9},
    {"blacksmith", wave::sine, 0.004f, 0.28f, 4470, 4470, 0.15f, 0.001f, 13},
    {"blacksmith", wave::square, 0.0f, 0.06f, 220, 180, 0.3f, 0.0005f, 40, none, 0.7f, 4.0f},

    // plates of armour knocking together
    {"armor_use", wave::sine, 0.0f, 0.24f, 540, 530, 0.35f, 0.0015f, 12},
    {"armor_use", wave::sine, 0.003f, 0.2f, 1390, 1380, 0.3f, 0.0015f, 16},
    {"armor_use", wave::sine, 0.006f, 0.17f, 2260, 2250, 0.2f, 0.0015f, 20},
    {"armor_use", wave::noise, 0.0f, 0.05f, 6500, 4000, 0.2f, 0.001f, 60, band, 1.5f},
    {"armor_use", wave::noise, 0.06f, 0.18f, 2500, 900, 0.35f, 0.002f, 14, band, 1.0f},
    {"armor_use", wave::sine, 0.09f, 0.2f, 610, 600, 0.25f, 0.0015f, 14},
    {"armor_use", wave::sine, 0.093f, 0.16f, 1570, 1560, 0.2f, 0.0015f, 18},

    // a blade drawn: a rising hiss and its ring
    {"sword_use", wave::noise, 0.0f, 0.18f, 3000, 9000, 0.5f, 0.01f, 12, high, 0.9f},
    {"sword_use", wave::sine, 0.03f, 0.55f, 2480, 2480, 0.3f, 0.002f, 5, none, 0.7f, 0.0f, 6, 0.004f},
    {"sword_use", wave::sine, 0.03f, 0.5f, 3720, 3720, 0.18f, 0.002f, 6},
    {"sword_use", wave::sine, 0.03f, 0.45f, 5510, 5510, 0.08f, 0.002f, 8},

    // ---- pickups
    {"coin_drop_1", wave::sine, 0.0f, 0.3f, 2637, 2637, 0.45f, 0.001f, 11},
    {"coin_drop_1", wave::sine, 0.0f, 0.2f, 7278, 7278, 0.1f, 0.001f, 18},

    {"coin_drop_2", wave::sine, 0.0f, 0.09f, 1760, 1760, 0.45f, 0.001f, 20},
    {"coin_drop_2", wave::sine, 0.075f, 0.24f, 2349, 2349, 0.45f, 0.001f, 12},
    {"coin_drop_2", wave::sine, 0.075f, 0.18f, 4698, 4698, 0.08f, 0.001f, 16},

    {"coin_drop_3", wave::sine, 0.0f, 0.06f, 2093, 2093, 0.35f, 0.001f, 25},
    {"coin_drop_3", wave::sine, 0.05f, 0.06f, 2637, 2637, 0.35f, 0.001f, 25},
    {"coin_drop_3", wave::sine, 0.1f, 0.22f, 3136, 3136, 0.4f, 0.001f, 12},
    {"coin_drop_3", wave::sine, 0.1f, 0.15f, 6272, 6272, 0.07f, 0.001f, 18},

    {"iron_drop", wave::square, 0.0f, 0.2f, 170, 150, 0.3f, 0.001f, 14, none, 0.7f, 4.0f},
    {"iron_drop", wave::sine, 0.0f, 0.22f, 760, 750, 0.25f, 0.001f, 14},
    {"iron_drop", wave::sine, 0.0f, 0.2f, 1170, 1160, 0.15f, 0.001f, 16},
    {"iron_drop", wave::noise, 0.0f, 0.04f, 1800, 900, 0.5f, 0.0005f, 50, band, 1.2f},

    {"gem_drop", wave::triangle, 0.0f, 0.1f, 1568, 1568, 0.45f, 0.002f, 10},
    {"gem_drop", wave::triangle, 0.07f, 0.1f, 2093, 2093, 0.45f, 0.002f, 10},
    {"gem_drop", wave::triangle, 0.14f, 0.22f, 2637, 2637, 0.45f, 0.002f, 9},
    {"gem_drop", wave::noise, 0.14f, 0.25f, 9000, 9000, 0.12f, 0.01f, 10, band, 4.0f},

    {"item_get", wave::triangle, 0.0f, 0.12f, 784, 784, 0.5f, 0.003f, 8},
    {"item_get", wave::triangle, 0.1f, 0.32f, 1175, 1175, 0.5f, 0.003f, 6},
    {"item_get", wave::sine, 0.1f, 0.3f, 2350, 2350, 0.15f, 0.003f, 8},

    {"heal", wave::sine, 0.0f, 0.6f, 660, 990, 0.45f, 0.08f, 3, none, 0.7f, 0.0f, 7, 0.02f},
    {"heal", wave::sine, 0.1f, 0.55f, 990, 1480, 0.3f, 0.08f, 3, none, 0.7f, 0.0f, 7, 0.02f},
    {"heal", wave::noise, 0.0f, 0.6f, 5500, 7500, 0.08f, 0.15f, 3, band, 3.0f},

    // ---- fanfares
    // a brassy arpeggio up to the octave
    {"level_up", wave::saw, 0.0f, 0.13f, 523.3f, 523.3f, 0.35f, 0.006f, 5, none, 0.7f, 3.0f},
    {"level_up", wave::saw, 0.12f, 0.13f, 659.3f, 659.3f, 0.35f, 0.006f, 5, none, 0.7f, 3.0f},
    {"level_up", wave::saw, 0.24f, 0.13f, 784.0f, 784.0f, 0.35f, 0.006f, 5, none, 0.7f, 3.0f},
    {"level_up", wave::saw, 0.36f, 0.55f, 1046.5f, 1046.5f, 0.35f, 0.006f, 3.5f, none, 0.7f, 3.0f},
    {"level_up", wave::triangle, 0.36f, 0.55f, 1568, 1568, 0.15f, 0.006f, 4},

    // a leap of a fourth onto a bell chord
    {"get_achive", wave::square, 0.0f, 0.14f, 659.3f, 659.3f, 0.3f, 0.004f, 6, none, 0.7f, 2.5f},
    {"get_achive", wave::square, 0.14f, 0.5f, 880, 880, 0.3f, 0.004f, 4, none, 0.7f, 2.5f},
    {"get_achive", wave::sine, 0.14f, 0.6f, 1108.7f, 1108.7f, 0.25f, 0.004f, 4},
    {"get_achive", wave::sine, 0.14f, 0.6f, 1318.5f, 1318.5f, 0.25f, 0.004f, 4},
    {"get_achive", wave::sine, 0.14f, 0.5f, 3520, 3520, 0.06f, 0.004f, 6},

    // the blade is honed: a whetstone's scrape under three rising metal tings, the last one ringing on
    {"sword_upgrade", wave::noise, 0.0f, 0.3f, 1500, 6000, 0.25f, 0.03f, 4, band, 2.0f},
    {"sword_upgrade", wave::sine, 0.0f, 0.16f, 880, 880, 0.35f, 0.001f, 12},
    {"sword_upgrade", wave::sine, 0.0f, 0.12f, 2112, 2112, 0.12f, 0.001f, 18},
    {"sword_upgrade", wave::sine, 0.12f, 0.16f, 1108.7f, 1108.7f, 0.35f, 0.001f, 12},
    {"sword_upgrade", wave::sine, 0.12f, 0.12f, 2661, 2661, 0.12f, 0.001f, 18},
    {"sword_upgrade", wave::sine, 0.24f, 0.5f, 1318.5f, 1318.5f, 0.4f, 0.001f, 5},
    {"sword_upgrade", wave::sine, 0.24f, 0.4f, 3164, 3164, 0.12f, 0.001f, 8},

    // a warm chord swelling in
    {"get_friend", wave::triangle, 0.0f, 0.95f, 440, 440, 0.3f, 0.18f, 2.2f},
    {"get_friend", wave::triangle, 0.0f, 0.95f, 554.4f, 554.4f, 0.3f, 0.18f, 2.2f},
    {"get_friend", wave::triangle, 0.0f, 0.95f, 659.3f, 659.3f, 0.3f, 0.18f, 2.2f},
    {"get_friend", wave::sine, 0.3f, 0.65f, 880, 880, 0.25f, 0.1f, 3},

    // a riser into a bright major stab
    {"fever_start", wave::saw, 0.0f, 0.5f, 220, 1320, 0.3f, 0.03f, 1.5f, none, 0.7f, 3.0f},
    {"fever_start", wave::noise, 0.0f, 0.5f, 1000, 8000, 0.2f, 0.2f, 1, band, 2.0f},
    {"fever_start", wave::square, 0.45f, 0.4f, 880, 880, 0.2f, 0.004f, 4, none, 0.7f, 3.0f},
    {"fever_start", wave::square, 0.45f, 0.4f, 1108.7f, 1108.7f, 0.2f, 0.004f, 4, none, 0.7f, 3.0f},
    {"fever_start", wave::square, 0.45f, 0.4f, 1318.5f, 1318.5f, 0.2f, 0.004f, 4, none, 0.7f, 3.0f},
};

// Ties a clip to its loudness group by name. A new clip needs a row here as well as its parts in
// k_parts, or group_of treats it as an interface sound.
struct group_row {
  const char* clip;
  effect_group group;
};
constexpr group_row k_groups[] = {
    {"score_up", effect_group::interface},    {"pop_open", effect_group::interface},
    {"talk_1", effect_group::interface},      {"talk_2", effect_group::interface},
    {"talk_3", effect_group::interface},      {"equip_1", effect_group::interface},
    {"equip_2", effect_group::interface},     {"hit_1", effect_group::combat},
    {"hit_2", effect_group::combat},          {"hit_3", effect_group::combat},
    {"sword_1", effect_group::combat},        {"kill_1", effect_group::combat},
    {"kill_2", effect_group::combat},         {"kill_3", effect_group::combat},
    {"player_hit", effect_group::combat},     {"boss_kill", effect_group::combat},
    {"thunder", effect_group::combat},        {"blacksmith", effect_group::combat},
    {"armor_use", effect_group::combat},      {"sword_use", effect_group::combat},
    {"coin_drop_1", effect_group::pickup},    {"coin_drop_2", effect_group::pickup},
    {"coin_drop_3", effect_group::pickup},    {"iron_drop", effect_group::pickup},
    {"gem_drop", effect_group::pickup},       {"item_get", effect_group::pickup},
    {"heal", effect_group::pickup},           {"level_up", effect_group::fanfare},
    {"get_achive", effect_group::fanfare},    {"sword_upgrade", effect_group::fanfare},
    {"get_friend", effect_group::fanfare},    {"fever_start", effect_group::fanfare},
};

constexpr float k_edge_fade = 0.004f;  // seconds of fade at both ends of every part: no clicks

// The part's waveform along its sweep, with the tone's low-pass or the noise's filter; `out` gets amp x env x it.
void render_part(std::vector<float>& out, std::size_t first, const effect_part& p, std::uint32_t seed,
                 bool steady) {
  // The part is added into the buffer from sample `first`, so overlapping parts mix. One that
  // would run past the end is dropped whole, not cut, which is why callers size the buffer before
  // they render.
  const auto n = static_cast<std::size_t>(p.length * synth::rate);
  if (n == 0 || first + n > out.size()) return;
  // Both ramps last at least one sample, so the divisions below stay finite even for an attack of
  // 0.
  const float attack_n = std::max(1.0f, p.attack * synth::rate);
  const float fade_n = std::max(1.0f, k_edge_fade * synth::rate);
  // The decay is a rate per second, turned into a factor per sample. With a decay of 45 the level
  // has fallen to e^-0.9, about 0.41, after 0.02 s.
  const float decay_k = std::exp(-p.decay / synth::rate);
  // The pitch moves by a constant ratio per sample, so it glides evenly to the ear and arrives at
  // f1 after n samples. From 320 to 880 the halfway point is about 531, the geometric mean, not
  // 600. Both ends must be above zero.
  const float sweep = std::pow(p.f1 / p.f0, 1.0f / static_cast<float>(n));
  synth::noise_source noise(seed);
  synth::svf filt;
  float f = p.f0;
  float phase = 0.0f, vib_phase = 0.0f, level = 1.0f, lp = 0.0f;
  const float rise_step = 1.0f / attack_n, fade_step = 1.0f / fade_n;
  // The closing fade starts one fade length before the end, or at the first sample if the part is
  // no longer than the fade. The start needs no such step: the attack ramp brings it up from zero.
  const std::size_t fade_from = n > static_cast<std::size_t>(fade_n) ? n - static_cast<std::size_t>(fade_n) : 0;
  float rise = 0.0f, fall = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= fade_from) fall = std::max(0.0f, fall - fade_step);
    // A steady render holds the envelope at 1, so attack, decay and fade have no effect and the
    // bare waveform comes out. Otherwise rise is read before it is stepped, and the first sample
    // is therefore silent.
    const float env = steady ? 1.0f : level * rise * fall;
    rise = std::min(1.0f, rise + rise_step);
    float v;
    if (p.w == wave::noise) {
      // The filter is retuned at each sample because f is sweeping. For noise, f is the filter's
      // frequency and not a pitch.
      filt.tune(f, p.q);
      const auto o = filt.step(noise.next());
      // Any choice other than band or high takes the low output, so a noise part marked none is
      // still low-passed.
      v = p.f == filter::band ? o.band : (p.f == filter::high ? o.high : o.low);
    } else {
      // The step is in cycles per sample, and phase counts cycles, wrapped after each step.
      // Vibrato scales the step: the heal clip's depth of 0.02 at 7 Hz moves the pitch 2 percent
      // up and down seven times a second.
      float step = f / synth::rate;
      if (p.vibrato > 0.0f) {
        step *= 1.0f + p.vibrato * synth::fast_sin(vib_phase);
        vib_phase = synth::wrap(vib_phase + p.vibrato_hz / synth::rate);
      }
      v = synth::oscillate(p.w, phase, step);
      phase = synth::wrap(phase + step);
      // The cut is a multiple of the current pitch, not a frequency. talk_1 with a cut of 4 has
      // its corner at 2400 Hz when the tone starts at 600, and at 2560 when it ends at 640. A cut
      // of 0 leaves the tone unfiltered.
      if (p.cut > 0.0f) {
        // A one-pole low-pass riding the pitch: the square and the saw keep their band limit, lose their edge.
        const float w = 6.2831853f * std::min(p.cut * f, 0.45f * synth::rate) / synth::rate;
        // The factor w / (1 + w) is below 1 for any positive w, so lp moves towards v without
        // overshooting, however high the corner is.
        lp += w / (1.0f + w) * (v - lp);
        v = lp;
      }
    }
    out[first + i] += p.amp * env * v;
    level *= decay_k;
    f *= sweep;
  }
}

// The rows of one clip: [begin, end) in k_parts; empty for a name without rows.
std::span<const effect_part> rows_of(std::string_view clip) {
  // Finds the clip's first row, then the first row after it that carries another name. Rows of the
  // same clip placed further down, past another clip, would be missed. For an unknown name both
  // searches stop at the end of the table and the span is empty.
  const effect_part* b = std::find_if(std::begin(k_parts), std::end(k_parts),
                                      [&](const effect_part& p) { return clip == p.clip; });
  const effect_part* e = std::find_if(b, std::end(k_parts), [&](const effect_part& p) { return clip != p.clip; });
  return {b, e};
}

// The effects are made on a worker started when the library asks (a window's first frame is up, or a sound is
// played before then): the start-up does not share the processor with them.
struct effect_job {
  // names, promises and futures run in parallel: index i means the same clip in all three.
  std::vector<std::string> names;
  std::vector<std::promise<std::shared_ptr<const std::vector<float>>>> promises;
  std::vector<eng::clip_library::future_samples> futures;
  std::once_flag started;
  std::thread worker;

  // All the futures exist before any sound is made, so a library can register every clip at once
  // and wait only for the one it needs. They are shared futures because each library that
  // registers gets a copy of the same ones.
  effect_job() {
    names = clip_names();
    promises.resize(names.size());
    for (auto& p : promises) futures.push_back(p.get_future().share());
  }
  void start() {
    // Every registered library carries its own start call, but the work may run only once: setting
    // a promise a second time throws.
    std::call_once(started, [this] {
      auto make = [this] {
        for (std::size_t i = 0; i < names.size(); ++i)
          promises[i].set_value(std::make_shared<const std::vector<float>>(render_effect(names[i])));
      };
      // std::thread throws std::system_error when the system cannot start a thread. The same work
      // then runs on the calling thread, which is held up until all the effects are made, but
      // every future still gets its samples.
      try {
        worker = std::thread(make);
      } catch (const std::system_error&) {
        make();  // no thread to spare: made here, once
      }
    });
  }
  // Destroying a thread that is still joinable ends the program, so the worker is joined first. If
  // it is still busy at exit, this waits for the remaining effects. A job never started, or made
  // on the caller's thread, has nothing to join.
  ~effect_job() {
    if (worker.joinable()) worker.join();
  }
};

// Started on the first registration and shared by every later one.
effect_job& effects_in_the_making() {
  // A function-local static is built once, even when several threads arrive together, and lives
  // until the program exits. The start callbacks and the worker hold references to it and rely on
  // that.
  static effect_job job;
  return job;
}

}  // namespace

std::span<const effect_part> effect_parts() { return k_parts; }

// Combat has the highest target and the interface the lowest, 4 below it. The last return is
// reached only by a value outside the four cases.
float group_target(effect_group g) {
  switch (g) {
    case effect_group::interface:
      return -25.0f;
    case effect_group::combat:
      return -21.0f;
    case effect_group::pickup:
      return -23.0f;
    case effect_group::fanfare:
      return -22.0f;
  }
  return -20.0f;
}

// A clip missing from k_groups counts as an interface sound, without any message.
effect_group group_of(std::string_view clip) {
  for (const auto& r : k_groups)
    if (clip == r.clip) return r.group;
  return effect_group::interface;
}

// Mixes the clip's parts at their written amplitudes, before any level is applied. An unknown name
// gives an empty result.
std::vector<float> render_effect_unlevelled(std::string_view clip) {
  const auto rows = rows_of(clip);
  if (rows.empty()) return {};
  float end = 0.0f;
  // The length comes from the part that ends last, which need not be the last row. In get_achive
  // the last row ends at 0.64 s, but two earlier ones end at 0.74.
  for (const auto& p : rows) end = std::max(end, p.start + p.length);
  // The extra 0.01 s leaves room for the rounding of start and length to whole samples. Without it
  // the last part could miss the end by a sample, and render_part would drop it.
  std::vector<float> s(static_cast<std::size_t>((end + 0.01f) * synth::rate), 0.0f);
  // The noise seed comes from the row's place in the whole table, so each row has its own noise
  // and it is the same on every run. Inserting a row moves the seeds of all the rows below it and
  // so changes the samples of their noise parts.
  const auto base = static_cast<std::uint32_t>(rows.data() - k_parts);
  for (std::size_t k = 0; k < rows.size(); ++k)
    render_part(s, static_cast<std::size_t>(rows[k].start * synth::rate), rows[k],
                0x1234567u + (base + static_cast<std::uint32_t>(k)) * 7919u, false);
  return s;
}

// The level in decibels becomes one factor for the whole clip, so the balance between its parts is
// kept: 0 dB leaves the samples alone, -6 dB roughly halves them, -20 dB makes them a tenth.
std::vector<float> render_effect(std::string_view clip) {
  std::vector<float> s = render_effect_unlevelled(clip);
  const float k = std::pow(10.0f, effect_level_db(clip) / 20.0f);
  for (float& v : s) v *= k;
  return s;
}

// Renders one part by itself at amplitude 1 with a flat envelope, so neither its loudness in the
// clip nor its decay shows. The fixed seed makes the result repeatable.
std::vector<float> render_part_tone(const effect_part& p, float min_seconds) {
  effect_part unit = p;
  unit.amp = 1.0f;
  // A short part is stretched to min_seconds. Its sweep is spread over the new length, so it still
  // runs from f0 to f1, only more slowly.
  unit.length = std::max(p.length, min_seconds);
  std::vector<float> s(static_cast<std::size_t>(unit.length * synth::rate), 0.0f);
  render_part(s, 0, unit, 1u, true);
  return s;
}

// Can be called for several libraries: they share one job, and an effect is made once for all of
// them. Nothing is rendered here; the clips are added as pending futures.
void register_clips(eng::clip_library& library) {
  effect_job& job = effects_in_the_making();
  for (std::size_t i = 0; i < job.names.size(); ++i) library.add_pending(job.names[i], job.futures[i]);
  // The callback keeps a reference to the job, which is valid because the job is static. It is set
  // after all the clips are added, so a start finds each of them registered.
  library.set_pending_start([&job] { job.start(); });
  register_music(library);
}

// The list is built from k_parts on the first call and kept, so a clip added to the table appears
// here by itself. The order is alphabetical, not the table's.
const std::vector<std::string>& clip_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Comparing with the last name added is enough to fold a clip's neighbouring rows into one
    // entry.
    for (const auto& p : k_parts)
      if (out.empty() || out.back() != p.clip) out.emplace_back(p.clip);
    // Sorting comes first because std::unique removes only equal neighbours. Together they drop a
    // name that occurs in two separate places in the table.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return names;
}

}  // namespace qm::content
