// The sound effects: each clip is a few tone or noise parts with a pitch or filter sweep and an envelope,
// written as one table; and the registration of every sound, effects and music themes alike.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/audio/audio_clip.hpp"
#include "game/content/content.hpp"
#include "game/content/sounds.hpp"
#include "game/content/synth.hpp"

namespace qm::content {

namespace {

using synth::wave;

// One part of a clip. For noise, f0 -> f1 is the low-pass cut-off sweep; otherwise the pitch sweep.
struct part {
  const char* clip;
  wave w;
  float start, length;  // seconds
  float f0, f1;         // Hz
  float amp;
  float attack;  // seconds
  float decay;   // exponential decay rate, 1/s
  float vibrato_hz = 0.0f;
  float vibrato = 0.0f;  // relative depth
};

// Rows of one clip are contiguous; the clip's length is its last part's end.
constexpr part k_parts[] = {
    {"armor_use", wave::noise, 0.0f, 0.22f, 2500, 900, 0.6f, 0.01f, 8},
    {"armor_use", wave::sine, 0.0f, 0.15f, 140, 90, 0.5f, 0.005f, 18},

    {"sword_upgrade", wave::triangle, 0.0f, 0.14f, 660, 660, 0.5f, 0.005f, 8},
    {"sword_upgrade", wave::triangle, 0.1f, 0.14f, 880, 880, 0.5f, 0.005f, 8},
    {"sword_upgrade", wave::triangle, 0.2f, 0.35f, 1320, 1320, 0.5f, 0.005f, 6},
    {"sword_upgrade", wave::sine, 0.2f, 0.35f, 1980, 1980, 0.2f, 0.005f, 6},

    {"hit_1", wave::noise, 0.0f, 0.09f, 6000, 1500, 0.8f, 0.001f, 35},
    {"hit_1", wave::sine, 0.0f, 0.1f, 160, 70, 0.7f, 0.002f, 25},

    {"hit_2", wave::sine, 0.0f, 0.16f, 220, 60, 0.9f, 0.002f, 18},
    {"hit_2", wave::noise, 0.0f, 0.05f, 3000, 3000, 0.4f, 0.001f, 60},

    {"hit_3", wave::square, 0.0f, 0.18f, 520, 500, 0.3f, 0.002f, 20},
    {"hit_3", wave::sine, 0.0f, 0.2f, 1250, 1250, 0.35f, 0.002f, 16},
    {"hit_3", wave::noise, 0.0f, 0.03f, 8000, 8000, 0.5f, 0.001f, 80},

    {"sword_1", wave::noise, 0.0f, 0.26f, 800, 7000, 0.7f, 0.06f, 6},

    {"kill_1", wave::square, 0.0f, 0.28f, 420, 90, 0.4f, 0.003f, 9},
    {"kill_1", wave::noise, 0.0f, 0.12f, 4000, 800, 0.5f, 0.001f, 20},

    {"kill_2", wave::sine, 0.0f, 0.12f, 300, 80, 0.8f, 0.002f, 20},
    {"kill_2", wave::sine, 0.12f, 0.16f, 260, 60, 0.8f, 0.002f, 16},
    {"kill_2", wave::noise, 0.12f, 0.08f, 3000, 3000, 0.4f, 0.001f, 40},

    {"kill_3", wave::sine, 0.0f, 0.45f, 110, 35, 0.9f, 0.003f, 7},
    {"kill_3", wave::noise, 0.0f, 0.35f, 2500, 400, 0.6f, 0.002f, 9},

    {"coin_drop_1", wave::sine, 0.0f, 0.08f, 1976, 1976, 0.5f, 0.002f, 20},
    {"coin_drop_1", wave::sine, 0.07f, 0.2f, 2637, 2637, 0.5f, 0.002f, 12},

    {"coin_drop_2", wave::sine, 0.0f, 0.08f, 1760, 1760, 0.5f, 0.002f, 20},
    {"coin_drop_2", wave::sine, 0.07f, 0.22f, 2349, 2349, 0.5f, 0.002f, 12},

    {"coin_drop_3", wave::sine, 0.0f, 0.07f, 2093, 2093, 0.5f, 0.002f, 20},
    {"coin_drop_3", wave::sine, 0.06f, 0.2f, 2794, 2794, 0.5f, 0.002f, 12},
    {"coin_drop_3", wave::sine, 0.12f, 0.15f, 3136, 3136, 0.25f, 0.002f, 14},

    {"iron_drop", wave::square, 0.0f, 0.2f, 180, 150, 0.3f, 0.002f, 14},
    {"iron_drop", wave::sine, 0.0f, 0.25f, 740, 740, 0.3f, 0.002f, 12},
    {"iron_drop", wave::sine, 0.0f, 0.25f, 1110, 1110, 0.2f, 0.002f, 14},

    {"gem_drop", wave::triangle, 0.0f, 0.1f, 1568, 1568, 0.45f, 0.002f, 10},
    {"gem_drop", wave::triangle, 0.08f, 0.1f, 2093, 2093, 0.45f, 0.002f, 10},
    {"gem_drop", wave::triangle, 0.16f, 0.2f, 2637, 2637, 0.45f, 0.002f, 10},
    {"gem_drop", wave::sine, 0.16f, 0.2f, 3520, 3520, 0.15f, 0.002f, 10},

    {"score_up", wave::square, 0.0f, 0.05f, 1200, 1600, 0.35f, 0.002f, 30},

    {"fever_start", wave::saw, 0.0f, 0.7f, 220, 1320, 0.35f, 0.02f, 2},
    {"fever_start", wave::triangle, 0.45f, 0.4f, 880, 880, 0.3f, 0.01f, 4},
    {"fever_start", wave::triangle, 0.45f, 0.4f, 1108.7f, 1108.7f, 0.3f, 0.01f, 4},
    {"fever_start", wave::triangle, 0.45f, 0.4f, 1318.5f, 1318.5f, 0.3f, 0.01f, 4},

    {"level_up", wave::triangle, 0.0f, 0.12f, 523.3f, 523.3f, 0.5f, 0.005f, 6},
    {"level_up", wave::triangle, 0.12f, 0.12f, 659.3f, 659.3f, 0.5f, 0.005f, 6},
    {"level_up", wave::triangle, 0.24f, 0.12f, 784.0f, 784.0f, 0.5f, 0.005f, 6},
    {"level_up", wave::triangle, 0.36f, 0.5f, 1046.5f, 1046.5f, 0.5f, 0.005f, 4},
    {"level_up", wave::sine, 0.36f, 0.5f, 1568, 1568, 0.2f, 0.005f, 4},

    {"player_hit", wave::square, 0.0f, 0.22f, 160, 80, 0.35f, 0.002f, 10},
    {"player_hit", wave::noise, 0.0f, 0.1f, 1500, 1500, 0.5f, 0.001f, 25},

    {"boss_kill", wave::sine, 0.0f, 1.1f, 90, 30, 0.9f, 0.005f, 3},
    {"boss_kill", wave::noise, 0.0f, 0.9f, 3000, 300, 0.6f, 0.003f, 3.5f},
    {"boss_kill", wave::saw, 0.05f, 0.6f, 600, 100, 0.25f, 0.005f, 4},

    {"item_get", wave::triangle, 0.0f, 0.12f, 784, 784, 0.5f, 0.004f, 8},
    {"item_get", wave::triangle, 0.1f, 0.3f, 1175, 1175, 0.5f, 0.004f, 7},

    {"get_achive", wave::triangle, 0.0f, 0.12f, 659.3f, 659.3f, 0.5f, 0.004f, 6},
    {"get_achive", wave::triangle, 0.12f, 0.12f, 880, 880, 0.5f, 0.004f, 6},
    {"get_achive", wave::triangle, 0.24f, 0.4f, 1318.5f, 1318.5f, 0.5f, 0.004f, 5},
    {"get_achive", wave::sine, 0.24f, 0.4f, 1760, 1760, 0.2f, 0.004f, 5},

    {"get_friend", wave::triangle, 0.0f, 0.9f, 440, 440, 0.35f, 0.15f, 2.5f},
    {"get_friend", wave::triangle, 0.0f, 0.9f, 554.4f, 554.4f, 0.35f, 0.15f, 2.5f},
    {"get_friend", wave::triangle, 0.0f, 0.9f, 659.3f, 659.3f, 0.35f, 0.15f, 2.5f},
    {"get_friend", wave::sine, 0.3f, 0.6f, 880, 880, 0.3f, 0.1f, 3},

    {"heal", wave::sine, 0.0f, 0.6f, 660, 990, 0.5f, 0.08f, 3, 7, 0.02f},
    {"heal", wave::sine, 0.1f, 0.55f, 990, 1480, 0.35f, 0.08f, 3, 7, 0.02f},

    {"talk_1", wave::square, 0.0f, 0.07f, 520, 560, 0.3f, 0.005f, 20},
    {"talk_2", wave::square, 0.0f, 0.07f, 440, 400, 0.3f, 0.005f, 20},
    {"talk_3", wave::triangle, 0.0f, 0.08f, 360, 420, 0.5f, 0.005f, 18},

    {"thunder", wave::noise, 0.0f, 1.4f, 6000, 200, 0.9f, 0.002f, 2.5f},
    {"thunder", wave::noise, 0.15f, 0.25f, 4000, 4000, 0.6f, 0.002f, 12},
    {"thunder", wave::sine, 0.0f, 1.2f, 55, 40, 0.5f, 0.01f, 2},

    {"pop_open", wave::sine, 0.0f, 0.1f, 300, 900, 0.7f, 0.003f, 20},

    {"blacksmith", wave::square, 0.0f, 0.3f, 880, 860, 0.25f, 0.001f, 12},
    {"blacksmith", wave::sine, 0.0f, 0.32f, 1420, 1420, 0.35f, 0.001f, 10},
    {"blacksmith", wave::sine, 0.0f, 0.32f, 2330, 2330, 0.2f, 0.001f, 14},
    {"blacksmith", wave::noise, 0.0f, 0.02f, 9000, 9000, 0.6f, 0.001f, 100},

    {"sword_use", wave::noise, 0.0f, 0.06f, 9000, 9000, 0.6f, 0.001f, 40},
    {"sword_use", wave::sine, 0.0f, 0.5f, 2480, 2480, 0.3f, 0.002f, 5, 5, 0.004f},
    {"sword_use", wave::sine, 0.0f, 0.5f, 3720, 3720, 0.2f, 0.002f, 6},

    {"equip_1", wave::square, 0.0f, 0.04f, 900, 900, 0.3f, 0.001f, 60},
    {"equip_1", wave::square, 0.06f, 0.05f, 700, 700, 0.3f, 0.001f, 50},

    {"equip_2", wave::square, 0.0f, 0.05f, 500, 500, 0.3f, 0.001f, 40},
    {"equip_2", wave::triangle, 0.05f, 0.2f, 1320, 1320, 0.35f, 0.002f, 12},
};

constexpr float k_edge_fade = 0.004f;  // seconds of fade at both ends of every part: no clicks

void render_part(std::vector<float>& out, const part& p, std::uint32_t seed) {
  const auto first = static_cast<std::size_t>(p.start * synth::rate);
  const auto n = static_cast<std::size_t>(p.length * synth::rate);
  if (n == 0 || first + n > out.size()) return;
  const float attack_n = std::max(1.0f, p.attack * synth::rate);
  const float fade_n = std::max(1.0f, k_edge_fade * synth::rate);
  const float decay_k = std::exp(-p.decay / synth::rate);
  const float sweep = std::pow(p.f1 / p.f0, 1.0f / static_cast<float>(n));
  synth::noise_source noise(seed);
  float f = p.f0;
  float phase = 0.0f, vib_phase = 0.0f, level = 1.0f, lp = 0.0f;
  const float rise_step = 1.0f / attack_n, fade_step = 1.0f / fade_n;
  const std::size_t fade_from = n > static_cast<std::size_t>(fade_n) ? n - static_cast<std::size_t>(fade_n) : 0;
  float rise = 0.0f, fall = 1.0f;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= fade_from) fall = std::max(0.0f, fall - fade_step);
    const float env = level * rise * fall;
    rise = std::min(1.0f, rise + rise_step);
    float v;
    if (p.w == wave::noise) {
      // One-pole low-pass whose cut-off follows the sweep (w / (1 + w) stands in for 1 - exp(-w)).
      const float w = 6.2831853f * f / synth::rate;
      lp += w / (1.0f + w) * (noise.next() - lp);
      v = lp * 1.6f;
    } else {
      v = synth::oscillate(p.w, phase);
      float step = f / synth::rate;
      if (p.vibrato > 0.0f) {
        step *= 1.0f + p.vibrato * synth::fast_sin(vib_phase);
        vib_phase = synth::wrap(vib_phase + p.vibrato_hz / synth::rate);
      }
      phase = synth::wrap(phase + step);
    }
    out[first + i] += p.amp * env * v;
    level *= decay_k;
    f *= sweep;
  }
}

