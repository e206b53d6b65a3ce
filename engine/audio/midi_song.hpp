// A Standard MIDI File read into one time-ordered list of channel messages, for the music synthesizer.
//
// Tempo changes are folded into the event times, so the player needs no tempo map. The song's length is where
// its last track ends (the end-of-track mark), which is where a looping song starts again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace eng {

struct midi_event {
  double time = 0.0;        // seconds from the song's start
  std::uint8_t status = 0;  // a channel message: 0x80 note off .. 0xE0 pitch bend, with the channel
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;

  int channel() const { return status & 0x0F; }
  int kind() const { return status & 0xF0; }
  // A note-on with velocity 0 is a note-off, as the file format has it.
  bool is_note_on() const { return kind() == 0x90 && data2 > 0; }
  bool is_note_off() const { return kind() == 0x80 || (kind() == 0x90 && data2 == 0); }
};

struct midi_song {
  std::vector<midi_event> events;  // by time; at one time in file order, note-offs first
  double length = 0.0;             // seconds
};

// Parses the file's bytes. A file that is not a MIDI file, is cut short or has no length gives null and one log
// line naming `name`; sysex and meta events other than tempo and end of track are skipped.
std::shared_ptr<const midi_song> parse_midi(std::span<const std::uint8_t> bytes, std::string_view name);

}  // namespace eng
