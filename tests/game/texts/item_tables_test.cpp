// The item, speaker and merchant tables as data: their markup, the values inside the colour runs, no two
// rows of a table sharing a text in one language, every cell filled, and every speaker the story and the
// status screen name.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/embedded_data.hpp"
#include "game/state/language_codes.hpp"
#include "game/texts/speaker_names.hpp"
#include "game/texts/text_table.hpp"

namespace {

using qm::text_table;

const text_table& table(std::string_view name) {
  qm::load_text_tables();
  const text_table& t = qm::game_text_table(name);
  EXPECT_FALSE(t.empty()) << name;
  return t;
}

// The text outside every colour run, with the runs cut out.
std::string outside_colour(const std::string& s) {
  static const std::regex run("<color=#[0-9A-Fa-f]{6}>.*?</color>");
  return std::regex_replace(s, run, "");
}

// The numbers in a text, in order (its tags' colours aside).
std::vector<std::string> numbers(const std::string& text) {
  static const std::regex tag("</?color(=#[0-9A-Fa-f]{6})?>");
  static const std::regex number("[0-9]+(\\.[0-9]+)?");
  const std::string s = std::regex_replace(text, tag, " ");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

TEST(item_markup, FaultsInTheMarkupAreFound) {
  const struct {
    const char* text;
    bool fault;
  } cases[] = {
      {"ATK <color=#5CCC30>+70%</color>", false},
      {"<color=#5CCC30>Combo + 1%</color> ATK", false},
      {"No ability", false},
      {"<size=30>a <color=#5CCC30>b</color></size>", false},
      // A run left open, a closer without its opener, a closer after the value, a closer of another kind.
      {"Tiempo de fiebre <color=#5CCC30>+0.6sec", true},
      {"攻击力 +150%</color>", true},
      {"مكافأة الذهب <color=#5CCC30>+%</color>100\\nمكافأة الحديد <color=#5CCC30>+%</color>50%</color>", true},
      {"ATK <color=#5CCC30>+70%\\nKritik Şans <color=#5CCC30>+20%</color>", true},
      {"<size=30>a</color>", true},
  };
  for (const auto& c : cases) EXPECT_EQ(qm::markup_problem(c.text).empty(), !c.fault) << c.text;
}

// Every value of an effect line, and every sign and unit with it, stands in a colour run.
TEST(item_markup, TheEffectValuesStandInsideTheirColourRuns) {
  for (const text_table::row& r : table("armor_texts").rows()) {
    if (r.key.rfind("skill_", 0) != 0) continue;
    for (int c = 0; c < qm::kTextColumns; ++c) {
      const std::string& cell = r.cells[std::size_t(c)];
      const std::string out = outside_colour(cell);
      EXPECT_TRUE(numbers(out).empty()) << r.key << " " << qm::kLanguageCodes[std::size_t(c)] << ": " << cell;
      EXPECT_EQ(out.find('%'), std::string::npos) << r.key << " " << qm::kLanguageCodes[std::size_t(c)];
    }
  }
  for (const text_table::row& r : table("artifact_lines").rows()) {
    if (r.key == "0_1") continue;  // a line without a value
    for (int c = 0; c < qm::kTextColumns; ++c) {
      const std::string& cell = r.cells[std::size_t(c)];
      EXPECT_EQ(outside_colour(cell).find("{value}"), std::string::npos)
          << r.key << " " << qm::kLanguageCodes[std::size_t(c)] << ": " << cell;
      EXPECT_NE(cell.find("{value}"), std::string::npos) << r.key << " " << qm::kLanguageCodes[std::size_t(c)];
    }
  }
}

// Each armor line gives, in every language, the English line's numbers; a relic's description its own
// (relic 10's "2" is a word in most languages).
TEST(item_markup, EveryLanguageStatesTheEnglishNumbers) {
  for (const char* name : {"armor_texts", "relic_texts"}) {
    for (const text_table::row& r : table(name).rows()) {
      if (r.key.rfind("name_", 0) == 0 || r.key == "info_10") continue;
      std::vector<std::string> english = numbers(r.cells[qm::kEnglishColumn]);
      std::sort(english.begin(), english.end());
      for (int c = 0; c < qm::kTextColumns; ++c) {
        if (r.cells[std::size_t(c)].empty()) continue;
        std::vector<std::string> here = numbers(r.cells[std::size_t(c)]);
        std::sort(here.begin(), here.end());
        EXPECT_EQ(here, english) << name << " " << r.key << " " << qm::kLanguageCodes[std::size_t(c)];
      }
    }
  }
}

// Two items of one table never go by the same name in one language (each its own text, not another's).
TEST(item_tables, NoTwoItemsShareANameInALanguage) {
  const struct {
    const char* table;
    const char* prefix;
  } names[] = {{"artifact_names", ""}, {"armor_texts", "name_"}, {"summon_texts", "name_"},
               {"relic_texts", "name_"}, {"speaker_names", ""}};
  for (const auto& n : names) {
    for (int c = 0; c < qm::kTextColumns; ++c) {
      std::map<std::string, std::string> seen;
      for (const text_table::row& r : table(n.table).rows()) {
        if (r.key.rfind(n.prefix, 0) != 0 || r.key == "ares_people") continue;  // the young Ares is Ares
        const std::string& cell = r.cells[std::size_t(c)];
        if (cell.empty()) continue;
        const auto [it, fresh] = seen.emplace(cell, r.key);
        EXPECT_TRUE(fresh) << n.table << " " << qm::kLanguageCodes[std::size_t(c)] << ": " << r.key << " and "
                           << it->second << " are both \"" << cell << "\"";
      }
    }
  }
}

// The item tables have a text in every language they show; the relics have none in Arabic, which their
// panel never shows.
TEST(item_tables, EveryCellIsWritten) {
  for (const char* name : {"artifact_names", "artifact_lines", "artifact_notices", "armor_texts", "summon_texts",
                           "speaker_names", "relic_texts", "forge_notices"}) {
    for (const text_table::row& r : table(name).rows()) {
      for (int c : text_table::empty_columns(r)) {
        if (std::string_view(name) == "relic_texts" && qm::kLanguageCodes[std::size_t(c)] == "EGYPT") continue;
        ADD_FAILURE() << name << " " << r.key << " " << qm::kLanguageCodes[std::size_t(c)];
      }
    }
  }
}

TEST(item_tables, TheSpeakersInTheirOrderWithTheirBubbles) {
  const char* const keys[] = {"player", "king_boss", "aron",  "duncan", "people", "elisha",      "robin", "soldier",
                              "blacksmith", "pudy", "nero", "pet_3", "dark", "kundu", "orc", "lilith", "mammon",
                              "ares", "ares_people", "rion", "wolf", "ent", "?", "demon"};
  const auto rows = qm::speaker_rows();
  ASSERT_EQ(rows.size(), std::size(keys));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].key, keys[i]);
    const bool raised = rows[i].key == "king_boss" || rows[i].key == "lilith" || rows[i].key == "mammon" ||
                        rows[i].key == "ares";
    EXPECT_EQ(rows[i].bubble, raised ? 320 : 250) << rows[i].key;
  }
  // A few rows in every column.
  const std::array<std::string_view, 15> king = {
      "마왕 카오스", "Chaos", "魔王カオス", "Владыка хаоса", "惡魔王 混沌", "恶魔王 混沌", "Chaos", "Il diavolo Chaos",
      "Le diable Chaos", "Der Teufel Chaos", "O diabo Caos", "Iblis Kekacauan", "El diablo Caos", "Şeytan Kaos",
      "الشيطان الفوضى"};
  EXPECT_EQ(qm::find_speaker("king_boss")->names, king);
  // Indonesian, Turkish and Arabic name the wolf after Aron as those sets name him (Harun, Aron'un, هارون);
  // the table as first given had English, a broken genitive and a transliteration there.
  const std::array<std::string_view, 15> wolf = {
      "아론의 늑대", "Aron's wolf", "アーロンのオオカミ", "Волк Аарона", "白狼的狼", "白狼的狼", "Wilk Arona",
      "Lupo di Aron", "Le loup d'Aron", "Arons Wolf", "Lobo de Aron", "Serigala Harun", "El lobo de Aron",
      "Aron'un Kurdu", "ذئب هارون"};
  EXPECT_EQ(qm::find_speaker("wolf")->names, wolf);
  for (std::string_view n : qm::find_speaker("?")->names) EXPECT_EQ(n, "???");
  // The dark merchant's Arabic plate names him, not a stage.
  EXPECT_NE(qm::find_speaker("dark")->names[14], "مبارزة! ليليث!");
}

