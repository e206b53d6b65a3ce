/*
 * Holds the object tree, the life cycle of components and the switching of scenes. An attached
 * component is registered with its scene and then passes through awake, start and the update
 * loops, which skip it until it has started. Objects are owned by the scene's flat list; the
 * parent, child and root links are plain pointers kept in step by create_object() and
 * set_parent(). The scene manager puts off loads and unloads asked for while game code is being
 * dispatched, so a scene is not destroyed under its own running code.
 */
#include "engine/scene/scene.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.hpp"

namespace eng {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1). Zero degrees returns the
// input exactly, with no rounding.
vec2 rotate(vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// ---- component ----

scene& component::owner_scene() const { return object_->owner_scene(); }

void component::set_enabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // object_ is null until attach() sets it, so a component can be switched on or off before it has
  // an object.
  if (object_ != nullptr && object_->watcher() != nullptr) object_->watcher()->activity_changed(*object_);
}

void component::start_coroutine(sequence seq, cancel_token* token) {
  sequence_scheduler::current().start(this, std::move(seq), token);
}

void component::stop_all_coroutines() { sequence_scheduler::current().destroy_owner(this); }

// ---- scene_object ----

scene_object::~scene_object() = default;

void scene_object::set_active(bool a) {
  if (a == active_) return;
  active_ = a;
  refresh_active();
}

void scene_object::refresh_active() {
  const bool now = active_ && (parent_ == nullptr || parent_->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;  // the subtree below already agrees
  // Stored before the recursion, because each child reads its parent's flag to work out its own.
  active_in_hierarchy_ = now;
  if (watcher_ != nullptr) watcher_->activity_changed(*this);
  for (scene_object* c : children_) c->refresh_active();
}

void scene_object::set_parent(scene_object* p, bool keep_world) {
  if (p == parent_) return;
  // The walk starts at p itself, so parenting an object to itself is refused as well. A cycle
  // would make the upward loops below endless.
  for (scene_object* a = p; a != nullptr; a = a->parent_) {
    if (a == this) {
      log::debug("scene_object: refusing to parent '" + name_ + "' under its own descendant");
      return;
    }
  }
  // Read before relinking, while the old parent chain still applies.
  const vec3 world = world_position();
  auto& old_list = parent_ ? parent_->children_ : scene_->roots_;
  old_list.erase(std::remove(old_list.begin(), old_list.end(), this), old_list.end());
  parent_ = p;
  (p ? p->children_ : scene_->roots_).push_back(this);
  refresh_active();
  // Only the position is kept; world rotation and scale follow the new parent chain.
  if (keep_world) set_world_position(world);
}

vec2 scene_object::world_scale() const {
  // Factors multiply per axis and rotation plays no part: x scales of 2 and -1.5 give -3, which
  // reads as mirrored.
  vec2 s = local_scale_;
  for (const scene_object* o = parent_; o != nullptr; o = o->parent_) {
    s.x *= o->local_scale_.x;
    s.y *= o->local_scale_.y;
  }
  return s;
}

float scene_object::world_rotation() const {
  float r = local_rot_;
  for (const scene_object* o = parent_; o != nullptr; o = o->parent_) r += o->local_rot_;
  return r;
}

vec3 scene_object::transform_point(vec3 local) const {
  // local point of this object -> world
  vec3 p = local;
  for (const scene_object* o = this; o != nullptr; o = o->parent_) {
    // Scale, then rotation, then offset, from this object outwards. With scale 2, rotation 90 and
    // position (5, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (5, 2). z is only
    // offset.
    vec2 v = rotate({p.x * o->local_scale_.x, p.y * o->local_scale_.y}, o->local_rot_);
    p = {v.x + o->local_pos_.x, v.y + o->local_pos_.y, p.z + o->local_pos_.z};
  }
  return p;
}

vec3 scene_object::world_position() const {
  if (parent_ == nullptr) return local_pos_;
  return parent_->transform_point(local_pos_);
}

vec3 scene_object::inverse_transform_point(vec3 world) const {
  // The recursion undoes the outermost parent first; each level then takes off its offset,
  // rotation and scale, the reverse of transform_point(). In the example there, (5, 2) goes to (0,
  // 2), (2, 0) and back to (1, 0).
  vec3 base = parent_ ? parent_->inverse_transform_point(world) : world;
  vec2 v{base.x - local_pos_.x, base.y - local_pos_.y};
  v = rotate(v, -local_rot_);
  // A zero scale cannot be undone, so that axis is divided by 1 to keep the result finite.
  const float sx = local_scale_.x != 0.0f ? local_scale_.x : 1.0f;
  const float sy = local_scale_.y != 0.0f ? local_scale_.y : 1.0f;
  return {v.x / sx, v.y / sy, base.z - local_pos_.z};
}

void scene_object::set_world_position(vec3 p) {
  if (parent_ == nullptr) {
    local_pos_ = p;
    return;
  }
  local_pos_ = parent_->inverse_transform_point(p);
}

scene_object* scene_object::find_child(std::string_view n) const {
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (auto* c : children_) {
    if (c->name_ == n) return c;
    if (auto* f = c->find_child(n)) return f;
  }
  return nullptr;
}

void scene_object::attach(std::unique_ptr<component> c) {
  c->object_ = this;
  // The owner and add index must be in place before registration, since run_start() sorts by the
  // index. awake() does not run here but in the next run_awake().
  c->add_index_ = scene_->next_add_index();
  kinds_ |= c->kind_bits_;
  component* raw = c.get();
  components_.push_back(std::move(c));
  scene_->register_component(raw);
}

// ---- scene ----

namespace {
std::uint64_t next_scene_serial() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}
}  // namespace

