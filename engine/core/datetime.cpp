/*
 * Converts between an instant, held as ms since 1970 with a UTC offset, and the calendar fields a
 * wall clock at that offset shows, and reads and writes both as text. Fields and parsed text come
 * in through from_fields, which checks them before day arithmetic turns them into ms; local() goes
 * the other way and feeds to_string(). Where the caller gives no offset, it comes from the current
 * date_clock, one shared object behind a mutex that can be swapped. Additions saturate and are
 * then clamped to years 1 to 9999.
 */
#include "engine/core/datetime.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace eng {
namespace {

constexpr std::int64_t ms_per_day = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // The year is counted from March, so the leap day falls at its end and January and February
  // belong to the year before: 1970-01-01 becomes month 10 of 1969.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // March to July and August to December each span 153 days, so (153 * month + 2) / 5 gives the
  // days before a month without a table: month 10 gives 306.
  const unsigned doy = (153u * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days; 719468 is the day number of 1970-01-01 counted from
  // 0000-03-01. That date has era 4 and doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct ymd {
  std::int64_t y;
  int m;
  int d;
};

constexpr ymd civil_from_days(std::int64_t z) {
  z += 719468;
  // Taking 146096 off a negative z makes the division round down, so doe stays within 0 to 146096
  // and fits the unsigned arithmetic below.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365: for doe 135080, (135080 - 92 + 3 - 0) / 365 =
  // 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const auto d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
  return {y, m, d};
}

constexpr bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table.
constexpr int days_in_month(int y, int m) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : days[m - 1];
}

// Local wall time, in ms since 1970-01-01T00:00 of that wall clock, of the supported range.
constexpr std::int64_t min_local_ms = days_from_civil(1, 1, 1) * ms_per_day;
constexpr std::int64_t max_local_ms = days_from_civil(9999, 12, 31) * ms_per_day + ms_per_day - 1;

bool valid_fields(const date_time::fields& f) {
  if (f.year < 1 || f.year > 9999) return false;
  if (f.month < 1 || f.month > 12) return false;
  // Relies on the month check above, since days_in_month does not check its index.
  if (f.day < 1 || f.day > days_in_month(f.year, f.month)) return false;
  if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59) return false;
  if (f.second < 0 || f.second > 59 || f.millisecond < 0 || f.millisecond > 999) return false;
  return true;
}

std::int64_t local_ms_of(const date_time::fields& f) {
  return days_from_civil(f.year, f.month, f.day) * ms_per_day +
         ((f.hour * 60 + f.minute) * 60 + f.second) * std::int64_t{1000} + f.millisecond;
}

// Division that rounds towards minus infinity, for times before 1970: floor_div(-1, 1000) is -1,
// where plain division gives 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t sat_add(std::int64_t a, std::int64_t b) {
  std::int64_t r = 0;
  // A sum can only overflow when both operands have the same sign, so the sign of b tells which
  // end to stop at.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// Strict reader of fixed-width ASCII digits.
class reader {
 public:
  explicit reader(std::string_view s) : s_(s) {}
  // Either reads exactly count digits and moves on, or fails leaving the position and out
  // untouched; signs and spaces are refused.
  bool digits(int count, int& out) {
    if (s_.size() - pos_ < static_cast<std::size_t>(count)) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
      const char c = s_[pos_ + static_cast<std::size_t>(i)];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    pos_ += static_cast<std::size_t>(count);
    out = v;
    return true;
  }
  bool accept(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool done() const { return pos_ == s_.size(); }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

std::mutex date_clock_mutex;
// Callers hold date_clock_mutex while they use the returned reference.
std::shared_ptr<const date_clock>& date_clock_slot() {
  static std::shared_ptr<const date_clock> slot = std::make_shared<system_date_clock>();
  return slot;
}

}  // namespace

date_time date_time::now() { return current_date_clock()->now(); }

std::optional<date_time> date_time::from_fields(const fields& local, std::int32_t utc_offset_seconds) {
  if (!valid_fields(local)) return std::nullopt;
  if (utc_offset_seconds < -max_offset_seconds || utc_offset_seconds > max_offset_seconds) return std::nullopt;
  // The wall clock runs ahead of UTC by the offset, so it is subtracted: 1970-01-01T02:00 at 7200
  // seconds is instant 0.
  return date_time(local_ms_of(local) - std::int64_t{utc_offset_seconds} * 1000, utc_offset_seconds);
}

std::optional<date_time> date_time::from_local_fields(const fields& local) {
  if (!valid_fields(local)) return std::nullopt;
  // Half a second before local 1970 is -500 ms, which must ask the clock about second -1, not
  // second 0.
  const std::int64_t local_s = floor_div(local_ms_of(local), 1000);
  return from_fields(local, current_date_clock()->offset_for_local(local_s));
}

date_time date_time::from_unix_ms(std::int64_t unix_ms, std::int32_t utc_offset_seconds) {
  const std::int32_t off = utc_offset_seconds < -max_offset_seconds ? -max_offset_seconds
                           : utc_offset_seconds > max_offset_seconds ? max_offset_seconds
                                                                     : utc_offset_seconds;
  const std::int64_t off_ms = std::int64_t{off} * 1000;
  // Keep the wall time inside the printable year range.
  std::int64_t ms = unix_ms;
  // The limits are shifted by the offset, not ms, because plus_ms can pass INT64_MAX or INT64_MIN,
  // to which adding an offset could overflow.
  if (ms < min_local_ms - off_ms) ms = min_local_ms - off_ms;
  if (ms > max_local_ms - off_ms) ms = max_local_ms - off_ms;
  return date_time(ms, off);
}

date_time date_time::plus_ms(std::int64_t ms) const { return from_unix_ms(sat_add(unix_ms_, ms), offset_); }

// A product too large for 64 bits saturates by the sign of s; from_unix_ms then pulls it back to
// the edge of the year range.
date_time date_time::plus_seconds(std::int64_t s) const {
  std::int64_t ms = 0;
  if (__builtin_mul_overflow(s, std::int64_t{1000}, &ms)) ms = s > 0 ? INT64_MAX : INT64_MIN;
  return plus_ms(ms);
}

date_time::fields date_time::local() const {
  const std::int64_t local_ms = unix_ms_ + std::int64_t{offset_} * 1000;
  const std::int64_t days = floor_div(local_ms, ms_per_day);
  // Never negative, because days was rounded down: -500 ms at offset 0 is day -1 with 86,399,500
  // ms left, which reads 23:59:59.500.
  const std::int64_t in_day = local_ms - days * ms_per_day;
  const ymd date = civil_from_days(days);
  fields f;
  f.year = static_cast<int>(date.y);
  f.month = date.m;
  f.day = date.d;
  f.hour = static_cast<int>(in_day / 3'600'000);
  f.minute = static_cast<int>(in_day / 60'000 % 60);
  f.second = static_cast<int>(in_day / 1000 % 60);
  f.millisecond = static_cast<int>(in_day % 1000);
  return f;
}

date_time date_time::utc() const { return date_time(unix_ms_, 0); }

std::string date_time::to_string() const {
  const fields f = local();
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                        f.minute, f.second);
  if (f.millisecond != 0) n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%03d", f.millisecond);
  // The sign is printed apart from the hours, which would lose it when they are zero: -1800
  // seconds gives -00:30.
  const char sign = offset_ < 0 ? '-' : '+';
  const int a = offset_ < 0 ? -offset_ : offset_;
  n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%c%02d:%02d", sign, a / 3600, a / 60 % 60);
  // Seconds of the offset appear only when they are not zero, and parse() accepts them in the same
  // form.
  if (a % 60 != 0) std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ":%02d", a % 60);
  return buf;
}

