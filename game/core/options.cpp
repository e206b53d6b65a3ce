/*
 * Runs the options panel: music and sound switches, sign-in to the games service, sharing the
 * store page, and saving, loading and previewing the cloud backup. Each switch click changes the
 * live object, the member flag, the stored setting and the two button looks together, and start()
 * rebuilds the same state from the store. The cloud buttons go through cloudsave_cloudsave_script
 * and show what it reports in pop-ups. Sign-in answers through a callback, so the component keeps
 * a shared alive flag for it.
 */
#include "game/core/options.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/audio/audio_source.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/numeric/decimal.hpp"
#include "engine/services/games_service.hpp"
#include "engine/services/share_service.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/content/content.hpp"
#include "game/content/game_settings.hpp"
#include "game/content/small_components.hpp"
#include "game/core/cloud_save.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/home_ui_detail.hpp"
#include "game/state/number_display.hpp"


namespace qm {

using namespace home_detail;
using ui_ops::set_text;

namespace {
// The three stored flags are inverted: 0 means on (or sign-in wanted), 1 means off. A missing key
// reads as 0, so a fresh install starts with music, sound and a sign-in attempt.
constexpr const char* music_key = "MUSIC_ON_OFF_CHK";
constexpr const char* sound_key = "SOUND_ON_OFF_CHK";
constexpr const char* google_key = "GOOGLE_LOGIN_CHK";

// Both services are fetched from the context at each use and may be null, so callers test them
// first.
eng::kv_store* store() { return eng::context().store; }
eng::games_service* games() { return eng::context().games; }

// An amount of the backup in the game's short form ("12.3K"); a value that is no number shows "0".
std::string short_amount(const std::string& value) {
  char buf[kNumberDisplayMax];
  const auto d = eng::decimal::parse(value);
  const std::size_t n = format_number(d ? *d : eng::decimal(0), buf);
  return std::string(buf, n);
}

// When the backup file was written, local time, in the same digits in every language.
std::string written_at(const std::filesystem::path& path) {
  // With the error code overload a missing or unreadable file gives an empty text instead of an
  // exception.
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  // The file clock may count from another epoch and in finer ticks than the system clock, so the
  // time is converted first and then cast to the duration to_time_t accepts.
  const std::time_t secs = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(t)));
  std::tm local{};
  if (localtime_r(&secs, &local) == nullptr) return {};
  char buf[32];
  // A four-digit year gives 16 characters, as in "2024-01-05 09:07", well within the buffer;
  // strftime returns that length without the terminator.
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &local);
  return std::string(buf, n);
}

void look(eng::ui_image* img, sprite_script* looks, int i) {
  if (img != nullptr && looks != nullptr) img->set_sprite(looks->at(static_cast<std::size_t>(i)));
}
}  // namespace

// alive_ is shared so that a pending sign-in callback can hold a weak reference to it and find out
// whether this component still exists.
option_script::option_script(game_state& state) : game_component(state), alive_(std::make_shared<bool>(true)) {}
option_script::~option_script() { *alive_ = false; }

void option_script::start() {
  if (eng::kv_store* st = store()) {
    // Any stored value other than 1 counts as on, so the flag is 0 or 1 whatever the store holds.
    music_on_off_chk = st->get_int(music_key, 0) == 1 ? 1 : 0;
    sound_on_off_chk = st->get_int(sound_key, 0) == 1 ? 1 : 0;
  }
  show(music_obj, music_on_off_chk == 0);
  music_looks(music_on_off_chk == 0);
  if (sound_manager_source != nullptr) sound_manager_source->set_enabled(sound_on_off_chk == 0);
  sound_looks(sound_on_off_chk == 0);

  // The conditional takes the whole && expression as its test: without a store the result is 0,
  // the same as for a missing key.
  gs.option.google_login_chk = store() != nullptr && store()->get_int(google_key, 0) == 1 ? 1 : 0;
  // The click handlers do the work here too, so starting up writes the same choice back and, when
  // it is 0, may begin a sign-in at once.
  if (gs.option.google_login_chk == 1) {
    google_log_out_click();
  } else {
    google_log_in_click();
  }
}

// The two buttons always get opposite looks: with music on, the on button takes look 1 and the off
// button look 0.
void option_script::music_looks(bool on) {
  look(option_btn_music_on_Image, option_btn_music_sound_sprite_script, on ? 1 : 0);
  look(option_btn_music_off_Image, option_btn_music_sound_sprite_script, on ? 0 : 1);
}

void option_script::sound_looks(bool on) {
  look(option_btn_sound_on_Image, option_btn_music_sound_sprite_script, on ? 1 : 0);
  look(option_btn_sound_off_Image, option_btn_music_sound_sprite_script, on ? 0 : 1);
}

