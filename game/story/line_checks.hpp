// The checks that keep the story's texts honest: every cell written, in its language's script, no English left
// in another set, no placeholder, and every text fitting the box the story's screen shows it in. They read
// text tables (data/texts/story_<N>.tsv, story_prologue.tsv, story_notices.tsv, speaker_names.tsv) and report
// each fault with the table's file and the row's line, the message naming the key and the language code.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/story/story_boxes.hpp"
#include "game/story/story_script.hpp"

namespace qm {
class text_table;
}

namespace qm::story {

using story_boxes::line_box;

// The words a line may consist of and still read the same in a Latin set as in English: the hero's name
// "Kelvo" and the speakers' ENGLISH names (tags removed), longest first.
std::vector<std::string> line_names(const text_table& speakers);

// A dialog table (story_<N>, story_prologue): in every row, an empty cell; a cell not in its column's script
// (cells without letters, such as "......", are not judged by script); a cell of a Latin set that reads as
// the English line, unless the line's words are only names; a placeholder ("EGY", a language code); a row
// that reads the same in all fifteen sets although it holds letters (only dots and outcries may). The names
// are the speakers' of `speakers` (the plates' table); the first form takes the game's own.
void check_dialog_table(std::string_view file, const text_table& table, std::vector<problem>& problems);
void check_dialog_table(std::string_view file, const text_table& table, const text_table& speakers,
                        std::vector<problem>& problems);
// The notice panel's table (story_notices): the dialog checks, and every key a notice's `<name>_title` or
// `<name>_line`.
void check_notice_table(std::string_view file, const text_table& table, const text_table& speakers,
                        std::vector<problem>& problems);
// The plates' table (speaker_names): the dialog checks that make sense for names. A name may read the same
// as the English one in a Latin set; every other set writes it in its own script.
void check_name_table(std::string_view file, const text_table& table, std::vector<problem>& problems);

// Lets the platform's text system follow the language hint: the fit check calls it after setting each
// column's hint, so that the cells are measured in their own language's fonts (pass
// eng::platform::text_system::sync_language). Empty when the measurement reads the hint by itself.
using fonts_follow = std::function<void()>;
// The box a row's text is shown in, by its key; null: the row is not laid out.
using box_for_key = std::function<const line_box*(std::string_view key)>;

// Lays every cell of every row out in the box, in its language's font, at the smallest size the box's best
// fit allows, and reports a text wider or taller than the box (half a unit of slack for the fonts' rounding)
// with its measured size. An empty cell is measured as the English text the game shows there. The texts are
// measured by eng::ui_text::measure, which the platform's text system (eng::platform::text_system) gives the
// real font metrics in the process that runs the check; without them (the headless estimate) it measures
// nothing, reports nothing and returns false. It leaves the language hint as it found it.
bool check_line_fit(std::string_view file, const text_table& table, const line_box& box, std::vector<problem>& problems,
                    const fonts_follow& follow = {});
bool check_line_fit(std::string_view file, const text_table& table, const box_for_key& box,
                    std::vector<problem>& problems, const fonts_follow& follow = {});

// Whether the installed measurement is the real fonts' rather than the headless estimate.
bool real_fonts_measure(const fonts_follow& follow = {});

// The story's tables by name (the file name without ".tsv"): the dialog tables story_<N> and story_prologue,
// the notice panel's story_notices and the plates' speaker_names.
bool is_story_table(std::string_view name);
// The text checks of one of them, those its kind takes (`speakers`: the plates' table, for the names).
void check_story_texts(std::string_view name, std::string_view file, const text_table& table,
                       const text_table& speakers, std::vector<problem>& problems);
// Its fit check, each row in the box that shows it: a dialog line in the bubble's line box (the prologue's
// black-screen texts in that screen's box), a notice's title and line in the panel's title and body boxes, a
// name in the plate. False, as check_line_fit, without real fonts.
bool check_story_fit(std::string_view name, std::string_view file, const text_table& table,
                     std::vector<problem>& problems, const fonts_follow& follow = {});

}  // namespace qm::story
