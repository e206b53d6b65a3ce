// Scenes, scene objects and components.
//
// A scene owns a tree of named objects; components (the game's classes) attach to objects and receive
// awake/start, per-frame and fixed-step calls and the application notifications. Objects are never
// destroyed mid-frame: a scene lives until the next scene load, which destroys every object, component
// and timed sequence of the old scene (also the sequences started while it goes, in on_destroy or a
// destructor). Class-level (static) state of the game survives a load.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/sequence/sequence.hpp"

namespace eng {

class scene;
class scene_object;

// Told when an object turns active or inactive in the hierarchy, or one of its components is enabled or
// disabled: a system that keeps per-object state (the physics world) can leave switched-off objects alone
// until then. One per object.
class activity_watcher {
 public:
  virtual void activity_changed(scene_object& o) = 0;

 protected:
  ~activity_watcher() = default;
};

// Base of every component. Components are owned by their object; references between components are
// plain pointers wired by the scene builder.
class component {
 public:
  virtual ~component() = default;
  component(const component&) = delete;
  component& operator=(const component&) = delete;

  scene_object& object() const { return *object_; }
  scene& owner_scene() const;

  // Lifecycle, in the order the scene builder chose (see scene::set_start_order). Awake always comes first:
  // for the scene's own components right after its build, for one added later at the start of the next
  // frame (or of the current one's start pass), just before its start.
  virtual void awake() {}
  virtual void start() {}
  // Runs every frame while the object is active in the hierarchy and the component is enabled,
  // at every time scale (eng::time::delta_time() is 0 at time scale 0).
  virtual void update() {}
  // Runs once per fixed step (50 per scaled second) under the same conditions.
  virtual void fixed_update() {}
  // Application notifications, delivered to every component of the scene, active or not.
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}
  virtual void on_destroy() {}

  bool enabled() const { return enabled_; }
  void set_enabled(bool e);

  // What the component is, in bits that the modules looking for it define: a class names its own as
  // `static constexpr std::uint32_t class_kind_bits` (its derived classes inherit them, and any of their own
  // must include them). get_component() of such a class casts only the components with its bits, and an object
  // knows the bits of all its components, so the frame's walks of the UI skip the rest without a cast.
  std::uint32_t kind_bits() const { return kind_bits_; }

  // Starts a timed sequence owned by this component (destroyed with the scene). Runs it synchronously
  // up to its first wait.
  void start_coroutine(sequence seq, cancel_token* token = nullptr);
  // Destroys every sequence this component owns.
  void stop_all_coroutines();

 protected:
  component() = default;

 private:
  friend class scene_object;
  friend class scene;
  scene_object* object_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  // Whether the class has an update() or fixed_update() of its own: the scene calls only those (most
  // components have none, and a village holds thousands, most of them in hidden panels).
  bool own_update_ = true;
  bool own_fixed_update_ = true;
  int start_rank_ = 0;         // start order chosen by the scene builder
  std::uint64_t add_index_ = 0;  // addition order, breaks ties
  std::uint32_t kind_bits_ = 0;
};

class scene_object {
 public:
  scene_object(const scene_object&) = delete;
  scene_object& operator=(const scene_object&) = delete;
  ~scene_object();

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  scene& owner_scene() const { return *scene_; }

  bool active_self() const { return active_; }
  // Kept up to date by set_active and set_parent, so the frame's walks read one flag.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool a);

  scene_object* parent() const { return parent_; }
  const std::vector<scene_object*>& children() const { return children_; }
  // Re-parents the object; keeps its local values unless keep_world is set.
  void set_parent(scene_object* p, bool keep_world = false);

  // Local transform (relative to the parent). z is depth: smaller z is in front.
  vec3 local_position() const { return local_pos_; }
  void set_local_position(vec3 p) { local_pos_ = p; }
  void set_local_position(float x, float y, float z) { local_pos_ = {x, y, z}; }
  vec2 local_scale() const { return local_scale_; }
  void set_local_scale(vec2 s) { local_scale_ = s; }
  void set_local_scale(float x, float y) { local_scale_ = {x, y}; }
  float local_rotation() const { return local_rot_; }  // degrees, counter-clockwise
  void set_local_rotation(float degrees) { local_rot_ = degrees; }