scene::scene(std::string name) : name_(std::move(name)), serial_(next_scene_serial()) {}

scene::~scene() {
  // Sequences first and again after each step that runs game code: a sequence may hold pointers into
  // components, and on_destroy or a destructor may start one.
  sequence_scheduler& sched = sequence_scheduler::current();
  sched.destroy_all();
  // Index loop: on_destroy may add components; those get theirs too.
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->on_destroy();
  sched.destroy_all();
  systems_.clear();
  objects_.clear();
  sched.destroy_all();
}

scene_object& scene::create_object(std::string n, scene_object* parent) {
  objects_.push_back(std::unique_ptr<scene_object>(new scene_object(*this, std::move(n))));
  scene_object& o = *objects_.back();
  o.parent_ = parent;
  o.active_in_hierarchy_ = parent == nullptr || parent->active_in_hierarchy_;
  (parent ? parent->children_ : roots_).push_back(&o);
  return o;
}

namespace {
scene_object* find_in(const std::vector<scene_object*>& list, std::string_view n) {
  for (auto* o : list) {
    if (o->name() == n) return o;
    if (auto* f = o->find_child(n)) return f;
  }
  return nullptr;
}
}  // namespace

scene_object* scene::find(std::string_view n) const { return find_in(roots_, n); }

std::vector<scene_object*> scene::find_all(std::string_view n) const {
  std::vector<scene_object*> out;
  // Results come in creation order, not in the tree order find() uses.
  for (const auto& o : objects_) {
    if (o->name() == n) out.push_back(o.get());
  }
  return out;
}

void scene::set_start_order(std::vector<component*> order) {
  start_order_ = std::move(order);
  // Three entries get the ranks -3, -2 and -1, so they start in list order and ahead of any
  // component of rank 0. The pointers are written through at once, so none may be null.
  for (std::size_t i = 0; i < start_order_.size(); ++i) start_order_[i]->start_rank_ = -int(start_order_.size() - i);
}

void scene::register_component(component* c) {
  all_components_.push_back(c);
  // Only components flagged as having their own update enter these lists, which spares the loops
  // empty calls.
  if (c->own_update_) updaters_.push_back(c);
  if (c->own_fixed_update_) fixed_updaters_.push_back(c);
  pending_awake_.push_back(c);
  pending_start_.push_back(c);
}

void scene::run_awake() {
  // Awake may add components; those are awoken in the same pass.
  for (std::size_t i = 0; i < pending_awake_.size(); ++i) pending_awake_[i]->awake();
  pending_awake_.clear();
}

void scene::run_start() {
  run_awake();  // components added since the last pass (by updates, sequences, input) awake before they start
  if (pending_start_.empty()) return;
  std::vector<component*> batch;
  // Taking the list out lets start() add components safely: they land in the emptied
  // pending_start_, are awoken below and start in the next pass.
  batch.swap(pending_start_);
  std::stable_sort(batch.begin(), batch.end(), [](const component* a, const component* b) {
    if (a->start_rank_ != b->start_rank_) return a->start_rank_ < b->start_rank_;
    return a->add_index_ < b->add_index_;
  });
  for (component* c : batch) {
    // Neither enabled_ nor the active state is checked here; those only hold back the updates.
    c->started_ = true;
    c->start();
  }
  run_awake();  // components added by start()
}

