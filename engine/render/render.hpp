// The render model in one include: sprites, frame animations, the camera, particles, skeleton
// figures and the draw list the platform paints from.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/frame_animation.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skeleton_animation.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
