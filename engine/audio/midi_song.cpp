/*
 * Reads MIDI file bytes into a single list of channel messages timed in seconds. Each track is
 * walked with a bounds-checked reader, gathering messages and tempo changes by tick; only after
 * all tracks are read can ticks become seconds, since a tempo change in one track applies to the
 * others. The messages are then sorted across tracks and copied into the song. Any structural
 * error gives up the whole file through refuse.
 */
#include "engine/audio/midi_song.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"

namespace eng {

namespace {

struct raw_event {
  std::uint64_t tick = 0;
  std::size_t order = 0;  // file order, to keep simultaneous events as written
  midi_event ev;
};

struct tempo_change {
  std::uint64_t tick = 0;
  std::uint32_t us_per_quarter = 500000;
};

// A bounded reader: every read checks the end, and a failed read leaves it failed.
class reader {
 public:
  explicit reader(std::span<const std::uint8_t> b) : b_(b) {}
  bool ok() const { return ok_; }
  bool at_end() const { return pos_ >= b_.size(); }
  std::size_t pos() const { return pos_; }
  // Past the end this returns 0 and marks the reader failed, so callers can read several fields
  // and test ok() once afterwards.
  std::uint8_t u8() {
    if (pos_ >= b_.size()) return fail();
    return b_[pos_++];
  }
  std::uint8_t peek() const { return pos_ < b_.size() ? b_[pos_] : 0; }
  // Most significant byte first: the bytes 01 E0 give 480.
  std::uint32_t be(int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | u8();
    return v;
  }
  // A variable-length quantity: at most four bytes.
  std::uint32_t vlq() {
    // Seven bits per byte, with the high bit meaning that more follow: 81 48 gives 1 * 128 + 72 =
    // 200. A fourth byte that still asks for more fails the reader.
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t c = u8();
      v = (v << 7) | (c & 0x7F);
      if ((c & 0x80) == 0) return v;
    }
    return fail();
  }
  void skip(std::size_t n) {
    // Compared by subtraction so that a huge n cannot wrap; pos_ never exceeds the size.
    if (n > b_.size() - pos_) {
      fail();
      return;
    }
    pos_ += n;
  }
  bool tag(const char* t) {
    for (int i = 0; i < 4; ++i)
      if (u8() != static_cast<std::uint8_t>(t[i])) return false;
    return ok_;
  }

