// 2D physics on Box2D: rigid bodies, box and circle colliders, target joints and contact-begin notices.
//
// The scene builder adds one physics_world to a scene (scene.add_system<eng::physics_world>()); the
// components below find it when they wake. The world steps once per fixed step, so physics stands still
// at time scale 0 (no fixed steps) and runs a tenth as often at 0.1.
//
// Units: positions, sizes and velocities are the game's world units. Box2D works in meters; the world
// divides by pixels_per_meter (default 100) so a 100-unit box is a 1 m box, well inside Box2D's range.
//
// Each object with a collider or a rigid body gets one Box2D body. An object with colliders but no
// rigid_body gets an implicit static body. Colliders attach to the body of their own object only (a child
// object's collider makes its own body).
//
// Per fixed step, in this order:
//   1. the world reads the components: body type, enabled/simulated, active in the hierarchy, collider
//      enabled flags, sizes (times the object's world scale), joint settings;
//   2. static bodies, and dynamic bodies whose object was moved by code, jump to the object's world
//      position; a kinematic body whose object was moved by a short distance is driven there with a
//      velocity for this step (so it pushes dynamic bodies), a longer move is a jump;
//   3. Box2D steps;
//   4. dynamic and kinematic bodies write their position (x, y; z is kept) and rotation back to the object;
//   5. contact-begin notices go out to the contact_listener components of both objects.
// Bodies are made lazily at the first fixed step after their component woke. While no enabled body moves and
// nothing touches, step 3 only takes in Box2D's broad-phase moves (a full Box2D step would do nothing more).
// A switched-off body costs a step nothing: the world passes it by until its object turns active (it watches
// the object for that, see activity_watcher), a component of it is switched or the body is set simulated, and
// brings its shapes, mass and joint up to date when it is on again. Box2D's step profile (b2World::GetProfile) reads zero: physics.cpp stands in empty timers.
//
// Triggers on static and kinematic bodies are not given to Box2D: the world tests them itself, so code moving
// them (a strip of arrows, a scrolling backdrop) never re-sorts Box2D's tree of shapes. Box2D keeps the solid
// shapes and everything on dynamic bodies.
//
// Contacts: a begin notice goes out once per entry of one object into another (several colliders on an
// object count as one), and again after they separated and touch anew. Contacts exist only between
// enabled colliders on objects active in the hierarchy whose rigid body (if any) is enabled and simulated;
// disabling either ends the contact, enabling again allows a new begin. Triggers see every other body:
// unlike plain Box2D, a trigger also reports static and kinematic bodies (code-moved objects without a
// dynamic body still report). Two solid colliders report only when one of them is dynamic, since only
// then do they collide. A pair with a dynamic body is noticed where the shapes stand at the start of a
// step (after code moved them), so an overlap that the step's motion makes is told one step later; the
// world notices the other trigger overlaps in the step they begin. A body switched to dynamic inside a
// trigger, or from dynamic to static, goes on touching it: no second notice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/scene.hpp"

class b2Body;
class b2Shape;
class b2Fixture;
class b2MouseJoint;
class b2World;

namespace eng {

class physics_world;
class rigid_body;
class collider;
class target_joint;

namespace detail {
struct body_record;
class physics_contacts;
struct own_shape;
struct own_shape_deleter {
  void operator()(own_shape* s) const;
};
// A shape's core (the shape less Box2D's rounding radius) as an axis-aligned rectangle in meters.
struct core_rect {
  float cx, cy, hx, hy, radius;
};
}  // namespace detail

enum class body_type : std::uint8_t { static_body, kinematic, dynamic };

// Base of the components the world keeps track of. They register with the scene's physics_world when
// they wake and leave it when destroyed.
class physics_component : public component {
 public:
  ~physics_component() override;
  void awake() override;

  // The world this component is registered with (null before awake, without a world, or after the
  // world went away with its scene).
  physics_world* world() const { return world_; }

 protected:
  physics_component() = default;
  detail::body_record* record() const { return record_; }

 private:
  friend class physics_world;
  physics_world* world_ = nullptr;
  detail::body_record* record_ = nullptr;
};

// A rigid body. Changes apply at once where Box2D allows it, else at the next fixed step.
class rigid_body final : public physics_component {
 public:
  explicit rigid_body(body_type type = body_type::dynamic) : type_(type) {}
  ~rigid_body() override;

