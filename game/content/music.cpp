// The six music themes: short looping tunes (a melody over a bass line, some with light drums), each in its
// own key, mode and tempo. A theme is written as text, one token per eighth note, and rendered into a circular
// buffer: a note that rings past the loop's end continues at its start, so the loop has no seam.
//
// Each distinct note is synthesised once per theme and mixed in wherever it plays. The themes are rendered once
// per process, side by side (clips.cpp), and the samples are then shared.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "game/content/content.hpp"
#include "game/content/content_data.hpp"
#include "game/content/sounds.hpp"
#include "game/content/synth.hpp"

namespace qm::content {

namespace {

using synth::wave;

using scale_t = std::array<int, 7>;
constexpr scale_t major{0, 2, 4, 5, 7, 9, 11};
constexpr scale_t minor{0, 2, 3, 5, 7, 8, 10};
constexpr scale_t harmonic_minor{0, 2, 3, 5, 7, 8, 11};
constexpr scale_t phrygian{0, 1, 3, 5, 7, 8, 10};
constexpr scale_t dorian{0, 2, 3, 5, 7, 9, 10};

struct theme {
  std::string_view name;
  float bpm;
  int root;  // MIDI note of degree 1 of the melody
  scale_t scale;
  // One token per eighth note: a degree 1-7 with ' (octave up) or , (octave down) marks, "-" holds the
  // previous note, "." is a rest. Bars are separated by "|" for reading; they carry no time.
  std::string_view melody;
  // One degree per bar: the bass plays that chord root (two octaves down) on each beat, fifth on beat 3.
  std::string_view bass;
  // One bar of drums, eight tokens: k kick, s snare, h hat, x kick and hat, o snare and hat, . nothing.
  std::string_view drums;
  wave lead;
  wave low;
  float vibrato;  // of the lead, relative depth
  float echo;     // level of a dotted-eighth echo of the whole mix (0 = none)
};

constexpr theme k_themes[] = {
    {"music_village", 112, 77, major,
     "1 - 3 - 5 - 3 - | 4 - 6 - 5 4 3 - | 2 - 4 - 3 2 1 - | 5, - 7, - 2 - 5 - | 1' - 7 6 5 - 3 - | 4 3 2 - 1 - . .",
     "1 4 2 5 1 5", "k . h . s . h .", wave::triangle, wave::triangle, 0.0f, 0.0f},
    {"music_battle", 150, 69, minor,
     "1 - 1 3 5 - 3 1 | 6, - 6, 1 3 - 1 6, | 7, - 7, 2 4 - 2 7, | 1 3 5 1' 7 5 3 2 | "
     "1 - 1 3 5 - 6 5 | 4 - 4 6 1' - 6 4 | 5 - 5 7 2' - 7 5 | 1' 7 6 5 4 3 2 1",
     "1 6 7 1 1 4 5 1", "k h s h k k s h", wave::soft_square, wave::soft_square, 0.0f, 0.0f},
    {"music_boss", 160, 74, harmonic_minor,
     "1 1 2 1 3 - 2 1 | 7, - 1 2 3 - 5 - | 6 6 5 6 7 - 6 5 | 5 - 4 3 2 - 7, - | "
     "1' 1' 2' 1' 3' - 2' 1' | 7 - 1' 2' 3' - 5' - | 6' 5' 4' 3' 2' 1' 7 6 | 5 - 7, - 1 - . .",
     "1 5 6 5 1 5 6 5", "x h o h x h o o", wave::soft_square, wave::saw, 0.0f, 0.0f},
    {"music_story_boss", 126, 64, phrygian,
     "1 - - - 2 - 1 - | 3 - 2 - 1 - 7, - | 1 - - - 5 - 4 - | 3 - 2 - 2 - - - | "
     "5 - 6 - 5 - 4 - | 3 - 4 - 3 - 2 - | 1 - 2 - 3 - 5 - | 2 - - - 1 - - -",
     "1 3 4 2 5 4 1 2", "k . k s k . s k", wave::triangle, wave::saw, 0.012f, 0.0f},
    {"music_dungeon", 88, 72, dorian, "1 . 3 . 5 . 4 3 | 2 . 4 . 6 . 5 4 | 3 . 5 . 7 . 6 5 | 4 3 2 - 1 - . .",
     "1 2 4 1", "k . . h . . h .", wave::sine, wave::triangle, 0.0f, 0.35f},
    {"music_sad", 66, 69, minor, "5 - - 4 3 - - - | 4 - - 3 2 - - - | 3 - 2 - 1 - 7, - | 1 - - - - - . .", "1 4 6 5",
     "", wave::sine, wave::sine, 0.015f, 0.25f},
};

float midi_hz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Degree token -> semitones above the root, or a marker.
constexpr int k_hold = 1000, k_rest = 1001, k_bad = 1002;
int token_semitones(std::string_view t, const scale_t& scale) {
  if (t == "-") return k_hold;
  if (t == ".") return k_rest;
  if (t.empty() || t[0] < '1' || t[0] > '7') return k_bad;
  int s = scale[static_cast<std::size_t>(t[0] - '1')];
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (t[i] == '\'')
      s += 12;
    else if (t[i] == ',')
      s -= 12;
    else
      return k_bad;
  }
  return s;
}

// One tone: rises over 8 ms, decays toward a sustain level, falls to zero over a 40 ms release. One loop per
// waveform, so the inner loop has no branch on it.
template <wave W>
std::vector<float> tone_of(std::size_t length, float hz, float amp, float vibrato, float decay) {
  const std::size_t release = static_cast<std::size_t>(0.04f * synth::rate);
  const float attack_step = 1.0f / (0.008f * synth::rate);
  const float release_step = 1.0f / static_cast<float>(release);
  const float k = std::exp(-decay / synth::rate);
  const float step = hz / synth::rate;
  std::vector<float> out(length + release);
  float phase = 0.0f, vib = 0.0f, level = 1.0f, rise = 0.0f, fall = 1.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i >= length) fall = std::max(0.0f, fall - release_step);
    out[i] = amp * level * rise * fall * synth::oscillate(W, phase);
    rise = std::min(1.0f, rise + attack_step);
    float st = step;
    if (vibrato > 0.0f) {
      st *= 1.0f + vibrato * synth::fast_sin(vib);
      vib = synth::wrap(vib + 5.5f / synth::rate);
    }
    phase = synth::wrap(phase + st);
    level = 0.35f + (level - 0.35f) * k;
  }
  return out;
}

