// The software mixer behind the desktop audio output.
//
// Two sides. The main thread uses it as an audio_backend: each call becomes a small command in a fixed ring
// (single producer, single consumer, no locks). The audio thread calls mix() from the device callback: it drains the
// ring, then adds every active voice into the buffer. mix() never allocates, locks or frees.
//
// Clip samples stay alive as long as the mixer: the main side keeps a reference to every sample buffer it has
// handed over, so a clip replaced in the library cannot vanish under a playing voice.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace eng {

class mixer final : public audio_backend {
 public:
  static constexpr std::size_t max_one_shots = 32;  // when all are busy, the oldest one-shot gives way
  static constexpr std::size_t max_music = 8;       // music voices, one per music source
  static constexpr std::size_t queue_capacity = 256;

  // Clips are resampled (linearly) from audio_sample_rate to the device's rate.
  explicit mixer(int output_rate = audio_sample_rate);
  mixer(const mixer&) = delete;
  mixer& operator=(const mixer&) = delete;

  // ---- main thread ----
  void play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double time) override;
  void stop_one_shots(audio_source_ref source, double time) override;
  void start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double time) override;
  void stop_music(audio_source_ref source, double time) override;
  void set_music_volume(audio_source_ref source, float volume, double time) override;
  void set_music_loop(audio_source_ref source, bool loop, double time) override;
  // Commands lost because the ring was full (the audio thread stalled); the first loss is logged.
  std::size_t dropped_commands() const { return dropped_.load(std::memory_order_relaxed); }
  int output_rate() const { return output_rate_; }

  // ---- audio thread ----
  // Writes frames mono samples (overwriting out), clamped to [-1, 1].
  void mix(float* out, std::size_t frames);
  // The same mix copied to every channel of an interleaved buffer of frames x channels samples.
  void mix_interleaved(float* out, std::size_t frames, int channels);
  // Voice state, read on the audio thread (or by a test that calls mix() itself).
  std::size_t active_one_shots() const;
  std::size_t active_music() const;

 private:
  enum class op : std::uint8_t { one_shot, stop_one_shots, music_start, music_stop, music_volume, music_loop };
  struct command {
    op kind = op::one_shot;
    std::uint32_t source = 0;
    const float* data = nullptr;
    std::size_t length = 0;
    float volume = 0.0f;
    bool loop = false;
  };
  struct voice {
    const float* data = nullptr;
    std::size_t length = 0;
    double pos = 0.0;  // in clip samples
    float volume = 0.0f;
    std::uint32_t source = 0;
    std::uint64_t order = 0;  // start order, for giving way
    bool loop = false;
    bool active = false;
  };

  void post(const command& c);
  void hand_over(const audio_clip& clip);
  void drain();
  void apply(const command& c);
  voice* music_voice(std::uint32_t source);
  // Adds one voice into out (stride = channels); false once it has ended.
  bool render(voice& v, float* out, std::size_t frames, int channels);

  int output_rate_;
  double step_;  // clip samples per output frame

  // main side
  std::vector<std::shared_ptr<const std::vector<float>>> retained_;
  bool drop_logged_ = false;
  std::atomic<std::size_t> dropped_{0};

  // the ring
  std::array<command, queue_capacity> ring_{};
  std::atomic<std::size_t> head_{0};  // next write (main)
  std::atomic<std::size_t> tail_{0};  // next read (audio)

  // audio side
  std::array<voice, max_one_shots> one_shots_{};
  std::array<voice, max_music> music_{};
  std::uint64_t next_order_ = 0;
};

}  // namespace eng