  // World transform: position, accumulated scale and rotation through the parents.
  vec3 world_position() const;
  void set_world_position(vec3 p);
  vec2 world_scale() const;
  float world_rotation() const;
  // Converts a world point into this object's local space and back.
  vec3 inverse_transform_point(vec3 world) const;
  vec3 transform_point(vec3 local) const;

  // Depth-first lookup among the descendants (not the object itself).
  scene_object* find_child(std::string_view name) const;

  template <class T, class... Args>
  T& add_component(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    // &T::update names the last class on the way up that declares one; the base's own type means none does.
    // Anything unclear (an overload set) counts as an update of its own.
    if constexpr (requires { &T::update; }) {
      c->own_update_ = !std::is_same_v<decltype(&T::update), void (component::*)()>;
    }
    if constexpr (requires { &T::fixed_update; }) {
      c->own_fixed_update_ = !std::is_same_v<decltype(&T::fixed_update), void (component::*)()>;
    }
    if constexpr (requires { T::class_kind_bits; }) c->kind_bits_ = T::class_kind_bits;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* get_component() const {
    if constexpr (requires { T::class_kind_bits; }) {
      constexpr std::uint32_t bits = T::class_kind_bits;
      if ((kinds_ & bits) != bits) return nullptr;
      for (const auto& c : components_) {
        if ((c->kind_bits_ & bits) != bits) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
      return nullptr;
    } else {
      for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
      }
      return nullptr;
    }
  }
  // The kind bits of all the object's components together.
  std::uint32_t component_kinds() const { return kinds_; }
  template <class T>
  T* get_component_in_children() const {
    if (auto* t = get_component<T>()) return t;
    for (auto* ch : children_) {
      if (auto* t = ch->get_component_in_children<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<component>>& components() const { return components_; }

  // The object's watcher, or null; replaces any other.
  activity_watcher* watcher() const { return watcher_; }
  void set_watcher(activity_watcher* w) { watcher_ = w; }

 private:
  friend class scene;
  scene_object(scene& s, std::string name) : scene_(&s), name_(std::move(name)) {}
  void attach(std::unique_ptr<component> c);
  // Recomputes active_in_hierarchy_ for this object and its descendants after a change above them.
  void refresh_active();

  scene* scene_;
  std::string name_;
  bool active_ = true;
  bool active_in_hierarchy_ = true;
  scene_object* parent_ = nullptr;
  std::vector<scene_object*> children_;
  vec3 local_pos_{};
  vec2 local_scale_{1.0f, 1.0f};
  float local_rot_ = 0.0f;
  activity_watcher* watcher_ = nullptr;  // before the components, which may reach it while they go
  std::vector<std::unique_ptr<component>> components_;
  std::uint32_t kinds_ = 0;  // its components' kind bits
};

// A per-scene service that takes part in the frame (the physics world, the UI canvas, particles).
class scene_system {
 public:
  virtual ~scene_system() = default;
  virtual void fixed_step(float /*dt*/) {}
  virtual void frame_update(float /*scaled_dt*/, float /*real_dt*/) {}
};

class scene {
 public:
  explicit scene(std::string name);
  ~scene();
  scene(const scene&) = delete;
  scene& operator=(const scene&) = delete;

  const std::string& name() const { return name_; }

  scene_object& create_object(std::string name, scene_object* parent = nullptr);
  // First object with that name, depth-first from the roots in creation order.
  scene_object* find(std::string_view name) const;
  // Every object with that name.
  std::vector<scene_object*> find_all(std::string_view name) const;
  const std::vector<std::unique_ptr<scene_object>>& objects() const { return objects_; }

  // Start order: components listed here start first, in this order; the rest follow in addition order.
  void set_start_order(std::vector<component*> order);

  // The first component of type T anywhere in the scene.
  template <class T>
  T* find_component() const {
    for (const auto& o : objects_) {
      if (auto* t = o->get_component<T>()) return t;
    }
    return nullptr;
  }

  // Systems owned by the scene, stepped by the frame loop in the order added; one added while the systems are
  // stepped takes part from the next step on.
  template <class T, class... Args>
  T& add_system(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* get_system() const {
    for (const auto& s : systems_) {
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
  }

  // Frame steps, called by the frame loop.
  void run_awake();           // awake of components not yet awake, in addition order
  void run_start();           // awake, then start, of components not yet started, in start order
  void run_fixed_update(float dt);
  void run_update(float scaled_dt, float real_dt);
  void notify_pause(bool paused);
  void notify_focus(bool focused);
  void notify_quit();

  std::uint64_t next_add_index() { return add_counter_++; }
  void register_component(component* c);
  // Components added so far (none is ever removed), and a number no other scene of this run has: together
  // they tell a cache built from the scene's objects whether it is still good.
  std::size_t component_count() const { return all_components_.size(); }
  std::uint64_t serial() const { return serial_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<scene_object>> objects_;
  std::vector<scene_object*> roots_;
  std::vector<component*> all_components_;     // addition order
  std::vector<component*> updaters_;           // addition order, less those with no update() of their own
  std::vector<component*> fixed_updaters_;     // the same for fixed_update()
  std::uint64_t serial_;
  std::vector<component*> pending_awake_;
  std::vector<component*> pending_start_;
  std::vector<std::unique_ptr<scene_system>> systems_;
  std::vector<component*> start_order_;
  std::uint64_t add_counter_ = 0;
  friend class scene_object;
};

// Scenes by name: a builder per name; loads replace the current scene.
class scene_manager {
 public:
  using builder = std::function<void(scene&)>;

  // Marks a span in which game code runs: a frame, an input event, a notification, a scene's build. A load or
  // unload asked for inside one waits for the end of the frame (between frames: of the frame that follows), so
  // no scene is destroyed while its code is still on the stack. Spans nest; a null manager marks nothing.
  class dispatch_scope {
   public:
    explicit dispatch_scope(scene_manager* m) : m_(m) {
      if (m_ != nullptr) ++m_->dispatch_depth_;
    }
    ~dispatch_scope() {
      if (m_ != nullptr) --m_->dispatch_depth_;
    }
    dispatch_scope(const dispatch_scope&) = delete;
    dispatch_scope& operator=(const dispatch_scope&) = delete;

   private:
    scene_manager* m_;
  };

  void register_scene(std::string name, builder b);
  bool has_scene(std::string_view name) const;
  // Destroys the current scene (its sequences, components and objects) and builds the named one.
  // Called by the host (the app, a test) outside any dispatch_scope, this happens now; called by game code
  // (a component, a sequence, a click or key handler, a notification, a service answer, a scene's build) it
  // happens at the end of the frame, after everything else in it. The last request of a frame wins; requests
  // of a scene that is replaced meanwhile are dropped with it.
  // Returns false (and logs) for an unknown name, leaving the current scene.
  bool load(std::string_view name);
  // Background load: the scene is replaced at the start of the next frame.
  void load_next_frame(std::string_view name);
  // Applies a pending background load (start of a frame) or a deferred load (end of a frame);
  // called by the frame loop.
  void apply_pending();
  void apply_deferred();
  bool load_pending() const { return !pending_.empty(); }

  scene* current() const { return current_.get(); }
  // Counts loads, so tests and the app can tell that a scene was replaced.
  std::uint64_t load_count() const { return load_count_; }
  // Called after every load with the new scene (the app hooks its renderer here).
  void set_on_loaded(std::function<void(scene&)> f) { on_loaded_ = std::move(f); }

  // Destroys the current scene, leaving none; deferred like load() when game code asks for it.
  void unload();
  // True inside a dispatch_scope.
  bool dispatching() const { return dispatch_depth_ > 0; }

 private:
  enum class request : std::uint8_t { none, load, unload };
  bool load_now(std::string_view name);
  void replace(std::unique_ptr<scene> next);
  int dispatch_depth_ = 0;
  request deferred_request_ = request::none;
  std::string deferred_;
  std::map<std::string, builder, std::less<>> builders_;
  std::unique_ptr<scene> current_;
  std::string pending_;
  std::uint64_t load_count_ = 0;
  std::function<void(scene&)> on_loaded_;
};

}  // namespace eng