 private:
  // Moving to the end makes each later read fail as well and lets loops over the input finish.
  std::uint8_t fail() {
    ok_ = false;
    pos_ = b_.size();
    return 0;
  }
  std::span<const std::uint8_t> b_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

constexpr std::size_t k_max_events = 1'000'000;  // far beyond any theme; keeps a corrupt file from eating memory

std::shared_ptr<const midi_song> refuse(std::string_view name, std::string_view why) {
  log::warn("music: '" + std::string(name) + "' is not a usable MIDI file (" + std::string(why) + "); it stays silent");
  return nullptr;
}

}  // namespace

std::shared_ptr<const midi_song> parse_midi(std::span<const std::uint8_t> bytes, std::string_view name) {
  reader r(bytes);
  if (!r.tag("MThd")) return refuse(name, "no header");
  const std::uint32_t header_len = r.be(4);
  if (header_len < 6) return refuse(name, "short header");
  const std::uint32_t format = r.be(2);
  const std::uint32_t tracks = r.be(2);
  const std::uint32_t division = r.be(2);
  r.skip(header_len - 6);
  if (!r.ok()) return refuse(name, "cut short");
  if (format > 1) return refuse(name, "format " + std::to_string(format));
  if (division == 0) return refuse(name, "no time division");

  std::vector<raw_event> raw;
  std::vector<tempo_change> tempos;
  std::uint64_t end_tick = 0;
  std::size_t order = 0;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (!r.tag("MTrk")) return refuse(name, "track " + std::to_string(t) + " missing");
    const std::uint32_t len = r.be(4);
    // Checked before track_end is formed, so that track_end always lies inside the input.
    if (!r.ok() || len > bytes.size() - r.pos()) return refuse(name, "track " + std::to_string(t) + " cut short");
    const std::size_t track_end = r.pos() + len;
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (r.ok() && r.pos() < track_end) {
      tick += r.vlq();
      // Only peeked at, because without the high bit this byte is already data. After 90 3C 40, a
      // delta and then 3E 40 is another message with status 90.
      std::uint8_t status = r.peek();
      if (status & 0x80) {
        r.u8();
      } else {
        if (running == 0) return refuse(name, "data without a status");
        status = running;  // running status: the byte just peeked is the first data byte
      }
      if (status == 0xFF) {
        const std::uint8_t type = r.u8();
        const std::uint32_t n = r.vlq();
        if (type == 0x51 && n == 3) {
          const std::uint32_t us = r.be(3);
          // A zero tempo is ignored; it would give the ticks after it no duration.
          if (us > 0) tempos.push_back({tick, us});
        } else if (type == 0x2F) {
          r.skip(n);
          end_tick = std::max(end_tick, tick);
          // Leaves the track's loop. Bytes left after the mark are skipped below, so the next
          // track is still found at its declared place.
          break;
        } else {
          r.skip(n);
        }
        running = 0;
      } else if (status == 0xF0 || status == 0xF7) {
        r.skip(r.vlq());
        running = 0;
      } else if (status >= 0xF0) {
        return refuse(name, "a system message inside a track");
      } else {
        running = status;
        const int kind = status & 0xF0;
        const std::uint8_t d1 = r.u8() & 0x7F;
        // Program change and channel pressure carry one data byte; reading a second would put the
        // rest of the track out of step.
        const std::uint8_t d2 = (kind == 0xC0 || kind == 0xD0) ? 0 : (r.u8() & 0x7F);
        if (raw.size() >= k_max_events) return refuse(name, "too many events");
        raw.push_back({tick, order++, {0.0, status, d1, d2}});
      }
      end_tick = std::max(end_tick, tick);
    }
    // A failed read inside the loop may have stored a message made of zeros; refusing here
    // discards it. The position test also catches an event that ran over into the next track, and
    // keeps the subtraction below from wrapping.
    if (!r.ok() || r.pos() > track_end) return refuse(name, "track " + std::to_string(t) + " cut short");
    r.skip(track_end - r.pos());
  }
  if (tracks == 0 || end_tick == 0) return refuse(name, "no length");

  // Ticks to seconds: SMPTE time (a negative frame rate in the high byte) is fixed; metrical time follows the
  // tempo changes, 120 beats a minute until the first.
  std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
  const bool smpte = (division & 0x8000) != 0;
  // A division of 0xE728 means 256 - 231 = 25 frames a second with 40 ticks each, so a tick lasts
  // 1 ms.
  const double smpte_tick =
      smpte ? 1.0 / (static_cast<double>(256 - (division >> 8)) * static_cast<double>(std::max(1u, division & 0xFFu)))
            : 0.0;
  const double ppq = static_cast<double>(division & 0x7FFF);
  // Adds up the stretches between tempo changes. At 480 ticks a quarter, with a change to 250000
  // at tick 480, tick 960 falls at 0.5 + 0.25 = 0.75 s. Of several changes on one tick the last
  // read wins, since the earlier ones cover no ticks.
  auto seconds_at = [&](std::uint64_t tick) {
    if (smpte) return static_cast<double>(tick) * smpte_tick;
    double s = 0.0, us = 500000.0;
    std::uint64_t from = 0;
    for (const auto& c : tempos) {
      if (c.tick >= tick) break;
      s += static_cast<double>(c.tick - from) * us / (ppq * 1e6);
      from = c.tick;
      us = c.us_per_quarter;
    }
    return s + static_cast<double>(tick - from) * us / (ppq * 1e6);
  };

  // Note-offs go first within a tick so that a key released and struck again at that moment is not
  // silenced by its own earlier release.
  std::stable_sort(raw.begin(), raw.end(), [](const raw_event& a, const raw_event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    const bool a_off = a.ev.is_note_off(), b_off = b.ev.is_note_off();
    if (a_off != b_off) return a_off;
    return a.order < b.order;
  });
  auto song = std::make_shared<midi_song>();
  song->events.reserve(raw.size());
  for (auto& e : raw) {
    e.ev.time = seconds_at(e.tick);
    song->events.push_back(e.ev);
  }
  song->length = seconds_at(end_tick);
  return song;
}

}  // namespace eng
