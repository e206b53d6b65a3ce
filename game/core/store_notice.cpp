#include "game/core/store_notice.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/text.hpp"
#include "game/core/cloud_save.hpp"
#include "game/texts/text_table.hpp"

namespace qm {

namespace {

// The store's words for a full disk, which the notice says in the player's language.
constexpr std::string_view disk_full = "the disk is full";

std::string text_in(std::string_view key, const std::string& language) {
  int column = text_column(language);
  if (column < 0) column = kEnglishColumn;
  const std::string* t = game_text_table("store_notices").find(key, column);
  return t != nullptr ? *t : std::string();
}

// A text with the store's reason where it says {why}.
std::string with_why(std::string text, const std::string& why) {
  const auto at = text.find("{why}");
  if (at != std::string::npos) text.replace(at, 5, why);
  return text;
}

// A path broken into lines after its slashes, none longer than a line of the pop-up holds: a path has
// no spaces to break at, and a long one would run out of its frame.
std::string wrapped_path(const std::string& path) {
  constexpr std::size_t line_chars = 44;
  std::string out;
  std::size_t line = 0;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t end = path.find('/', at);
    end = end == std::string::npos ? path.size() : end + 1;
    std::string_view part(path.data() + at, end - at);
    at = end;
    while (!part.empty()) {
      if (line > 0 && line + part.size() > line_chars) {
        out += '\n';
        line = 0;
      }
      const std::size_t take = std::min(part.size(), line_chars - line);
      out.append(part.substr(0, take));
      line += take;
      part.remove_prefix(take);
    }
  }
  return out;
}

void set_text(eng::ui_text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

}  // namespace

std::string store_notice_script::shown_language(const game_state& gs) {
  return gs.text.language_string.empty() ? std::string("ENGLISH") : gs.text.language_string;
}

std::string store_notice_script::notice_for(const std::string& problem, const std::string& write_problem,
                                            const std::string& language) {
  const std::string& why = !problem.empty() ? problem : write_problem;
  if (why.empty()) return {};
  if (why == disk_full) return text_in("disk_full", language);
  return with_why(text_in(!problem.empty() ? "not_saved" : "not_being_saved", language), why);
}

void store_notice_script::start() {
  eng::kv_store* store = eng::context().store;
  if (store != nullptr && !store->moved_aside().empty()) {
    // Said once: the game scene that starts again later (a loaded backup, an erase) has nothing to add.
    const std::string moved_to = store->moved_aside().string();
    store->forget_moved_aside();
    show_damaged(moved_to);
  }
  refresh_notice();
}

void store_notice_script::update() {
  refresh_notice();
  if (damaged_shown() && language_ != shown_language(gs)) write_damaged_texts();
}

void store_notice_script::refresh_notice() {
  // The store has already said so in the log, once, when it opened or its writes began to fail.
  const eng::kv_store* store = eng::context().store;
  std::string problem;
  std::string write_problem;
  if (store != nullptr && store->persistent()) {
    write_problem = store->write_problem();
  } else if (store != nullptr) {
    problem = store->problem();
  }
  shown_why_ = !problem.empty() ? problem : write_problem;
  std::string text = shown_why_ == gs.store_notice.dismissed ? std::string() : notice_for(problem, write_problem, shown_language(gs));
  if (text == shown_text_) return;
  shown_text_ = text;
  if (notice_text != nullptr) notice_text->set_text(text);
  if (notice_obj != nullptr) notice_obj->set_active(!text.empty());
}

void store_notice_script::dismiss() {
  gs.store_notice.dismissed = shown_why_;
  refresh_notice();
}

// ------------------------------------------------------------------ the damaged save

void store_notice_script::show_damaged(const std::string& moved_to) {
  moved_to_ = moved_to;
  std::string why;
  backup_ok_ = cloud != nullptr && cloud->read_backup(why).has_value();
  eng::log::warn("store: the damaged save was moved to " + moved_to + "; a new game starts" +
                 (backup_ok_ ? ", and the backup beside it is offered" : ", with no backup to load (" + why + ")"));
  write_damaged_texts();
  show_answers();
  if (damaged_pop != nullptr) damaged_pop->set_active(true);
}

void store_notice_script::show_answers() {
  // Without a backup the new game is the only answer, in the middle.
  if (damaged_load_btn != nullptr) damaged_load_btn->set_active(backup_ok_);
  if (damaged_close_btn != nullptr && damaged_load_btn != nullptr) {
    eng::vec3 p = damaged_close_btn->local_position();
    p.x = backup_ok_ ? -damaged_load_btn->local_position().x : 0.0f;
    damaged_close_btn->set_local_position(p);
  }
}

void store_notice_script::write_damaged_texts() {
  language_ = shown_language(gs);
  set_text(damaged_title, text_in("damaged_title", language_));
  set_text(damaged_line, text_in("damaged_line", language_));
  set_text(damaged_file, wrapped_path(moved_to_));
  set_text(damaged_offer, text_in(backup_ok_ ? "backup_offer" : "no_backup", language_));
  set_text(damaged_load_text, text_in("load_backup", language_));
  set_text(damaged_close_text, text_in("new_game", language_));
}

bool store_notice_script::damaged_shown() const { return damaged_pop != nullptr && damaged_pop->active_self(); }

void store_notice_script::damaged_load_click() {
  if (cloud == nullptr) return;
  const cloud_result r = cloud->cloud_load();
  if (r.ok) {
    eng::log::debug("store: the backup replaces the damaged save");
    if (damaged_pop != nullptr) damaged_pop->set_active(false);
    return;
  }
  // The backup was read a moment ago; should it fail now, the new game it is.
  backup_ok_ = false;
  write_damaged_texts();
  set_text(damaged_offer, r.message);
  show_answers();
}

void store_notice_script::damaged_close_click() {
  eng::log::debug("store: a new game in place of the damaged save");
  if (damaged_pop != nullptr) damaged_pop->set_active(false);
}

}  // namespace qm