struct built_clip {
  std::string name;
  std::shared_ptr<const std::vector<float>> samples;
};

std::vector<built_clip> build_effects() {
  std::vector<built_clip> out;
  const std::size_t count = std::size(k_parts);
  std::size_t i = 0;
  while (i < count) {
    std::size_t j = i;
    float end = 0.0f;
    while (j < count && std::string_view(k_parts[j].clip) == k_parts[i].clip) {
      end = std::max(end, k_parts[j].start + k_parts[j].length);
      ++j;
    }
    std::vector<float> s(static_cast<std::size_t>((end + 0.01f) * synth::rate), 0.0f);
    for (std::size_t k = i; k < j; ++k) render_part(s, k_parts[k], 0x1234567u + static_cast<std::uint32_t>(k) * 7919u);
    synth::normalise(s, 0.8f);
    out.push_back({k_parts[i].clip, std::make_shared<const std::vector<float>>(std::move(s))});
    i = j;
  }
  return out;
}

// Every sound of the game, made on first use. The effects and each music theme are independent jobs,
// so they run side by side on worker threads that are joined before this returns: start-up waits for
// the longest theme instead of the sum. Each job writes only its own slot, and the result is the same
// whatever the thread count. Where no thread can be started the job runs here instead.
struct sound_bank {
  std::vector<built_clip> effects;
  std::vector<built_clip> music;
};

