// Local date and time with its UTC offset, read through an injectable clock.
//
// A date_time is an instant (milliseconds since 1970-01-01T00:00:00Z) plus the UTC offset the
// local wall time had then. Its text form is invariant (no locale) and round-trips exactly:
//   2026-12-26T14:03:05+01:00        whole seconds
//   2026-12-26T14:03:05.250-05:30    milliseconds (three digits), printed only when not zero
// An offset with a seconds part (old local mean times) prints as +HH:MM:SS.
//
// parse() also reads "Z" for +00:00 and the older forms without an offset,
// "2026-12-26 14:03:05" and "2026-12-26T14:03:05": those are taken as local wall time in the
// current clock's zone (the system zone by default, the fixed offset of a manual_date_clock in tests).
// A wall time that the zone skips or repeats (daylight saving changes) gets the offset libc's
// mktime picks for it.
//
// Years 0001..9999 only; offsets within +-18:00.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class date_time {
 public:
  struct fields {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    int millisecond = 0;
  };

  static constexpr std::int32_t max_offset_seconds = 18 * 3600;

  date_time() = default;  // 1970-01-01T00:00:00+00:00

  // Now, from the current clock.
  static date_time now();

  // Validated construction from local wall-time fields and their offset.
  static std::optional<date_time> from_fields(const fields& local, std::int32_t utc_offset_seconds);
  // Local wall-time fields in the current clock's zone.
  static std::optional<date_time> from_local_fields(const fields& local);
  // Any instant; the offset is clamped to +-18:00 and the local time to years 0001..9999.
  static date_time from_unix_ms(std::int64_t unix_ms, std::int32_t utc_offset_seconds);

  static std::optional<date_time> parse(std::string_view text);
  std::string to_string() const;

  std::int64_t unix_ms() const { return unix_ms_; }
  std::int32_t utc_offset() const { return offset_; }
  fields local() const;        // wall-time fields at this offset
  date_time utc() const;       // the same instant at offset 0
  date_time plus_ms(std::int64_t ms) const;  // same offset; saturates at the year range
  date_time plus_seconds(std::int64_t s) const;

  // Differences between instants (offsets do not matter), truncated toward zero.
  std::int64_t ms_since(const date_time& earlier) const { return unix_ms_ - earlier.unix_ms_; }
  std::int64_t seconds_since(const date_time& earlier) const { return ms_since(earlier) / 1000; }
  std::int64_t hours_since(const date_time& earlier) const { return ms_since(earlier) / 3'600'000; }

  // Same instant and same offset (so the same text).
  friend bool operator==(const date_time&, const date_time&) = default;

 private:
  date_time(std::int64_t unix_ms, std::int32_t offset) : unix_ms_(unix_ms), offset_(offset) {}
  std::int64_t unix_ms_ = 0;
  std::int32_t offset_ = 0;
};

// Where now() and the zone of offset-less texts come from.
class date_clock {
 public:
  virtual ~date_clock() = default;
  virtual date_time now() const = 0;
  // The UTC offset the zone gives a local wall time, passed as seconds since
  // 1970-01-01T00:00:00 of that wall clock.
  virtual std::int32_t offset_for_local(std::int64_t local_seconds) const = 0;
};

// The system clock and zone (localtime_r / mktime).
class system_date_clock final : public date_clock {
 public:
  date_time now() const override;
  std::int32_t offset_for_local(std::int64_t local_seconds) const override;
};

// A settable clock with a fixed zone, for tests and headless runs.
class manual_date_clock final : public date_clock {
 public:
  explicit manual_date_clock(date_time start = {}) { set(start); }
  void set(date_time t) {
    ms_.store(t.unix_ms());
    offset_.store(t.utc_offset());
  }
  void advance_ms(std::int64_t ms) { set(now().plus_ms(ms)); }
  void advance_seconds(std::int64_t s) { set(now().plus_seconds(s)); }
  date_time now() const override { return date_time::from_unix_ms(ms_.load(), offset_.load()); }
  std::int32_t offset_for_local(std::int64_t) const override { return offset_.load(); }

 private:
  std::atomic<std::int64_t> ms_{0};
  std::atomic<std::int32_t> offset_{0};
};

// Installs a clock; nullptr restores the system clock.
void set_date_clock(std::shared_ptr<const date_clock> c);
void reset_date_clock();
std::shared_ptr<const date_clock> current_date_clock();

}  // namespace eng