std::vector<float> tone(std::size_t length, float hz, float amp, wave w, float vibrato, float decay) {
  switch (w) {
    case wave::sine:
      return tone_of<wave::sine>(length, hz, amp, vibrato, decay);
    case wave::triangle:
      return tone_of<wave::triangle>(length, hz, amp, vibrato, decay);
    case wave::square:
      return tone_of<wave::square>(length, hz, amp, vibrato, decay);
    case wave::soft_square:
      return tone_of<wave::soft_square>(length, hz, amp, vibrato, decay);
    case wave::saw:
      return tone_of<wave::saw>(length, hz, amp, vibrato, decay);
    case wave::noise:
      break;
  }
  return {};
}

std::vector<float> kick() {
  std::vector<float> out(static_cast<std::size_t>(0.16f * synth::rate));
  const float sweep = std::pow(45.0f / 120.0f, 1.0f / static_cast<float>(out.size()));
  const float k = std::exp(-22.0f / synth::rate);
  float phase = 0.0f, f = 120.0f, level = 1.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float edge =
        std::min(1.0f, static_cast<float>(out.size() - i) / 80.0f) * std::min(1.0f, static_cast<float>(i) / 40.0f);
    out[i] = 0.5f * level * edge * synth::fast_sin(phase);
    phase = synth::wrap(phase + f / synth::rate);
    f *= sweep;
    level *= k;
  }
  return out;
}

// A burst of bright noise (its first difference), with an optional body tone: snares and hats.
std::vector<float> noise_hit(float seconds, float amp, float decay, float tone_hz, std::uint32_t seed) {
  std::vector<float> out(static_cast<std::size_t>(seconds * synth::rate));
  synth::noise_source noise(seed);
  const float k = std::exp(-decay / synth::rate);
  float level = 1.0f, prev = 0.0f, phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float edge =
        std::min(1.0f, static_cast<float>(out.size() - i) / 60.0f) * std::min(1.0f, static_cast<float>(i) / 20.0f);
    const float w = noise.next();
    float v = (w - prev) * 0.5f;
    prev = w;
    if (tone_hz > 0.0f) {
      v += 0.5f * synth::fast_sin(phase);
      phase = synth::wrap(phase + tone_hz / synth::rate);
    }
    out[i] = amp * level * edge * v;
    level *= k;
  }
  return out;
}

// The loop being written. Sounds added near the end carry on at the start.
class loop_buffer {
 public:
  explicit loop_buffer(std::size_t n) : s_(n, 0.0f) {}
  std::vector<float>& samples() { return s_; }

  void mix(std::size_t start, const std::vector<float>& sound) {
    const std::size_t n = s_.size();
    std::size_t i = 0, at = start % n;
    while (i < sound.size()) {
      const std::size_t run = std::min(sound.size() - i, n - at);
      float* __restrict dst = s_.data() + at;
      const float* __restrict src = sound.data() + i;
      for (std::size_t k = 0; k < run; ++k) dst[k] += src[k];
      i += run;
      at = 0;
    }
  }

