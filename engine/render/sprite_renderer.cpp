/*
 * Keeps the looked-up catalogue entry as a bare pointer, trusted while the catalogue's address and
 * generation match those stored with it.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/sprite_catalog.hpp"

namespace eng {

const sprite_def& sprite_renderer::resolved(const sprite_catalog& catalog) const {
  if (found_ == nullptr || found_in_ != &catalog || found_at_ != catalog.generation()) {
    found_ = &catalog.get(sprite_);
    found_in_ = &catalog;
    found_at_ = catalog.generation();
  }
  return *found_;
}

}  // namespace eng
