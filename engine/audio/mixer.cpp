/*
 * Mixes one-shot clips, looping music and synthesized songs into the output. The main side only
 * posts commands into a ring; each mix call drains it, applies the commands to the voices and
 * renders. A span is done in two passes: first all voices advance block by block, with synthesizer
 * frames collected and rendered late, then the buses, limiter and clamp produce the output blocks.
 * Clip data is passed as raw pointers, kept valid by lists that the main side holds. Starts, stops
 * and volume changes of music work through gain ramps, and a voice is freed when its fade has
 * reached zero or its material has run out.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/core/log.hpp"

namespace eng {

namespace {
// Gains from the sources are already sane; this only keeps a stray inf or NaN out of the device buffer.
float safe_gain(float v) { return v > 0.0f ? std::min(v, 16.0f) : 0.0f; }

// A synthesizer with no song left still rings out its reverb for a while; after that it is not run.
constexpr double k_synth_tail_seconds = 3.0;
}  // namespace

// ---- gliding gains ----

void mixer::ramp::to(float t, std::uint32_t frames) {
  // Starts from the present value, so a new target in the middle of a glide causes no jump: from
  // 0.2 to 1.0 over 4 frames the step is 0.2. The full frame count applies afresh on each call.
  target = t;
  if (frames == 0 || t == value) {
    value = t;
    step = 0.0f;
    left = 0;
    return;
  }
  left = frames;
  step = (t - value) / static_cast<float>(frames);
}

float mixer::ramp::advance(std::uint32_t n) {
  if (left == 0) return value;
  // Lands on the target itself instead of the accumulated sum, which carries rounding error. The
  // tests for a gain of exactly 0 that free faded voices depend on this.
  if (n >= left) {
    value = target;
    left = 0;
  } else {
    value += step * static_cast<float>(n);
    left -= n;
  }
  return value;
}

// step_ is how far a voice moves through its clip per output frame: 44100 Hz clips on a 48000 Hz
// output give 0.91875. It is computed from output_rate_, which must therefore be initialised
// first.
mixer::mixer(int output_rate, levels l)
    : output_rate_(output_rate > 0 ? output_rate : audio_sample_rate),
      step_(static_cast<double>(audio_sample_rate) / static_cast<double>(output_rate_)),
      fade_frames_(static_cast<std::uint32_t>(std::lround(fade_seconds * output_rate_))),
      coincide_samples_(coincide_seconds * audio_sample_rate),
      levels_(l),
      limiter_(output_rate_) {
  if (output_rate <= 0) log::debug("mixer: bad output rate " + std::to_string(output_rate) + "; using 44100");
  effects_bus_.jump(safe_gain(l.effects));
  music_bus_.jump(safe_gain(l.music));
}

mixer::~mixer() {
  // The loader thread uses this object and may still hand over a synthesizer, so it is joined
  // before the hand-over slot is emptied. What is deleted here is one that no mix call ever took.
  if (loader_.joinable()) loader_.join();
  delete synth_in_.exchange(nullptr, std::memory_order_acquire);
}

// ---- main side ----

void mixer::post(const command& c) {
  // The two indices only grow and are reduced to a slot on access, so their difference is the fill
  // level. This side alone writes head_ and the audio side alone writes tail_, which requires that
  // commands come from one thread at a time.
  const std::size_t head = head_.load(std::memory_order_relaxed);
  const std::size_t tail = tail_.load(std::memory_order_acquire);
  if (head - tail >= queue_capacity) {
    dropped_.fetch_add(1, std::memory_order_relaxed);
    if (!drop_logged_) {
      drop_logged_ = true;
      log::debug("mixer: command queue full; sounds are being dropped");
    }
    return;
  }
  ring_[head % queue_capacity] = c;
  // The release store comes after the slot is written, so the audio side cannot see the new head
  // before the command itself.
  head_.store(head + 1, std::memory_order_release);
}

// Voices and queued commands hold bare pointers into the clip, so a reference is kept here before
// anything is posted. Each distinct clip is stored once, however often it plays.
void mixer::retain(const audio_clip& clip) {
  if (clip.samples && std::find(retained_.begin(), retained_.end(), clip.samples) == retained_.end())
    retained_.push_back(clip.samples);
  if (clip.song && std::find(retained_songs_.begin(), retained_songs_.end(), clip.song) == retained_songs_.end())
    retained_songs_.push_back(clip.song);
}

// The time argument is ignored here and in the calls below: a command acts from the first frame of
// the next mix call that drains it.
void mixer::play_one_shot(audio_source_ref source, const audio_clip& clip, float volume, double) {
  if (clip.sample_count() == 0) return;  // a silent clip (or one still being made): nothing to mix
  retain(clip);
  post({op::one_shot, source.id, clip.samples->data(), clip.samples->size(), nullptr, safe_gain(volume), false});
}

void mixer::stop_one_shots(audio_source_ref source, double) { post({op::stop_one_shots, source.id}); }

void mixer::start_music(audio_source_ref source, const audio_clip& clip, bool loop, float volume, double) {
  if (clip.sample_count() == 0 && !clip.song) {
    post({op::music_stop, source.id});  // a restart onto a silent clip still ends the old one
    return;
  }
  retain(clip);
  command c{op::music_start, source.id};
  // A clip with both a song and samples plays the song.
  if (clip.song) {
    c.song = clip.song.get();
  } else {
    c.data = clip.samples->data();
    c.length = clip.samples->size();
  }
  c.volume = safe_gain(volume);
  c.loop = loop;
  post(c);
}

void mixer::stop_music(audio_source_ref source, double) { post({op::music_stop, source.id}); }

void mixer::set_music_volume(audio_source_ref source, float volume, double) {
  command c{op::music_volume, source.id};
  c.volume = safe_gain(volume);
  post(c);
}

void mixer::set_music_loop(audio_source_ref source, bool loop, double) {
  command c{op::music_loop, source.id};
  c.loop = loop;
  post(c);
}

void mixer::set_effects_gain(float gain) {
  command c{op::effects_gain};
  c.volume = std::min(safe_gain(gain), 4.0f);
  post(c);
}

void mixer::set_music_gain(float gain) {
  command c{op::music_gain};
  c.volume = std::min(safe_gain(gain), 4.0f);
  post(c);
}

void mixer::load_soundfont(std::string path) {
  // A started thread stays joinable until the destructor joins it, so one mixer starts at most one
  // load, even if that load fails.
  if (loader_.joinable() || synth_given_.load(std::memory_order_acquire)) {
    log::debug("mixer: a SoundFont is already loading or in; " + path + " is not loaded");
    return;
  }
  if (path.empty()) {
    log::warn("music: no General MIDI SoundFont installed; the music stays silent");
    return;
  }
  // Set before the thread starts: songs wait from the next block on, and a quick failure in the
  // thread cannot have its false overwritten.
  synth_coming_.store(true, std::memory_order_release);
  try {
    loader_ = std::thread([this, path = std::move(path)] {
      std::unique_ptr<music_synth> synth = music_synth::create(path, output_rate_);
      if (!synth) {
        synth_coming_.store(false, std::memory_order_release);  // it logged why; the songs go on silently
        return;
      }
      attach_synth(std::move(synth));
    });
  } catch (const std::system_error&) {
    synth_coming_.store(false, std::memory_order_release);
    log::warn("music: no thread to load the SoundFont on; the music stays silent");
  }
}

void mixer::attach_synth(std::unique_ptr<music_synth> synth) {
  if (!synth) return;
  if (synth->rate() != output_rate_)
    log::debug("mixer: the synthesizer runs at " + std::to_string(synth->rate()) + " Hz, the output at " +
               std::to_string(output_rate_) + " Hz");
  bool expected = false;
  // Decides between the loader thread and a direct caller: only the first synthesizer gets
  // through, and a later one is destroyed on return.
  if (!synth_given_.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
    log::debug("mixer: a synthesizer is already in; the second one is dropped");
    return;
  }
  // Ownership goes with the pointer, either to take_synth or to the destructor.
  synth_in_.store(synth.release(), std::memory_order_release);
}

// ---- audio side ----

void mixer::drain() {
  std::size_t tail = tail_.load(std::memory_order_relaxed);
  // The head is read once, so commands posted during the drain wait for the next call. The tail is
  // published only after they are applied, which keeps the main side from overwriting a slot still
  // being read.
  const std::size_t head = head_.load(std::memory_order_acquire);
  while (tail != head) {
    apply(ring_[tail % queue_capacity]);
    ++tail;
  }
  tail_.store(tail, std::memory_order_release);
}

// A source has at most one active music voice, because music_start reuses the one it finds, so the
// first match is the only one.
mixer::voice* mixer::music_voice(std::uint32_t source) {
  for (auto& v : music_)
    if (v.active && v.source == source) return &v;
  return nullptr;
}

void mixer::begin_music(voice& v, std::size_t slot, const command& c, float start_gain) {
  v = voice{};
  v.data = c.data;
  v.length = c.length;
  v.song = c.song;
  v.source = c.source;
  v.order = next_order_++;
  v.loop = c.loop;
  v.active = true;
  v.gain.jump(start_gain);
  v.gain.to(c.volume, fade_frames_);
  if (v.song) {
    // At least one frame, because advance_song subtracts this length on every pass of a loop and
    // would not end with zero.
    v.song_frames = std::max<std::int64_t>(1, std::llround(v.song->length * output_rate_));
    if (music_synth* synth = synth_now()) {
      synth->reset_slot(static_cast<int>(slot));
      synth->set_slot_gain(static_cast<int>(slot), start_gain);
    }
  }
}

void mixer::apply(const command& c) {
  switch (c.kind) {
    case op::one_shot: {
      voice* slot = nullptr;
      for (auto& v : one_shots_) {
        if (!v.active) {
          slot = &v;
          break;
        }
        if (!slot || v.order < slot->order) slot = &v;  // the oldest, should all be busy
      }
      // With no free tail left, the old sound is simply replaced.
      if (slot->active) {
        // It gives way, but fades out on the side instead of being cut.
        for (auto& t : tails_)
          if (!t.active) {
            t = *slot;
            t.stopping = true;
            t.gain.to(0.0f, fade_frames_);
            break;
          }
      }
      // The same clip started again within a few milliseconds of itself would add up in phase (seven strikes
      // landing in one frame, +17 dB): each coincident copy adds so that they sum like unrelated sounds.
      std::size_t coincident = 0;
      for (const auto& v : one_shots_)
        if (v.active && v.data == c.data && v.pos < coincide_samples_) ++coincident;
      const float k = static_cast<float>(coincident);
      // The first copy gets 1, the second 0.414 and the third 0.318, so n copies sum to the square
      // root of n. Seven strikes reach 2.65 times one strike instead of 7 times.
      const float share = coincident == 0 ? 1.0f : std::sqrt(k + 1.0f) - std::sqrt(k);
      *slot = voice{};
      slot->data = c.data;
      slot->length = c.length;
      slot->gain.jump(c.volume * share);
      slot->source = c.source;
      slot->order = next_order_++;
      slot->active = true;
      break;
    }
    case op::stop_one_shots: {
      auto stop = [&](voice& v) {
        // A voice already fading is left alone; a second ramp would take the full fade time again
        // from where it stands.
        if (v.active && v.source == c.source && !v.stopping) {
          v.stopping = true;
          v.gain.to(0.0f, fade_frames_);
        }
      };
      for (auto& v : one_shots_) stop(v);
      for (auto& v : tails_) stop(v);
      break;
    }
    case op::music_start: {
      voice* v = music_voice(c.source);
      if (v) {
        // A switch: what plays now fades out first.
        v->restart = true;
        // A further start during the fade replaces the waiting one, so only the latest request is
        // kept.
        v->next = c;
        if (!v->stopping) {
          v->stopping = true;
          v->gain.to(0.0f, fade_frames_);
        }
        break;
      }
      // With all slots taken by other sources, the start is ignored.
      for (std::size_t i = 0; i < music_.size(); ++i)
        if (!music_[i].active) {
          begin_music(music_[i], i, c, 0.0f);
          break;
        }
      break;
    }
    case op::music_stop:
      if (voice* v = music_voice(c.source)) {
        // Also cancels a start that was waiting for the fade to finish.
        v->restart = false;
        if (!v->stopping) {
          v->stopping = true;
          v->gain.to(0.0f, fade_frames_);
        }
      }
      break;
    case op::music_volume:
      if (voice* v = music_voice(c.source)) {
        // During a switch the new volume belongs to the music that is coming. During a plain stop
        // it is dropped, as a new target would keep the fade from reaching zero.
        if (v->restart)
          v->next.volume = c.volume;
        else if (!v->stopping)
          v->gain.to(c.volume, fade_frames_);
      }
      break;
    case op::music_loop:
      if (voice* v = music_voice(c.source)) {
        if (v->restart)
          v->next.loop = c.loop;
        else
          v->loop = c.loop;
      }
      break;
    case op::effects_gain:
      effects_bus_.to(c.volume, fade_frames_);
      break;
    case op::music_gain:
      music_bus_.to(c.volume, fade_frames_);
      break;
  }
}

// Adds the clip to the buffer with linear interpolation, so the caller clears the buffer first.
// Returns false once a one-pass clip is used up, leaving the rest of the block as it was.
bool mixer::render_samples(voice& v, float* out, std::size_t n) {
  const double len = static_cast<double>(v.length);
  for (std::size_t f = 0; f < n; ++f) {
    if (v.pos >= len) {
      if (!v.loop) return false;
      // The fraction is kept so that a loop does not drift: with 100 samples, position 100.4
      // becomes 0.4. A remainder also handles a clip shorter than one step.
      v.pos = std::fmod(v.pos, len);
    }
    const std::size_t i = static_cast<std::size_t>(v.pos);
    const float frac = static_cast<float>(v.pos - static_cast<double>(i));
    const float a = v.data[i];
    float s = a;
    if (frac > 0.0f) {
      const std::size_t j = i + 1;
      // Past the end: a loop blends into its start, a one-pass clip into silence.
      const float b = j < v.length ? v.data[j] : (v.loop ? v.data[0] : 0.0f);
      s = a + (b - a) * frac;
    }
    out[f] += s * v.gain.advance(1);
    v.pos += step_;
  }
  // A clip that ends exactly with the block frees its voice now, not a block later.
  if (v.pos >= len && !v.loop) return false;
  return true;
}

// Sends the events that fall in the next n frames, all before those frames are rendered, so event
// timing is as fine as a block. The position moves on even without a synthesizer, and take_synth
// later catches up from it.
bool mixer::advance_song(voice& v, std::size_t slot, std::size_t n) {
  const auto& events = v.song->events;
  const int s = static_cast<int>(slot);
  auto frame_of = [this](const midi_event& e) { return std::llround(e.time * output_rate_); };
  auto dispatch = [&](const midi_event& e) {
    // A muted song still sends everything except note-ons, so its instruments and controllers are
    // current when it is heard again.
    if (!synth_ || (v.muted && e.is_note_on())) return;
    synth_now()->send(s, e);
  };
  // Counted from the song's start. In a loop of 1000 frames at frame 990, a block of 64 gives
  // 1054: the remaining events go out, then 54 is left and the events of the first 54 frames
  // follow.
  std::int64_t end = v.frame + static_cast<std::int64_t>(n);
  for (;;) {
    const std::int64_t until = std::min(end, v.song_frames);
    while (v.next_event < events.size() && frame_of(events[v.next_event]) < until) dispatch(events[v.next_event++]);
    if (end < v.song_frames) {
      v.frame = end;
      return true;
    }
    while (v.next_event < events.size()) dispatch(events[v.next_event++]);  // whatever sits on the very end
    if (!v.loop) {
      v.frame = v.song_frames;
      return false;
    }
    end -= v.song_frames;
    v.frame = 0;
    v.next_event = 0;
  }
}

void mixer::song_stopped(voice& v, std::size_t slot) {
  if (music_synth* synth = synth_now()) synth->reset_slot(static_cast<int>(slot));
  v.muted = true;
}

// Puts a song's channels where its events so far have left them: instruments and controllers, and (when asked)
// the notes that are being held at this point, so a song that comes in mid-way is heard at once.
void mixer::chase(voice& v, std::size_t slot, bool controllers, bool notes) {
  if (!synth_ || !v.song) return;
  music_synth* synth = synth_now();
  const int s = static_cast<int>(slot);
  if (notes) held_.fill(0);
  for (std::size_t i = 0; i < v.next_event && i < v.song->events.size(); ++i) {
    const midi_event& e = v.song->events[i];
    // Channel 2, note 60 becomes 2 * 128 + 60 = 316, and the division and remainder below turn it
    // back.
    const std::size_t key = static_cast<std::size_t>(e.channel()) * 128 + e.data1;
    if (e.is_note_on()) {
      if (notes) held_[key] = e.data2;
    } else if (e.is_note_off()) {
      if (notes) held_[key] = 0;
    } else if (controllers) {
      synth->send(s, e);
    }
  }
  if (!notes) return;
  // Notes go out after all the controllers, so that they start on the right instruments.
  for (std::size_t key = 0; key < held_.size(); ++key)
    if (held_[key] != 0)
      synth->send(s, {0.0, static_cast<std::uint8_t>(0x90 | (key / 128)), static_cast<std::uint8_t>(key % 128),
                      held_[key]});
}

void mixer::take_synth() {
  music_synth* s = synth_in_.exchange(nullptr, std::memory_order_acquire);
  // Usually nothing has arrived. Otherwise songs may already be under way, and each slot is
  // brought to its song's present state; voices that are muted or fading out get no held notes.
  if (!s) return;
  synth_.reset(s);
  for (std::size_t i = 0; i < music_.size(); ++i) {
    voice& v = music_[i];
    if (!v.active || !v.song) continue;
    synth_->reset_slot(static_cast<int>(i));
    synth_->set_slot_gain(static_cast<int>(i), v.gain.value);
    chase(v, i, true, !v.muted && !v.stopping);
  }
}

// Calls that change the synthesizer during a block go through here: the frames owed from earlier
// blocks must be rendered with the old state first, or the change would be heard too early.
music_synth* mixer::synth_now() {
  render_owed();
  return synth_.get();
}

// Frames are owed only while a synthesizer is present, so synth_ is not null past the first line.
void mixer::render_owed() {
  if (synth_owed_ == 0) return;
  synth_->render(synth_l_.data() + synth_done_, synth_r_.data() + synth_done_, synth_owed_);
  synth_done_ += synth_owed_;
  synth_owed_ = 0;
}

void mixer::voices_block(std::size_t at, std::size_t n) {
  const auto frames = static_cast<std::uint32_t>(n);
  float* fx = fx_.data() + at;
  float* music = music_l_.data() + at;
  std::fill_n(fx, n, 0.0f);
  std::fill_n(music, n, 0.0f);

  auto one_shot = [&](voice& v) {
    if (!v.active) return;
    if (!render_samples(v, fx, n) || (v.stopping && v.gain.left == 0 && v.gain.value == 0.0f)) v.active = false;
  };
  for (auto& v : one_shots_) one_shot(v);
  for (auto& v : tails_) one_shot(v);

  // While the synthesizer loads, songs wait where they are (their gains still glide, so a stop still ends one).
  const bool songs_wait = !synth_ && synth_coming_.load(std::memory_order_acquire);
  bool song_heard = false;
  for (std::size_t i = 0; i < music_.size(); ++i) {
    voice& v = music_[i];
    if (!v.active) continue;
    bool ended = false;
    if (v.song && songs_wait) {
      v.gain.advance(frames);
    } else if (v.song) {
      // A song's gain moves once per block, since the synthesizer takes one value per slot, while
      // sample music glides frame by frame in render_samples.
      const float g = v.gain.advance(frames);
      // Calling synth_now only on a real change lets steady blocks gather into one longer render.
      if (synth_ && synth_->slot_gain(static_cast<int>(i)) != g) synth_now()->set_slot_gain(static_cast<int>(i), g);
      if (g == 0.0f && v.gain.left == 0 && !v.muted) {
        v.muted = true;  // silent: its notes go, and it starts none until its volume comes back
        if (music_synth* synth = synth_now()) synth->cut_slot(static_cast<int>(i));
      } else if (v.muted && v.gain.target > 0.0f && !v.stopping) {
        v.muted = false;
        // Controllers were sent throughout the mute, so only the notes held at this point are
        // needed.
        chase(v, i, false, true);
      }
      ended = !advance_song(v, i, n);
      song_heard = song_heard || !v.muted;
    } else {
      ended = !render_samples(v, music, n);
    }
    const bool faded = v.stopping && v.gain.left == 0 && v.gain.value == 0.0f;
    if (ended || faded) {
      if (v.song) song_stopped(v, i);
      if (faded && v.restart) {
        const command next = v.next;  // begin_music clears the voice it is read from
        begin_music(v, i, next, 0.0f);
      }
      else
        v.active = false;
    }
  }

  if (song_heard)
    synth_idle_ = 0;
  else
    synth_idle_ += static_cast<std::int64_t>(n);
  // At 48000 Hz the synthesizer is still run until 144000 frames have passed with no song heard.
  const bool run_synth = synth_ && synth_idle_ < static_cast<std::int64_t>(k_synth_tail_seconds * output_rate_);
  if (run_synth) {
    synth_owed_ += n;  // rendered with the blocks after it, up to the next change
  } else {
    // Owed frames come first in the buffer, so they are rendered before the silence is written.
    // synth_done_ moves past the silence to keep later renders aligned with their blocks.
    render_owed();
    std::fill_n(synth_l_.data() + at, n, 0.0f);
    std::fill_n(synth_r_.data() + at, n, 0.0f);
    synth_done_ += n;
  }
}

void mixer::output_block(std::size_t at, float* left, float* right, std::size_t n) {
  const float* fx = fx_.data() + at;
  const float* music = music_l_.data() + at;
  const float* synth_l = synth_l_.data() + at;
  const float* synth_r = synth_r_.data() + at;
  const float master = levels_.master;
  for (std::size_t f = 0; f < n; ++f) {
    // Effects are mono and go equally to both sides; the bus gains advance once per frame, not
    // once per channel.
    const float e = fx[f] * effects_bus_.advance(1);
    const float mg = music_bus_.advance(1);
    left[f] = (e + (music[f] + synth_l[f]) * mg) * master;
    right[f] = (e + (music[f] + synth_r[f]) * mg) * master;
  }
  if (levels_.limiter) limiter_.process(left, right, n);
  // With the limiter switched off, this clamp alone bounds the output.
  for (std::size_t f = 0; f < n; ++f) {
    for (float* ch : {left, right}) {
      const float x = ch[f];
      ch[f] = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : (x == x ? x : 0.0f));  // NaN samples go silent
    }
  }
}

void mixer::mix(float* out, std::size_t frames) { mix_interleaved(out, frames, 1); }

void mixer::mix_interleaved(float* out, std::size_t frames, int channels) {
  if (!out || channels <= 0) return;
  drain();
  // Comes after the drain, so songs started by these commands are also set up on a synthesizer
  // that has just arrived.
  if (!synth_) take_synth();
  const auto ch = static_cast<std::size_t>(channels);
  for (std::size_t done = 0; done < frames;) {
    const std::size_t length = std::min(span, frames - done);
    // The span buffers are reused from their start each time.
    synth_done_ = 0;
    synth_owed_ = 0;
    for (std::size_t at = 0; at < length; at += block) voices_block(at, std::min(block, length - at));
    // Settles the last owed frames before the second pass reads the synthesizer buffers.
    render_owed();
    for (std::size_t at = 0; at < length; at += block) {
      const std::size_t n = std::min(block, length - at);
      output_block(at, out_l_.data(), out_r_.data(), n);
      // The scratch buffers hold one block only, so each block is copied out before the next
      // overwrites it.
      float* o = out + (done + at) * ch;
      for (std::size_t f = 0; f < n; ++f, o += ch) {
        const float l = out_l_[f], r = out_r_[f];
        if (ch == 1) {
          o[0] = 0.5f * (l + r);
          continue;
        }
        o[0] = l;
        o[1] = r;
        for (std::size_t k = 2; k < ch; ++k) o[k] = 0.5f * (l + r);
      }
    }
    done += length;
  }
}

// Voices pushed aside into the tails are not counted, though they may still be fading.
std::size_t mixer::active_one_shots() const {
  std::size_t n = 0;
  for (const auto& v : one_shots_) n += v.active ? 1 : 0;
  return n;
}

std::size_t mixer::active_music() const {
  std::size_t n = 0;
  for (const auto& v : music_) n += v.active ? 1 : 0;
  return n;
}

// Stays 0 until a mix call has taken the synthesizer in, even if one is already attached.
int mixer::synth_voices() const { return synth_ ? synth_->active_voices() : 0; }

}  // namespace eng