sound_bank build_bank() {
  sound_bank bank;
  const std::size_t themes = theme_count();
  std::vector<std::vector<float>> music(themes);
  auto job = [&](std::size_t k) {
    if (k == 0)
      bank.effects = build_effects();
    else
      music[k - 1] = render_theme(k - 1);
  };
  std::vector<std::thread> workers;
  const bool threaded = std::thread::hardware_concurrency() > 1;
  for (std::size_t k = 0; k <= themes; ++k) {
    if (threaded) {
      try {
        workers.emplace_back(job, k);
        continue;
      } catch (const std::system_error&) {
        // No thread to spare: do it here.
      }
    }
    job(k);
  }
  for (auto& w : workers) w.join();
  for (std::size_t i = 0; i < themes; ++i)
    bank.music.push_back({std::string(theme_name(i)), std::make_shared<const std::vector<float>>(std::move(music[i]))});
  return bank;
}

const sound_bank& bank() {
  static const sound_bank b = build_bank();
  return b;
}

void add_all(eng::clip_library& library, const std::vector<built_clip>& clips) {
  for (const auto& c : clips) {
    eng::audio_clip clip;
    clip.name = c.name;
    clip.samples = c.samples;
    clip.duration = static_cast<double>(c.samples->size()) / eng::audio_sample_rate;
    library.add(std::move(clip));
  }
}

}  // namespace

void register_clips(eng::clip_library& library) {
  add_all(library, bank().effects);
  add_all(library, bank().music);
}

const std::vector<std::string>& clip_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& p : k_parts)
      if (out.empty() || out.back() != p.clip) out.emplace_back(p.clip);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return names;
}

}  // namespace qm::content
