// Plays a recording of audio events (as recording_audio_backend keeps them) into a mixer on their time stamps
// and keeps the stereo mix: what the sound card would have played, for measuring the game's own levels and for
// listening to a headless run. Each event goes in at its exact frame, so the mix does not depend on how a
// device would have cut its buffers.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/mixer.hpp"

namespace eng {

struct rendered_mix {
  int rate = audio_sample_rate;
  std::vector<float> stereo;  // interleaved left, right; frame 0 is the render's `from`
  // Per block of block_frames frames, the lowest gain the mixer's limiter applied in it (1 = untouched).
  std::vector<float> limiter_lowest;
  std::size_t block_frames = 0;

  std::size_t frames() const { return stereo.size() / 2; }
};

// Renders [from, to) seconds on the events' clock. Events before `from` still play (a theme started earlier is
// heard where it has got to); events at or past `to` do not. Events are taken in time order (a stable sort, so
// events of one time keep theirs); their clips are found by name in `clips` (a missing one plays nothing).
// Sources are told apart by name. The mixer should be fresh (nothing playing) and is left as the render ends.
rendered_mix render_events(const std::vector<audio_event>& events, const clip_library& clips, mixer& mix,
                           double from, double to, double block_seconds = 0.05);

}  // namespace eng