std::optional<date_time> date_time::parse(std::string_view text) {
  reader r(text);
  fields f;
  if (!r.digits(4, f.year) || !r.accept('-') || !r.digits(2, f.month) || !r.accept('-') || !r.digits(2, f.day))
    return std::nullopt;
  if (!r.accept('T') && !r.accept(' ')) return std::nullopt;
  if (!r.digits(2, f.hour) || !r.accept(':') || !r.digits(2, f.minute) || !r.accept(':') || !r.digits(2, f.second))
    return std::nullopt;
  // A fraction must have exactly three digits; without one, f.millisecond keeps its default.
  if (r.accept('.') && !r.digits(3, f.millisecond)) return std::nullopt;
  // Text with no zone is taken as local time, so its result depends on the current date clock.
  if (r.done()) return from_local_fields(f);

  int sign = 0;
  if (r.accept('Z')) {
    if (!r.done()) return std::nullopt;
    return from_fields(f, 0);
  }
  if (r.accept('+')) sign = 1;
  else if (r.accept('-')) sign = -1;
  else return std::nullopt;
  int oh = 0;
  int om = 0;
  int os = 0;
  if (!r.digits(2, oh) || !r.accept(':') || !r.digits(2, om)) return std::nullopt;
  if (r.accept(':') && !r.digits(2, os)) return std::nullopt;
  if (!r.done() || om > 59 || os > 59) return std::nullopt;
  const int offset = sign * ((oh * 60 + om) * 60 + os);
  return from_fields(f, offset);  // rejects offsets beyond +-18:00
}

date_time system_date_clock::now() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t ms = std::chrono::floor<std::chrono::milliseconds>(since).count();
  // Rounded down like the ms, so the zone is looked up for the second that contains the instant.
  const std::time_t secs = static_cast<std::time_t>(floor_div(ms, 1000));
  std::tm tm{};
  std::int32_t offset = 0;
  if (localtime_r(&secs, &tm) != nullptr) offset = static_cast<std::int32_t>(tm.tm_gmtoff);
  return date_time::from_unix_ms(ms, offset);
}

// Splits the wall time into calendar fields, has mktime find the instant the system zone gives
// them, then reads the offset in force at that instant.
std::int32_t system_date_clock::offset_for_local(std::int64_t local_seconds) const {
  const std::int64_t days = floor_div(local_seconds, 86'400);
  const std::int64_t in_day = local_seconds - days * 86'400;
  const ymd date = civil_from_days(days);
  std::tm tm{};
  tm.tm_year = static_cast<int>(date.y - 1900);
  tm.tm_mon = date.m - 1;
  tm.tm_mday = date.d;
  tm.tm_hour = static_cast<int>(in_day / 3600);
  tm.tm_min = static_cast<int>(in_day / 60 % 60);
  tm.tm_sec = static_cast<int>(in_day % 60);
  tm.tm_isdst = -1;  // let the zone decide
  const std::time_t t = std::mktime(&tm);
  std::tm out{};
  if (localtime_r(&t, &out) == nullptr) return 0;
  return static_cast<std::int32_t>(out.tm_gmtoff);
}

void set_date_clock(std::shared_ptr<const date_clock> c) {
  // Null stands for the system clock, so the slot never holds null and callers can use
  // current_date_clock() unchecked.
  if (!c) c = std::make_shared<system_date_clock>();
  std::lock_guard lock(date_clock_mutex);
  date_clock_slot() = std::move(c);
}

void reset_date_clock() { set_date_clock(nullptr); }

// Returns a shared reference taken under the lock, so a caller's clock stays alive even if another
// replaces it meanwhile.
std::shared_ptr<const date_clock> current_date_clock() {
  std::lock_guard lock(date_clock_mutex);
  return date_clock_slot();
}

}  // namespace eng
