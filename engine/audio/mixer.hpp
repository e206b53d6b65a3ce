// The software mixer behind the desktop audio output.
//
// Two sides. The main thread uses it as an audio_backend: each call becomes a small command in a fixed ring
// (single producer, single consumer, no locks). The audio thread calls mix() from the device callback: it drains the
// ring, then mixes in blocks of 64 frames: the one-shots into the effects bus, the music (sample loops, and songs
// played by the synthesizer) into the music bus, both buses through their gains into the master, and the master
// through a look-ahead limiter, so the output never clips whatever plays at once. The synthesizer hears the songs'
// events at the same block edges, but renders the blocks between two of them in one call (a quiet stretch of a
// device buffer at once), which comes out the same and costs it less. Every stop, restart and volume
// step glides over a few milliseconds instead of jumping (no clicks). mix() never allocates, locks or frees.
//
// Clip samples and songs stay alive as long as the mixer: the main side keeps a reference to every buffer it has
// handed over, so a clip replaced in the library cannot vanish under a playing voice.
//
// Songs need the synthesizer, which arrives when its SoundFont has loaded on a worker thread (load_soundfont);
// while it loads, a song waits at the point it has reached (its start) and plays on from there once it is in. A
// song started with no synthesizer on its way keeps its time silently, and its instruments are set up (its held
// notes sounded) when one comes in.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/music_synth.hpp"

namespace eng {

struct mix_levels {
  float effects = 1.0f;  // the effects bus
  float music = 1.0f;    // the music bus
  float master = 1.0f;   // into the limiter
  bool limiter = true;   // off: only the final clamp to [-1, 1] (tests of the plain sums)
};

class mixer final : public audio_backend {
 public:
  static constexpr std::size_t max_one_shots = 32;  // when all are busy, the oldest one-shot gives way (fading)
  static constexpr std::size_t max_music = music_synth::slots;  // music voices, one per music source
  static constexpr std::size_t queue_capacity = 256;
  static constexpr std::size_t block = 64;  // frames mixed at a time (the synthesizer's own block)
  static constexpr std::size_t span = 16 * block;  // at most this many frames are rendered by the synthesizer at once
  static constexpr double fade_seconds = 0.005;  // every stop, restart and volume step glides this long
  // Copies of one clip started within this time of each other sum by power, not in phase.
  static constexpr double coincide_seconds = 0.03;

  using levels = mix_levels;

  // Clips are resampled (linearly) from audio_sample_rate to the device's rate.
  explicit mixer(int output_rate = audio_sample_rate, levels l = {});
  ~mixer() override;  // waits for a SoundFont still loading
  mixer(const mixer&) = delete;
  mixer& operator=(const mixer&) = delete;

