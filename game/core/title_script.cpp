#include "game/core/title_script.hpp"

#include "engine/core/app_options.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/device.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"
#include "game/state/scene_names.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/text_fonts.hpp"

namespace qm {

namespace {
struct notice_row {
  std::string_view code;
  std::string_view notice;
};

constexpr notice_row kNotices[] = {
    {"KOREA", "로딩 중입니다. 잠시만 기다려주세요! "},
    {"ENGLISH", "I'm sorry! Translation is not perfect.\nI will do my best for a good translation."},
    {"JAPAN", "申し訳ありません！翻訳が完璧ではない。\n[Option]で言語を変更することが可能です。"},
    {"CHINA", "对不起！ 翻译不完美。\n您可以在[选项]中更改语言。"},
    {"TAIWAN", "對不起！ 翻譯不完美。\n您可以在[選項]中更改語言。"},
    {"RUSIA", "Спасибо нашему переводчику за этот перевод!"},
    {"GERMANY", "Entschuldigung !! Übersetzung ist nicht perfekt.\nSie können die Sprache in [Option] ändern."},
    {"ITALY", "Mi dispiace! La traduzione non è perfetta\nÈ possibile modificare la lingua in [Opzione]."},
    {"FRANCE", "Désolé! La traduction n'est pas parfaite.\nVous pouvez changer la langue dans [Option]."},
    {"POLAND", "Przepraszam! Tłumaczenie nie jest doskonałe.\nMożesz zmienić język w [Opcja]."},
    {"TURKEY", "Üzgünüm ! Çeviri mükemmel değildir.\nDili [Seçenek] 'de değiştirebilirsiniz."},
    {"PORTUGAL", "Desculpe ! A tradução não é perfeita.\nVocê pode alterar o idioma em [Option]."},
    {"EGYPT", "آسف !! الترجمة ليست مثالية.\nسأحاول جاهدا للحصول على ترجمة جيدة."},
    {"SPAIN", "Lo siento! La traducción no es perfecta\nPuede cambiar el idioma en [Opción]."},
    {"INDONESIA", "Maaf ! Terjemahannya tidak sempurna.\nAnda dapat mengubah bahasa dalam [Pilihan]."},
};
}  // namespace

std::string_view title_script::notice_for(std::string_view code) {
  for (const notice_row& r : kNotices) {
    if (r.code == code) return r.notice;
  }
  return {};
}

bool title_script::text_set(std::string_view code) {
  const std::string_view notice = notice_for(code);
  if (notice.empty()) return false;
  if (title_text) title_text->set_text("QUILLMOOR");
  if (trans_text) trans_text->set_text(notice);
  shown_language_.assign(code);
  set_text_language(code);
  return true;
}

void title_script::start() {
  eng::engine_context& ctx = eng::context();
  if (ctx.dev) ctx.dev->set_screen_sleep_timeout(eng::device::never_sleep);

  language_string = ctx.store ? ctx.store->get_string("LANGUAGE_STRING") : std::string();
  const std::string iso = ctx.dev ? ctx.dev->system_language() : std::string();
  eng::log::debug("systemLanguage = " + std::string(eng::language_name(iso)));
  // A stored text that is none of the codes may be any bytes of any length: the log gets its start.
  const bool a_code = language_string.empty() || is_language_code(language_string);
  eng::log::debug("language_string = " + (a_code ? language_string : language_string.substr(0, 40) + "..."));

  // The title speaks the player's language: a language forced on the command line, else the stored
  // code when it has a set, else the device's language as the game scene will choose it.
  const std::string& forced = eng::app_options::current().language_override;
  if (!(is_language_code(forced) && text_set(forced)) &&
      !(is_selectable_language(language_string) && text_set(language_string))) {
    text_set(language_code_for_device(iso));
  }

  start_coroutine(start_corou());
  start_coroutine(title_animation_corou());
}

eng::sequence title_script::start_corou() { co_await eng::wait(0.01f); }

eng::sequence title_script::title_animation_corou() {
  // The title fades in over a second of real time, holds, and then hands over to the game.
  const double begin = eng::time::realtime_since_startup();
  for (;;) {
    const double t = eng::time::realtime_since_startup() - begin;
    const float a = t >= 1.0 ? 1.0f : float(t);
    if (title_text) title_text->set_alpha(a);
    if (trans_text) trans_text->set_alpha(a);
    if (t >= auto_load_seconds) break;
    co_await eng::next_frame();
  }
  loadgame();
}

void title_script::loadgame() {
  if (loading_) return;  // a tap during the automatic hand-over must not load twice
  loading_ = true;
  if (auto* scenes = eng::context().scenes) scenes->load(kPlayScene);
}

}  // namespace qm
