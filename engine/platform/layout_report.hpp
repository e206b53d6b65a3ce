// What a screenshot's UI pass drew, as plain lines for the tests that check a screen's layout (texts that
// overlap, labels that leave their frames, buttons that stick out of their panels).
//
// One line per drawn UI item, back to front, in output pixels (origin top left, y down):
//
//   canvas <x> <y> <w> <h> <pixels per unit>
//   image <i> <up> <x> <y> <w> <h> <r> <g> <b> <a> <sliced> <button> <clip> <sprite> <path>
//   text <i> <up> <x> <y> <w> <h> <size> <lines> <r> <g> <b> <a> <outlined> <clip> <path>
//   says <i> <the text as drawn>
//   camera <x> <y> <orthographic size> <pixels per world unit>
//   figure <i> <x> <y> <w> <h> <head x> <head y> <head w> <head h> <feet x> <feet y> <facing> <a> <rig> <path>
//
// <i> is the item's place in the draw order; <up> the place of the nearest image on the item's own object
// or above it in the hierarchy (-1: none). An image's box is its drawn area (a picture that keeps its
// aspect drawn smaller); a text's box is where its lines are drawn, from their advance widths and from the
// highest to the lowest reach of their glyphs (accents, descenders), and <size> the em height it is
// drawn at, in canvas units (a text in a scaled list is drawn at its list's scale).
// <clip> is "-" or x,y,w,h: the scroll viewport the item is cut to. <sprite> is "-" for a colour fill. The
// path is the object's names from its root down, joined by "/" (spaces kept), the rest of the line. Images
// are listed whatever their alpha (a clear full-screen layer is a pop-up's click blocker); texts only when
// they show. Each text line is followed by a says line with its text as it is drawn at that moment (a
// typing line so far), rich-text tags left out, line breaks written \n (\r), tabs \t and backslashes doubled.
//
// After the UI, the world camera (its position in world units) and the world's skeleton figures that show,
// back to front (<i> their place in the world's draw order, behind all of the UI): the box of the figure in its
// setup pose without its shadow, and the box of its head, and the point it stands on, in output pixels,
// whatever the figure's animation does to it; <facing> is 1 for a figure that looks right, -1 for one that
// looks left.
#pragma once

#include <filesystem>

namespace eng {
class scene;
class ui_canvas;
class sprite_catalog;
}  // namespace eng

namespace eng::platform {

class text_system;

// Writes the report of `s` as it was just drawn into an output fitted by `view`; false (with a log line)
// when the file cannot be written.
bool write_layout_report(const scene& s, text_system& text, const ui_canvas& view, const sprite_catalog& catalog,
                         const std::filesystem::path& path);

}  // namespace eng::platform
