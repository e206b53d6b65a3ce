/*
 * Replays recorded audio events through the mixer and collects the stereo result. Events are
 * sorted by time; for each one the mixer is first run up to the event's frame and only then given
 * the command, because commands take effect at the start of the next mix call. Frames before the
 * requested start are mixed too but thrown away, so that sounds begun earlier have got to the
 * right place when keeping starts.
 */
#include "engine/audio/event_render.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace eng {

rendered_mix render_events(const std::vector<audio_event>& events, const clip_library& clips, mixer& mix,
                           double from, double to, double block_seconds) {
  rendered_mix out;
  out.rate = mix.output_rate();
  const double rate = out.rate;
  // At least one frame, because run_to divides by this count.
  out.block_frames = static_cast<std::size_t>(std::max<long long>(1, std::llround(block_seconds * rate)));
  // Written this way round so that a NaN bound also gives the empty mix.
  if (!(to > from)) return out;

  std::vector<const audio_event*> order;
  order.reserve(events.size());
  for (const auto& e : events)
    if (std::isfinite(e.time) && e.time < to) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(),
                   [](const audio_event* a, const audio_event* b) { return a->time < b->time; });

  // Frames are counted from the earlier of `from` and the first event. With `from` at 2.0 s, a
  // first event at 0.5 s and 44100 Hz, kept is 66150: that many frames are mixed and dropped.
  const double t0 = order.empty() ? from : std::min(from, order.front()->time);
  auto frame_at = [&](double t) { return static_cast<std::int64_t>(std::llround((t - t0) * rate)); };
  const std::int64_t kept = frame_at(from);
  const std::int64_t end = frame_at(to);
  const auto block = static_cast<std::int64_t>(out.block_frames);
  out.stereo.reserve(static_cast<std::size_t>(end - kept) * 2);

  std::int64_t now = 0;
  std::vector<float> chunk;
  // Runs the mixer up to the frame, cutting at the blocks of the kept part so each block gets its limiter reading.
  auto run_to = [&](std::int64_t target) {
    while (now < target) {
      std::int64_t n = std::min<std::int64_t>(target - now, 4096);
      // With blocks of 2205 frames and 2000 of the current one done, the next piece is at most 205
      // frames. A block longer than 4096 frames takes several pieces, whose readings are merged by
      // their minimum.
      if (now < kept)
        n = std::min(n, kept - now);
      else
        n = std::min(n, block - (now - kept) % block);
      chunk.resize(static_cast<std::size_t>(n) * 2);
      mix.mix_interleaved(chunk.data(), static_cast<std::size_t>(n), 2);
      const float low = mix.take_limiter_lowest();
      if (now >= kept) {
        out.stereo.insert(out.stereo.end(), chunk.begin(), chunk.end());
        const auto index = static_cast<std::size_t>((now - kept) / block);
        if (out.limiter_lowest.size() <= index)
          out.limiter_lowest.push_back(low);
        else
          out.limiter_lowest[index] = std::min(out.limiter_lowest[index], low);
      }
      now += n;
    }
  };

  std::map<std::string, std::uint32_t, std::less<>> ids;
  auto ref_of = [&](const audio_event& e) {
    auto it = ids.find(e.source);
    if (it == ids.end()) it = ids.emplace(e.source, static_cast<std::uint32_t>(ids.size() + 1)).first;
    return audio_source_ref{it->second, it->first};
  };

  float flush[2] = {0.0f, 0.0f};
  std::size_t posted = 0;  // commands since the mixer last drained its ring
  for (const audio_event* e : order) {
    const std::int64_t at = std::max(now, frame_at(e->time));
    if (at > now) posted = 0;
    run_to(at);
    // Events that share a frame are posted with no mixing between them, so a long run of them
    // could fill the ring and lose commands. The buffer is passed even for zero frames because the
    // mixer returns before draining when given null.
    if (++posted >= mixer::queue_capacity / 2) {
      mix.mix_interleaved(flush, 0, 2);  // drains the ring without moving on
      posted = 0;
    }
    const audio_source_ref ref = ref_of(*e);
    switch (e->kind) {
      case audio_event_kind::one_shot:
        if (const audio_clip* c = clips.find(e->clip)) mix.play_one_shot(ref, *c, e->volume, e->time);
        break;
      case audio_event_kind::one_shots_stopped:
        mix.stop_one_shots(ref, e->time);
        break;
      case audio_event_kind::music_start:
        if (const audio_clip* c = clips.find(e->clip))
          mix.start_music(ref, *c, e->loop, e->volume, e->time);
        else
          mix.stop_music(ref, e->time);
        break;
      case audio_event_kind::music_stop:
        mix.stop_music(ref, e->time);
        break;
      case audio_event_kind::music_volume:
        mix.set_music_volume(ref, e->volume, e->time);
        break;
      case audio_event_kind::music_loop:
        mix.set_music_loop(ref, e->loop, e->time);
        break;
    }
  }
  run_to(end);
  return out;
}

}  // namespace eng