  // Adds a delayed copy of the whole loop (circular, so the echo wraps as well).
  void echo(std::size_t delay, float level) {
    const std::size_t n = s_.size();
    delay %= n;
    if (delay == 0) return;
    // In place from the end down: each sample reads an earlier one not yet changed, except the first `delay`
    // samples, which read the loop's unchanged tail, kept aside first.
    const std::vector<float> tail(s_.end() - static_cast<std::ptrdiff_t>(delay), s_.end());
    for (std::size_t i = n - 1; i >= delay; --i) s_[i] += level * s_[i - delay];
    for (std::size_t i = 0; i < delay; ++i) s_[i] += level * tail[i];
  }

 private:
  std::vector<float> s_;
};

std::vector<float> render(const theme& t) {
  const float step_s = 30.0f / t.bpm;  // an eighth note
  std::vector<std::string_view> mel;
  for (auto w : data::words(t.melody))
    if (w != "|") mel.push_back(w);
  const auto bass = data::words(t.bass);
  const auto drums = data::words(t.drums);
  const std::size_t steps = std::max<std::size_t>(mel.size(), bass.size() * 8);
  const std::size_t n = static_cast<std::size_t>(std::lround(static_cast<double>(steps) * step_s * synth::rate));
  loop_buffer buf(std::max<std::size_t>(n, 1));
  auto at = [&](std::size_t step) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(step) * step_s * synth::rate));
  };
  const std::size_t step_n = static_cast<std::size_t>(step_s * synth::rate);

  // Tunes repeat their notes, so each distinct note is synthesised once and mixed in where it plays.
  std::map<std::tuple<int, int, std::size_t>, std::vector<float>> notes;
  auto note = [&](int voice, int midi, std::size_t length) -> const std::vector<float>& {
    auto [it, fresh] = notes.try_emplace({voice, midi, length});
    if (fresh) {
      const float hz = midi_hz(static_cast<float>(midi));
      it->second =
          voice == 0 ? tone(length, hz, 0.32f, t.lead, t.vibrato, 3.0f) : tone(length, hz, 0.26f, t.low, 0.0f, 4.0f);
    }
    return it->second;
  };

  // Melody: a note lasts over its holds.
  for (std::size_t i = 0; i < mel.size(); ++i) {
    const int s = token_semitones(mel[i], t.scale);
    if (s >= k_hold) continue;
    std::size_t len = 1;
    while (i + len < mel.size() && mel[i + len] == "-") ++len;
    buf.mix(at(i), note(0, t.root + s, static_cast<std::size_t>(static_cast<float>(len * step_n) * 0.92f)));
  }
  // Bass: root on beats 1, 2 and 4, fifth on beat 3 (quarter notes).
  for (std::size_t bar = 0; bar < bass.size(); ++bar) {
    const int s = token_semitones(bass[bar], t.scale);
    if (s >= k_hold) continue;
    for (int beat = 0; beat < 4; ++beat)
      buf.mix(at(bar * 8 + static_cast<std::size_t>(beat) * 2),
              note(1, t.root - 24 + s + (beat == 2 ? 7 : 0), static_cast<std::size_t>(2.0f * step_n * 0.85f)));
  }
  // Drums: one bar repeated. Each is shorter than an eighth note, so none rings across the loop's end.
  if (drums.size() == 8) {
    const std::vector<float> kick_hit = kick();
    std::vector<std::vector<float>> snares, hats;
    for (std::uint32_t v = 0; v < 3; ++v) {
      snares.push_back(noise_hit(0.12f, 0.22f, 30.0f, 190.0f, 0xBEEF0000u + v));
      hats.push_back(noise_hit(0.035f, 0.08f, 90.0f, 0.0f, 0xC0FFEE00u + v));
    }
    for (std::size_t i = 0; i < steps; ++i) {
      const std::string_view d = drums[i % 8];
      if (d == "k" || d == "x") buf.mix(at(i), kick_hit);
      if (d == "s" || d == "o") buf.mix(at(i), snares[i % 3]);
      if (d == "h" || d == "x" || d == "o") buf.mix(at(i), hats[i % 3]);
    }
  }
  if (t.echo > 0.0f) buf.echo(step_n * 3 / 2, t.echo);

  std::vector<float>& s = buf.samples();
  synth::normalise(s, 0.7f);
  return std::move(s);
}

}  // namespace

std::size_t theme_count() { return std::size(k_themes); }
std::string_view theme_name(std::size_t i) { return i < std::size(k_themes) ? k_themes[i].name : std::string_view{}; }
std::vector<float> render_theme(std::size_t i) {
  return i < std::size(k_themes) ? render(k_themes[i]) : std::vector<float>{};
}

const std::vector<std::string>& music_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& t : k_themes) out.emplace_back(t.name);
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

}  // namespace qm::content
