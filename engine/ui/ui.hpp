// The UI module in one include.
#pragma once
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/scroll_area.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/typewriter.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/utf8.hpp"
