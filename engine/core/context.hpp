// The engine's services for the running game, as one set of pointers filled by the app (desktop) or by the
// test harness (headless fakes). The game reaches the key-value store, the audio, the ads and the other
// services through it, as a phone game reaches its platform's singletons. Pointers are never owned here.
#pragma once

namespace eng {

class kv_store;
class scene_manager;
class runtime;
class main_thread_queue;
class ads_service;
class games_service;
class share_service;
class services_core;
class analytics_service;
class device;
class effect_source;
class clip_library;
class rig_library;
class sprite_catalog;
class rng;

struct engine_context {
  kv_store* store = nullptr;
  scene_manager* scenes = nullptr;
  runtime* loop = nullptr;
  main_thread_queue* queue = nullptr;
  ads_service* ads = nullptr;
  games_service* games = nullptr;
  share_service* share = nullptr;
  services_core* services = nullptr;
  analytics_service* analytics = nullptr;
  device* dev = nullptr;
  effect_source* effects = nullptr;
  clip_library* clips = nullptr;
  rig_library* rigs = nullptr;
  sprite_catalog* sprites = nullptr;
};

// The one context of the process (main thread).
inline engine_context& context() {
  static engine_context ctx;
  return ctx;
}

}  // namespace eng
