#include "game/core/store_notice.hpp"

#include "engine/core/context.hpp"
#include "engine/store/kv_store.hpp"
#include "engine/ui/text.hpp"

namespace qm {

std::string store_notice_script::notice_for(const std::string& problem) {
  if (problem.empty()) return {};
  return "Progress will not be saved: " + problem + ".";
}

void store_notice_script::start() {
  // The store has already said so in the log, once, when it opened.
  const eng::kv_store* store = eng::context().store;
  const std::string text =
      store != nullptr && !store->persistent() && !dismissed ? notice_for(store->problem()) : std::string();
  if (notice_text != nullptr) notice_text->set_text(text);
  if (notice_obj != nullptr) notice_obj->set_active(!text.empty());
}

void store_notice_script::dismiss() {
  dismissed = true;
  if (notice_obj != nullptr) notice_obj->set_active(false);
}

}  // namespace qm