// Every speaker a story scene's plate names, and those of the status screen, has a row.
TEST(item_tables, EverySpeakerTheGameNamesHasARow) {
  for (const char* key : {"player", "robin", "elisha", "duncan", "aron", "kundu", "pudy", "nero", "pet_3"}) {
    EXPECT_NE(qm::find_speaker(key), nullptr) << key;
  }
  std::size_t plates = 0;
  for (const qm::embedded_file& f : qm::game_data().files) {
    if (f.path.substr(0, 11) != "data/story/" || !f.path.ends_with(".story")) continue;
    std::string_view rest = f.bytes;
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(std::min(end + 1, rest.size()));
      const std::size_t start = line.find_first_not_of(" \t");
      if (start == std::string_view::npos) continue;
      line.remove_prefix(start);
      if (!line.starts_with("plate")) continue;
      std::vector<std::string> words;
      std::size_t at = 0;
      while (at < line.size()) {
        const std::size_t w = line.find_first_not_of(" \t", at);
        if (w == std::string_view::npos) break;
        const std::size_t e = std::min(line.find_first_of(" \t\r", w), line.size());
        words.emplace_back(line.substr(w, e - w));
        at = e;
      }
      if (words.size() != 3 || words[0] != "plate") continue;
      ++plates;
      EXPECT_NE(qm::find_speaker(words[2]), nullptr) << f.path << ": " << words[2];
    }
  }
  EXPECT_GT(plates, 0u);
}

}  // namespace