  body_type type() const { return type_; }
  // Static: velocity 0. Switching keeps the position; a body switched to dynamic starts at rest.
  void set_type(body_type t);

  // World units per second. A static body reads 0. A value just set reads back exactly until the
  // physics changes it.
  vec2 velocity() const;
  void set_velocity(vec2 v);
  void set_velocity(float x, float y) { set_velocity(vec2{x, y}); }
  // Degrees per second, counter-clockwise.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);

  // Multiplies the world's gravity for this body; read back exactly as written.
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float s);

  bool fixed_rotation() const { return fixed_rotation_; }
  void set_fixed_rotation(bool f);

  // A body that is not simulated takes no part in the world (no motion, no contacts) but keeps its
  // state. The component's enabled flag acts the same way.
  bool simulated() const { return simulated_; }
  void set_simulated(bool s);

  // Mass of a dynamic body, whatever the size of its colliders (default 1).
  float mass() const { return mass_; }
  void set_mass(float m);
  float linear_damping() const { return linear_damping_; }
  void set_linear_damping(float d);

  // Where the body is in world units (the object's world position before the first step).
  vec2 position() const;
  // True once the world has made the Box2D body.
  bool has_body() const;

 private:
  friend class physics_world;
  b2Body* body() const;
  body_type type_;
  vec2 velocity_{};
  float last_set_vx_ = 0.0f;  // the velocity last handed to Box2D, in meters per second
  float last_set_vy_ = 0.0f;
  float angular_velocity_ = 0.0f;
  float gravity_scale_ = 1.0f;
  bool fixed_rotation_ = false;
  bool simulated_ = true;
  float mass_ = 1.0f;
  float linear_damping_ = 0.0f;
};

// Common part of the colliders. Enabled with the component's enabled flag (set_enabled).
class collider : public physics_component {
 public:
  ~collider() override;

  bool is_trigger() const { return trigger_; }
  // A trigger reports contacts but does not push. Switching keeps a running contact.
  void set_trigger(bool t) { trigger_ = t; }

  // Centre of the shape relative to the object, in the object's local units (scaled with it).
  vec2 offset() const { return offset_; }
  void set_offset(vec2 o);

  float friction() const { return friction_; }
  void set_friction(float f);
  float bounciness() const { return bounciness_; }
  void set_bounciness(float b);

  // True while the world has the shape in its body.
  bool in_world() const { return fixture_ != nullptr || own_ != nullptr; }

 protected:
  collider(bool box, vec2 offset) : box_(box) { set_offset(offset); }

 private:
  friend class physics_world;
  bool box_;
  bool trigger_ = false;
  // A trigger on a static or kinematic body: the world's own shape, no Box2D fixture.
  std::unique_ptr<detail::own_shape, detail::own_shape_deleter> own_;
  vec2 offset_{};
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;
  b2Fixture* fixture_ = nullptr;
  std::uint64_t id_ = 0;  // stable order for contact bookkeeping
  // The shape as built, in meters: a change of size, offset or world scale rebuilds it in place.
  float built_a_ = 0.0f, built_b_ = 0.0f, built_cx_ = 0.0f, built_cy_ = 0.0f;
  // What the built shape was made from (size or radius, offset, world scale): while these stay, so does the
  // shape, and the step need not work it out again.
  // Good while the fixture exists.
  float from_w_ = 0.0f, from_h_ = 0.0f, from_ox_ = 0.0f, from_oy_ = 0.0f, from_sx_ = 0.0f, from_sy_ = 0.0f;
  // The fixture's trigger flag, friction and bounciness as last handed to Box2D.
  bool built_trigger_ = false;
  float built_friction_ = 0.0f, built_bounciness_ = 0.0f;
  bool warned_ = false;
};

// An axis-aligned box (rotating with its object), size in the object's local units.
class box_collider final : public collider {
 public:
  explicit box_collider(vec2 size = {100.0f, 100.0f}, vec2 offset = {}) : collider(true, offset) { set_size(size); }
  vec2 size() const { return size_; }
  // Negative or non-finite sizes are refused with a log line.
  void set_size(vec2 s);

