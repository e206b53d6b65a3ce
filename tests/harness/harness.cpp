/*
 * Sets up a whole headless game in the constructor and takes it apart in the destructor. Much of
 * what it touches is process-wide: the time, the input state, the sequence scheduler, the random
 * generator, the date clock, the shared audio context and the engine context are reset or pointed
 * at this object's members. Two harnesses alive at once would therefore overwrite each other's
 * setup. Tests then drive the loop, whose frames begin by pumping the queue the fake services were
 * built on.
 */
#include "tests/harness/harness.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/context.hpp"
#include "engine/core/random.hpp"
#include "engine/sequence/sequence.hpp"
#include "engine/time/time.hpp"

namespace eng::testing {

namespace {
std::filesystem::path make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-test-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) return made;
  // Never a shared fixed path: another user's or another test's files could be there.
  ADD_FAILURE() << "cannot make a temp folder like " << pattern;
  return {};
}
}  // namespace

harness::harness(harness_options options) : options_(std::move(options)) {
  time::reset();
  input_state::current().reset();
  sequence_scheduler::current().destroy_all();
  random().seed(options_.seed);

  auto start = date_time::parse(options_.start_time);
  date_clock_ = std::make_shared<manual_date_clock>(start.value_or(date_time{}));
  set_date_clock(date_clock_);

  temp_dir_ = make_temp_dir();
  store_path_ = options_.store_path.empty() ? temp_dir_ / "save.db" : options_.store_path;
  store_.open(store_path_);

  ads_.set_mode(options_.ads_mode);
  games_.set_sign_in_result(options_.sign_in_result);

  audio_context::shared().set_backend(&audio_);
  audio_context::shared().set_clock([] { return time::realtime_since_startup(); });

  engine_context& ctx = context();
  // Starts from an empty context so that a pointer not assigned below cannot survive from an
  // earlier test.
  ctx = engine_context{};
  ctx.store = &store_;
  ctx.scenes = &scenes_;
  ctx.loop = &loop_;
  ctx.queue = &queue_;
  ctx.ads = &ads_;
  ctx.games = &games_;
  ctx.share = &share_;
  ctx.services = &services_core_;
  ctx.analytics = &analytics_;
  ctx.dev = &device_;
  ctx.effects = &effects_;

  loop_.add_frame_start_hook([this](const frame_times&) { queue_.pump(static_cast<std::int64_t>(time::frame_count())); });
}

harness::~harness() {
  // The scene goes first, while the store, the context and the audio backend are still installed
  // for whatever its teardown calls.
  scenes_.unload();
  sequence_scheduler::current().destroy_all();
  queue_.clear();
  audio_context::shared().set_backend(nullptr);
  audio_context::shared().set_clock({});
  context() = engine_context{};
  reset_date_clock();
  store_.close();
  input_state::current().reset();
  time::reset();
  std::error_code ec;
  if (!temp_dir_.empty()) std::filesystem::remove_all(temp_dir_, ec);
}

bool harness::load(std::string_view name) { return scenes_.load(name); }

void harness::frames(int n) {
  for (int i = 0; i < n; ++i) loop_.frame(options_.frame_delta);
}

void harness::advance(double seconds) {
  // The small tolerance absorbs rounding: sixty steps of 1/60 may sum to just under 1.0, and
  // advance(1.0) would otherwise run a 61st frame.
  const double end = time::realtime_since_startup() + seconds - 1e-9;
  while (time::realtime_since_startup() < end) loop_.frame(options_.frame_delta);
}

void harness::set_time_scale(float s) { time::set_time_scale(s); }

bool harness::click(std::string_view object_name) {
  const bool clicked = ui_.click_name(object_name);
  frames(1);
  return clicked;
}

void harness::key_press(key k) {
  key_down(k);
  frames(1);
  key_up(k);
  frames(1);
}

scene_object* harness::object(std::string_view name) const {
  return scenes_.current() ? scenes_.current()->find(name) : nullptr;
}

void harness::reopen_store() {
  store_.close();
  store_.open(store_path_);
}

}  // namespace eng::testing