void option_script::google_looks(bool signed_in) {
  look(option_btn_google_on_Image, option_btn_google_cloud_sprite_script, signed_in ? 1 : 0);
  look(option_btn_google_off_Image, option_btn_google_cloud_sprite_script, signed_in ? 0 : 1);
}

// ------------------------------------------------------------------------------------------ switches

void option_script::music_on_click() {
  show(music_obj, true);
  music_on_off_chk = 0;
  if (store() != nullptr) store()->set_int(music_key, 0);
  click_sound(gs);
  music_looks(true);
}

void option_script::music_off_click() {
  show(music_obj, false);
  music_on_off_chk = 1;
  if (store() != nullptr) store()->set_int(music_key, 1);
  click_sound(gs);
  music_looks(false);
}

void option_script::sound_on_click() {
  // The source is enabled before click_sound is called, so this click is not requested while the
  // source is still off.
  if (sound_manager_source != nullptr) sound_manager_source->set_enabled(true);
  sound_on_off_chk = 0;
  if (store() != nullptr) store()->set_int(sound_key, 0);
  click_sound(gs);
  sound_looks(true);
}

// Unlike the other three audio switches, this one asks for no click sound.
void option_script::sound_off_click() {
  if (sound_manager_source != nullptr) sound_manager_source->set_enabled(false);
  sound_on_off_chk = 1;
  if (store() != nullptr) store()->set_int(sound_key, 1);
  sound_looks(false);
}

// ------------------------------------------------------------------------------------------ sign-in

void option_script::google_log_in_click() {
  // The wish to be signed in is stored before the attempt and stays 0 if that fails, so the next
  // start tries again.
  gs.option.google_login_chk = 0;
  if (store() != nullptr) store()->set_int(google_key, 0);
  eng::games_service* g = games();
  if (g == nullptr) {
    google_looks(false);
    eng::log::debug("google_log_in: no games service");
    return;
  }
  // The switch shows what is true now and follows the attempt's result.
  google_looks(g->is_signed_in());
  if (g->is_signed_in()) return;
  // The answer may arrive after this component is gone. The callback therefore checks the flag
  // before it touches any member; capturing a shared pointer instead would keep the flag itself
  // alive for no use.
  std::weak_ptr<bool> alive = alive_;
  g->sign_in([this, alive](bool ok) {
    auto a = alive.lock();
    if (!a || !*a) return;
    eng::log::debug(ok ? "google_log_in: signed in" : "google_log_in: sign-in failed");
    google_looks(ok);
  });
}

void option_script::google_log_out_click() {
  google_looks(false);
  gs.option.google_login_chk = 1;
  if (store() != nullptr) store()->set_int(google_key, 1);
  // Signed out now, so the switch never shows a state that is not true.
  if (eng::games_service* g = games(); g != nullptr && g->is_signed_in()) g->sign_out();
}

void option_script::google_api_ranking_show() {
  if (games() != nullptr) games()->show_leaderboard();
}

void option_script::google_api_archive_show() {
  if (games() != nullptr) games()->show_achievements();
}

// ------------------------------------------------------------------------------------------ share

std::string_view option_script::share_subject_for(std::string_view language) {
  return language == "KOREA" ? share_subject_korean : share_subject;
}

void option_script::share_btn_click() { start_coroutine(share_corou()); }

eng::sequence option_script::share_corou() {
  co_await eng::end_of_frame();
  const std::string_view subject = share_subject_for(gs.text.language_string);
  eng::share_service* share = eng::context().share;
  if (share == nullptr) {
    eng::log::debug("share: no share service");
    show_notice("Sharing is not available");
    co_return;
  }
  // The share service tells the player what became of it (the desktop's says it copied the text).
  // The store page is a setting (game_settings), not part of the code.
  const bool ok = share->share(subject, game_settings::current().share_link, share_chooser_title);
  eng::log::debug(std::string("share: ") + std::string(subject) + (ok ? " (handed on)" : " (failed)"));
}

void option_script::show_notice(std::string_view text) {
  if (option_notice_text != nullptr) option_notice_text->set_text(text);
  show(option_notice_obj, true);
  start_coroutine(notice_corou(), &notice_token_);
}

eng::sequence option_script::notice_corou() {
  // Real time: the options may be open over a paused battle.
  co_await eng::wait_realtime(notice_seconds);
  show(option_notice_obj, false);
}

// ------------------------------------------------------------------------------------------ cloud save

void option_script::cloud_save_pop_click() {
  eng::games_service* g = games();
  // Both the player's choice and the service's real state must say signed in. Otherwise the click
  // becomes a sign-in attempt and the save pop-up stays closed, so the player has to press again
  // afterwards.
  if (gs.option.google_login_chk != 0 || g == nullptr || !g->is_signed_in()) {
    google_log_in_click();
    return;
  }
  click_sound(gs);
  show(cloud_save_pop_obj, true);
  if (cloudsave_cloudsave_script != nullptr) cloudsave_cloudsave_script->SaveGame();
}