void scene::run_fixed_update(float dt) {
  // Index loop: a component may add objects while running.
  for (std::size_t i = 0; i < fixed_updaters_.size(); ++i) {
    component* c = fixed_updaters_[i];
    if (c->started_ && c->enabled_ && c->object_->active_in_hierarchy()) c->fixed_update();
  }
  // A system added during a step joins from the next one.
  for (std::size_t i = 0, n = systems_.size(); i < n; ++i) systems_[i]->fixed_step(dt);
}

void scene::run_update(float scaled_dt, float real_dt) {
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    component* c = updaters_[i];
    // The loop also reaches components added during it, but they have not started and are passed
    // over until the next run_start().
    if (c->started_ && c->enabled_ && c->object_->active_in_hierarchy()) c->update();
  }
  for (std::size_t i = 0, n = systems_.size(); i < n; ++i) systems_[i]->frame_update(scaled_dt, real_dt);
}

void scene::notify_pause(bool paused) {
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->on_application_pause(paused);
}

void scene::notify_focus(bool focused) {
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->on_application_focus(focused);
}

void scene::notify_quit() {
  for (std::size_t i = 0; i < all_components_.size(); ++i) all_components_[i]->on_application_quit();
}

// ---- scene_manager ----

void scene_manager::register_scene(std::string n, builder b) { builders_[std::move(n)] = std::move(b); }

bool scene_manager::has_scene(std::string_view n) const { return builders_.find(n) != builders_.end(); }

void scene_manager::replace(std::unique_ptr<scene> next) {
  // The old scene's on_destroy is game code: a load it asks for is dropped with it.
  {
    const dispatch_scope going(this);
    current_.reset();  // old scene: sequences, components, objects
  }
  deferred_request_ = request::none;
  deferred_.clear();
  current_ = std::move(next);
}

void scene_manager::unload() {
  if (dispatching()) {
    // The latest request wins: an unload drops the name of a load asked for earlier in the same
    // dispatch, and a load overrides an unload.
    deferred_request_ = request::unload;
    deferred_.clear();
    return;
  }
  replace(nullptr);
}

bool scene_manager::load(std::string_view n) {
  if (!has_scene(n)) {
    log::debug("scene_manager: no scene named '" + std::string(n) + "'");
    return false;
  }
  if (dispatching()) {
    deferred_request_ = request::load;
    deferred_.assign(n);
    // Here true means the request was accepted; the scene is built later, in apply_deferred().
    return true;
  }
  return load_now(n);
}

bool scene_manager::load_now(std::string_view n) {
  auto it = builders_.find(n);
  if (it == builders_.end()) {
    log::debug("scene_manager: no scene named '" + std::string(n) + "'");
    return false;
  }
  // The new scene goes in empty and is built afterwards. The old scene's destructor destroys all
  // sequences in the scheduler, which would include any the builder had started before the swap.
  replace(std::make_unique<scene>(std::string(n)));
  {
    // The build and awake are game code: a load they ask for waits for the end of the next frame.
    const dispatch_scope building(this);
    it->second(*current_);
    current_->run_awake();
  }
  ++load_count_;
  if (on_loaded_) on_loaded_(*current_);
  return true;
}

// The name is not checked until apply_pending(). A later call replaces it, and an empty name
// cancels the load.
void scene_manager::load_next_frame(std::string_view n) { pending_.assign(n); }

void scene_manager::apply_pending() {
  if (pending_.empty()) return;
  std::string n;
  // Emptied before loading, so a load_next_frame() call from the builder or awake is kept for the
  // following frame.
  n.swap(pending_);
  load_now(n);
}

void scene_manager::apply_deferred() {
  if (deferred_request_ == request::none) return;
  const request r = deferred_request_;
  // Cleared before the load, not after, so that a request made by the new scene's builder or awake
  // survives until the next call.
  deferred_request_ = request::none;
  std::string n;
  n.swap(deferred_);
  if (r == request::load) {
    load_now(n);
  } else if (r == request::unload) {
    replace(nullptr);
  }
}

}  // namespace eng