  // ---- main thread ----
  void play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double time) override;
  void stop_one_shots(audio_source_ref source, double time) override;
  void start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double time) override;
  void stop_music(audio_source_ref source, double time) override;
  void set_music_volume(audio_source_ref source, float volume, double time) override;
  void set_music_loop(audio_source_ref source, bool loop, double time) override;
  // The buses' gains, gliding like a volume step; clamped to [0, 4].
  void set_effects_gain(float gain);
  void set_music_gain(float gain);
  // Loads the SoundFont on a worker thread and hands the synthesizer over when it is ready; songs wait for it
  // meanwhile. An empty path, a failed load or a second call leaves the songs silent (logged).
  void load_soundfont(std::string path);
  // Hands a ready synthesizer to the audio thread (from any thread); the first one given is kept. Its rate should
  // be the output rate.
  void attach_synth(std::unique_ptr<music_synth> synth);
  // The synthesizer has been handed over (it may not have played yet).
  bool synth_ready() const { return synth_given_.load(std::memory_order_acquire); }
  // Commands lost because the ring was full (the audio thread stalled); the first loss is logged.
  std::size_t dropped_commands() const { return dropped_.load(std::memory_order_relaxed); }
  int output_rate() const { return output_rate_; }
  const levels& settings() const { return levels_; }

  // ---- audio thread ----
  // Writes frames mono samples (overwriting out): the stereo mix folded down.
  void mix(float* out, std::size_t frames);
  // The stereo mix into an interleaved buffer of frames x channels samples: left and right in the first two
  // channels, both halved into any further ones; one channel gets the fold-down.
  void mix_interleaved(float* out, std::size_t frames, int channels);
  // Voice state, read on the audio thread (or by a test that calls mix() itself). A voice fading out after a stop
  // counts until it is silent; one-shots that gave way to newer ones do not.
  std::size_t active_one_shots() const;
  std::size_t active_music() const;
  // Notes the synthesizer is sounding (0 without one).
  int synth_voices() const;
  // The limiter's gain on the last frame (1 = untouched).
  float limiter_gain() const { return limiter_.gain(); }
  // The limiter's lowest gain since the last call (1 = it left everything untouched), and starts over.
  float take_limiter_lowest() { return limiter_.take_lowest(); }

 private:
  enum class op : std::uint8_t {
    one_shot,
    stop_one_shots,
    music_start,
    music_stop,
    music_volume,
    music_loop,
    effects_gain,
    music_gain
  };
  struct command {
    op kind = op::one_shot;
    std::uint32_t source = 0;
    const float* data = nullptr;
    std::size_t length = 0;
    const midi_song* song = nullptr;
    float volume = 0.0f;
    bool loop = false;
  };
  // A gain that glides to its target over the fade time.
  struct ramp {
    float value = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    std::uint32_t left = 0;  // frames still gliding
    void to(float t, std::uint32_t frames);
    void jump(float t) { value = target = t, step = 0.0f, left = 0; }
    // Advances n frames; the value at the end.
    float advance(std::uint32_t n);
  };
  struct voice {
    const float* data = nullptr;
    std::size_t length = 0;
    const midi_song* song = nullptr;
    double pos = 0.0;  // in clip samples
    ramp gain;
    std::uint32_t source = 0;
    std::uint64_t order = 0;  // start order, for giving way
    bool loop = false;
    bool active = false;
    bool stopping = false;  // gliding to 0, then done (or on to the next clip)
    // a song: where it is, in output frames
    std::int64_t frame = 0;
    std::int64_t song_frames = 0;
    std::size_t next_event = 0;
    bool muted = false;  // at volume 0 the song keeps time but starts no notes
    // a restart waiting for the fade-out of what plays now
    bool restart = false;
    command next{};
  };

  void post(const command& c);
  void retain(const audio_clip& clip);
  void drain();
  void apply(const command& c);
  voice* music_voice(std::uint32_t source);
  void begin_music(voice& v, std::size_t slot, const command& c, float start_gain);
  // Adds one sample voice into out for n frames; false once it has ended.
  bool render_samples(voice& v, float* out, std::size_t n);
  // Moves a song n frames on, sending its events to the synthesizer (when there is one); false once it ended.
  bool advance_song(voice& v, std::size_t slot, std::size_t n);
  void song_stopped(voice& v, std::size_t slot);
  void chase(voice& v, std::size_t slot, bool controllers, bool notes);
  void take_synth();
  // The synthesizer, once the frames it owes are rendered: for a call that changes what it plays.
  music_synth* synth_now();
  void render_owed();
  // A block at `at` of the span: the voices into the buses, the songs' events to the synthesizer (its frames
  // owed); then, once the synthesizer has caught up, the buses into left and right.
  void voices_block(std::size_t at, std::size_t n);
  void output_block(std::size_t at, float* left, float* right, std::size_t n);

  int output_rate_;
  double step_;  // clip samples per output frame
  std::uint32_t fade_frames_;
  double coincide_samples_;
  levels levels_;

  // main side
  std::vector<std::shared_ptr<const std::vector<float>>> retained_;
  std::vector<std::shared_ptr<const midi_song>> retained_songs_;
  bool drop_logged_ = false;
  std::atomic<std::size_t> dropped_{0};
  std::thread loader_;

  // the ring
  std::array<command, queue_capacity> ring_{};
  std::atomic<std::size_t> head_{0};  // next write (main)
  std::atomic<std::size_t> tail_{0};  // next read (audio)

  // the synthesizer's hand-over: written once by any thread, taken by the audio thread
  std::atomic<music_synth*> synth_in_{nullptr};
  std::atomic<bool> synth_given_{false};
  std::atomic<bool> synth_coming_{false};  // a SoundFont is loading: songs wait for it

  // audio side
  std::array<voice, max_one_shots> one_shots_{};
  std::array<voice, 8> tails_{};  // one-shots that gave way, fading out
  std::array<voice, max_music> music_{};
  std::uint64_t next_order_ = 0;
  std::unique_ptr<music_synth> synth_;
  std::int64_t synth_idle_ = 0;  // frames since a song last played, for skipping a silent synthesizer
  ramp effects_bus_, music_bus_;
  limiter limiter_;
  std::array<float, span> fx_{}, music_l_{}, synth_l_{}, synth_r_{};
  std::size_t synth_done_ = 0;  // frames of the span the synthesizer has written
  std::size_t synth_owed_ = 0;  // frames after those it is still to render
  std::array<float, block> out_l_{}, out_r_{};
  std::array<std::uint8_t, 16 * 128> held_{};  // velocities of the notes a chase finds held
};

}  // namespace eng