void option_script::cloud_save_click() {
  cloud_pop_close();
  eng::time::set_time_scale(1.0f);
  std::string message = "Cloud save is not available";
  // The result's message replaces the default whether the save worked or failed, so the final
  // pop-up opens in every case.
  if (cloudsave_cloudsave_script != nullptr) message = cloudsave_cloudsave_script->cloud_save().message;
  if (cloud_save_final_btn_text != nullptr && option_btn_text != nullptr) {
    cloud_save_final_btn_text->set_text(option_btn_text->text());
  }
  show_cloud_result(message);
  eng::log::debug("cloud_save!!!");
}

void option_script::show_cloud_result(std::string_view text) {
  if (cloud_save_final_text != nullptr) cloud_save_final_text->set_text(text);
  show(cloud_save_final_pop_obj, true);
}

void option_script::cloud_save_chk_click() { start_coroutine(cloud_save_chk_corou()); }

// Confirming the result first hides its pop-up, then opens the save screen 0.2 s later.
eng::sequence option_script::cloud_save_chk_corou() {
  show(cloud_save_final_pop_obj, false);
  co_await eng::wait(0.2f);
  if (cloudsave_cloudsave_script != nullptr) cloudsave_cloudsave_script->show_save_ui();
}

void option_script::cloud_load_pop_click() {
  click_sound(gs);
  show(cloud_load_pop_obj, true);
}

void option_script::cloud_load_click() {
  eng::time::set_time_scale(1.0f);
  eng::log::debug("cloud_load!!!");
  // The pop-ups are closed before the load, because a successful one replaces the scene. For the
  // same reason nothing of this component is used after it succeeds.
  cloud_pop_close();
  if (cloudsave_cloudsave_script == nullptr) {
    show_cloud_result("Cloud load is not available");
    return;
  }
  const cloud_result r = cloudsave_cloudsave_script->cloud_load();
  // A successful load replaces the scene; a failed one says why.
  if (!r.ok) show_cloud_result(r.message);
}

void option_script::cloud_show_click() {
  click_sound(gs);
  backup_view& v = cloud_show;
  std::string why = "the backup is not available.";
  std::optional<SaveData> d;
  // read_backup returns no value when there is nothing to show and puts the reason in why, which
  // goes to the log. The data panel and the chk panel are then shown as opposites, one of them
  // each time.
  if (cloudsave_cloudsave_script != nullptr) d = cloudsave_cloudsave_script->read_backup(why);
  show(v.data_obj, d.has_value());
  show(v.chk_obj, !d.has_value());
  if (d) {
    set_text(v.stage, "STAGE " + d->value("stage_num") + " - " + d->value("stage_sub_num"));
    set_text(v.level, "Lv." + d->value("player_level"));
    set_text(v.gold, short_amount(d->value("gold_total")));
    set_text(v.iron, short_amount(d->value("iron_total")));
    set_text(v.gem, short_amount(d->value("gem_total")));
    set_text(v.key, short_amount(d->value("key_total")));
    set_text(v.revival, d->value("revival_count"));
    // The equipped weapon: its picture and its level (a checked backup holds a weapon of the table).
    const std::string& weapon = d->value("sword_now_num");
    // from_chars leaves n at 0 when the text is no number or does not fit an int, and the clamp
    // keeps the index inside the weapon table.
    int n = 0;
    std::from_chars(weapon.data(), weapon.data() + weapon.size(), n);
    if (v.weapon_icon != nullptr) v.weapon_icon->set_sprite(content::weapon_sprite(std::clamp(n, 0, kSwordCount - 1)));
    // The key is built from the saved text itself: a weapon "7" reads "sword_7_level".
    set_text(v.weapon_level, "Lv." + d->value("sword_" + weapon + "_level"));
    // d can hold a value only if the script was there to read it, so the pointer needs no second
    // test.
    set_text(v.time, written_at(cloudsave_cloudsave_script->backup_path()));
  } else {
    eng::log::debug("cloud_show: " + why);
  }
  show(v.pop, true);
}

void option_script::cloud_show_close() {
  click_sound(gs);
  show(cloud_show.pop, false);
}

// Shared by the save and load paths, so it hides both pop-ups whichever was open. It also plays
// the click sound, which is why cloud_save_click and cloud_load_click do not.
void option_script::cloud_pop_close() {
  click_sound(gs);
  show(cloud_save_pop_obj, false);
  show(cloud_load_pop_obj, false);
}

}  // namespace qm