 private:
  vec2 size_{100.0f, 100.0f};
};

// A circle; the radius scales with the larger of the object's world scale factors.
class circle_collider final : public collider {
 public:
  explicit circle_collider(float radius = 50.0f, vec2 offset = {}) : collider(false, offset) { set_radius(radius); }
  float radius() const { return radius_; }
  void set_radius(float r);

 private:
  float radius_ = 50.0f;
};

// Pulls the dynamic body of its object toward a target point, like a spring (a Box2D mouse joint acting
// on the body's origin). On while the component is enabled and the object active; takes effect at the
// next fixed step.
class target_joint final : public physics_component {
 public:
  ~target_joint() override;

  // World units. Without a target set, the joint holds the body where it was when the joint came on.
  vec2 target() const { return target_; }
  void set_target(vec2 world_point);
  void set_target(float x, float y) { set_target(vec2{x, y}); }

  // Largest pull, in mass x world units / s^2 (gravity at scale s weighs mass x |gravity| x s).
  float max_force() const { return max_force_; }
  void set_max_force(float f);
  // Spring frequency in hertz (> 0) and damping ratio (0 = no damping, 1 = critical).
  float frequency() const { return frequency_; }
  void set_frequency(float hz);
  float damping_ratio() const { return damping_ratio_; }
  void set_damping_ratio(float r);

  // True while the Box2D joint exists.
  bool in_world() const;

 private:
  friend class physics_world;
  vec2 target_{};
  bool has_target_ = false;
  float max_force_ = 1000.0f;
  float frequency_ = 5.0f;
  float damping_ratio_ = 1.0f;
};

// Receives contact-begin notices for colliders on its object (not its children). Attach it to the same
// object as the collider and either set a handler or override contact_begin. Notices come inside the fixed
// step, after the Box2D step, whether or not this component is enabled.
class contact_listener : public component {
 public:
  using handler = std::function<void(const std::string& other_name, scene_object& other)>;

  // Replaces the handler (an empty one stops the calls).
  void on_contact_begin(handler h) { handler_ = std::move(h); }

 protected:
  // Called once per entry; the default calls the handler with the other object's name.
  virtual void contact_begin(scene_object& other);

 private:
  friend class physics_world;
  handler handler_;
};

// The scene's Box2D world.
class physics_world final : public scene_system {
 public:
  // Gravity in world units / s^2. The default matches the game's content, which tunes falls with gravity
  // scales in the hundreds (a scale of 300 gives about 2943 units / s^2).
  static constexpr vec2 default_gravity{0.0f, -9.81f};
  static constexpr float default_pixels_per_meter = 100.0f;

  explicit physics_world(vec2 gravity = default_gravity, float pixels_per_meter = default_pixels_per_meter);
  ~physics_world() override;
  physics_world(const physics_world&) = delete;
  physics_world& operator=(const physics_world&) = delete;

  // The world of a scene, or null.
  static physics_world* of(const scene& s) { return s.get_system<physics_world>(); }

  void fixed_step(float dt) override;

  vec2 gravity() const { return gravity_; }
  void set_gravity(vec2 g);
  float pixels_per_meter() const { return ppm_; }
  // Only before any body exists (in the scene builder); refused with a log line afterwards.
  bool set_pixels_per_meter(float ppm);
  void set_iterations(int velocity_iterations, int position_iterations);
  // Continuous collision (on by default) stops a fast dynamic body at the first static shape in its path
  // instead of letting one step carry it through a thin one. It costs a sweep of every such pair in every
  // step, resting ones too; a world whose bodies never cross a static shape's thickness in a step can do
  // without it. A change applies from the next step.
  bool continuous() const { return continuous_; }
  void set_continuous(bool on);

  // Bodies made so far and not destroyed; steps taken; contact-begin notices sent (one per pair).
  std::size_t body_count() const;
  std::uint64_t step_count() const { return steps_; }
  std::uint64_t contact_count() const { return contacts_sent_; }

  // Registration, called by the components (attach when they wake, detach from their destructors).
  void attach(physics_component& c);
  void detach(rigid_body& c);
  void detach(collider& c);
  void detach(target_joint& c);

