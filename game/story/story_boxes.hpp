// The text boxes of the story's screen: a bubble's line and its name plate, the notice panel's title and
// body, and the black story screen's text. The screen is built from these sizes (story_layout.cpp) and the
// story's text checks lay every line out in them, so what is checked is what is shown.
// Canvas units of the 1080 x 1920 reference.
#pragma once

namespace qm::story_boxes {

// A text's box: its size, the size it is set at and the smallest its best fit may shrink it to.
struct line_box {
  float width = 0.0f;
  float height = 0.0f;
  int font_size = 0;
  int min_size = 0;
};

// Texts: no smaller than this, and this far inside their frames.
inline constexpr int text_min = 28;
inline constexpr float pad = 16.0f;

// A bubble: the tail takes the first 46 units of its side; the frame and its shadow 5 and 20 more.
inline constexpr float bubble_w = 800.0f;
inline constexpr float bubble_h = 300.0f;
inline constexpr float tail = 46.0f;
inline constexpr float frame = 5.0f;
inline constexpr float frame_bottom = 20.0f;
inline constexpr float content_near = -bubble_w * 0.5f + tail + pad;  // on the tail's side
inline constexpr float content_far = bubble_w * 0.5f - frame - pad;   // on the other side
inline constexpr float content_top = bubble_h * 0.5f - frame - pad;
inline constexpr float content_bottom = -bubble_h * 0.5f + frame_bottom + pad;
// The speaker's face beside the tail, the plate over the line.
inline constexpr float face = 140.0f;
inline constexpr float text_near = content_near + face + pad;
inline constexpr float plate_w = 340.0f;
inline constexpr float plate_h = 70.0f;
inline constexpr int plate_size = 30;
inline constexpr float line_top = content_top - plate_h - 8.0f;
inline constexpr float line_w = content_far - text_near;
inline constexpr float line_h = line_top - content_bottom;
inline constexpr int line_size = 34;

// The notice panel: the icon on the left, the title over the body beside it.
inline constexpr float info_w = 880.0f;
inline constexpr float info_h = 200.0f;
inline constexpr float info_frame = 14.0f;
inline constexpr float icon = 120.0f;
inline constexpr float icon_x = -info_w * 0.5f + info_frame + pad + icon * 0.5f;
inline constexpr float info_text_x0 = icon_x + icon * 0.5f + pad;
inline constexpr float info_text_x1 = info_w * 0.5f - info_frame - pad;
inline constexpr float info_text_w = info_text_x1 - info_text_x0;
inline constexpr float title_h = 60.0f;
inline constexpr int title_size = 40;
inline constexpr float body_h = 76.0f;
inline constexpr int body_size = 32;

// The black story screen's text, in the middle of the screen.
inline constexpr float black_text_w = 920.0f;
inline constexpr float black_text_h = 1100.0f;
inline constexpr int black_text_size = 46;

// The boxes themselves.
inline constexpr line_box bubble_line{line_w, line_h, line_size, text_min};
inline constexpr line_box plate{plate_w - 2.0f * pad, plate_h - 2.0f * pad, plate_size, text_min};
inline constexpr line_box notice_title{info_text_w, title_h, title_size, text_min};
inline constexpr line_box notice_body{info_text_w, body_h, body_size, text_min};
inline constexpr line_box black_screen{black_text_w, black_text_h, black_text_size, text_min};

}  // namespace qm::story_boxes