 private:
  friend class rigid_body;
  friend class target_joint;
  friend class detail::physics_contacts;
  friend struct detail::body_record;
  struct touch;
  struct fixture_pair;

  detail::body_record& record_for(scene_object& o);
  void remove_record(detail::body_record* r);
  void make_body(detail::body_record& r, bool enabled);
  void apply_body_props(detail::body_record& r);
  void apply_mass(detail::body_record& r);
  void sync_before(detail::body_record& r, float dt);
  void sync_after(detail::body_record& r);
  void sync_colliders(detail::body_record& r);
  void sync_joint(detail::body_record& r);
  bool shape_in_meters(const detail::body_record& r, collider& c, vec2 world_scale, float out[4]);
  void make_fixture(detail::body_record& r, collider& c, const float s[4]);
  void make_own(collider& c, const float s[4]);
  void destroy_fixture(collider& c);
  void end_overlaps_of(const collider& c);
  void destroy_joint(detail::body_record& r);
  void overlap_pass();
  void dynamic_overlap_pass();
  void touch_begin(const collider* a, const collider* b);
  void touch_end(const collider* a, const collider* b);
  void deliver();

  float to_m(float units) const { return units / ppm_; }
  float to_units(float m) const { return m * ppm_; }

  vec2 gravity_;
  float ppm_;
  int velocity_iterations_ = 8;
  int position_iterations_ = 3;
  bool continuous_ = true;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<detail::physics_contacts> listener_;
  b2Body* ground_ = nullptr;  // anchor for target joints
  std::vector<std::unique_ptr<detail::body_record>> records_;
  // The records the next step goes through (all but the idle ones, in the order they were made), and those
  // woken since the last step.
  std::vector<detail::body_record*> busy_;
  std::vector<detail::body_record*> woken_;
  std::vector<detail::body_record*> merged_;
  std::uint64_t next_id_ = 1;
  std::uint64_t steps_ = 0;
  // The records whose body is enabled this step, in order, and those of them that are not dynamic (the
  // ones the overlap pass weighs); gathered while the step reads the components.
  std::vector<detail::body_record*> awake_;
  std::vector<detail::body_record*> still_;
  // Bodies this step that Box2D moves (enabled, not static).
  std::size_t moving_ = 0;
  // Set when this world called something that makes Box2D look for new pairs at the start of its next step
  // (a new fixture, a body switched on, a teleport); cleared by a Box2D step.
  bool pairs_due_ = false;
  float last_box2d_dt_ = 0.0f;
  std::uint64_t contacts_sent_ = 0;

  // Object pairs in touch, counted over their fixture pairs.
  struct touch {
    detail::body_record* a;
    detail::body_record* b;
    int count;
  };
  std::vector<touch> touches_;
  // Begin notices waiting for delivery after the step.
  std::vector<std::pair<detail::body_record*, detail::body_record*>> pending_;
  // Overlaps the world tracks itself (sorted by collider ids): among non-dynamic bodies, and between their
  // triggers and dynamic bodies.
  struct fixture_pair {
    std::uint64_t ida;
    std::uint64_t idb;
    const collider* a;
    const collider* b;
  };
  std::vector<fixture_pair> overlaps_;
  std::vector<fixture_pair> dynamic_overlaps_;
  std::vector<fixture_pair> overlaps_next_;
  std::vector<fixture_pair> ended_;  // out of touch with a dynamic body this step, let go after the step
  // The shapes an overlap pass weighs: the box around each (sorted by its left side) and, where it is plain,
  // its core.
  struct overlap_entry {
    const collider* col;
    const b2Shape* shape;
    const b2Body* body;
    std::uint64_t id;  // the collider's
    float lx, ly, ux, uy;
    float margin;  // Box2D's test is surely right beyond this distance, at this box's size
    detail::core_rect core;
    bool has_core;
    bool sensor;
    bool own;
  };
  std::vector<overlap_entry> entries_;
  std::vector<overlap_entry> dynamic_entries_;
  std::vector<std::uint32_t> order_;  // a pass's entries by their left sides
  void add_entry(std::vector<overlap_entry>& to, const collider& c, bool own);
  void update_overlaps(std::vector<fixture_pair>& held);
};

}  // namespace eng
