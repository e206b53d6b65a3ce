#include "engine/physics/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "engine/core/log.hpp"

// Box2D times the parts of every step for b2World::GetProfile, which nothing here reads: with a time stamp
// per island it came to a tenth of the game's time in a long headless run. These definitions stand in for
// the library's own, so a step takes no time stamps (the profile reads zero).
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
// Smallest half extent or radius in meters: Box2D needs a shape with some area.
constexpr float kMinExtent = 0.5f * b2_linearSlop;
// Longest code move of a kinematic body driven by velocity; longer moves jump, so parking an object far
// away neither sweeps through the scene nor runs into Box2D's per-step translation limit.
constexpr float kMaxKinematicMove = 0.5f * b2_maxTranslation;

bool finite(float v) { return std::isfinite(v); }
bool finite(vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType to_b2(body_type t) {
  switch (t) {
    case body_type::static_body: return b2_staticBody;
    case body_type::kinematic: return b2_kinematicBody;
    case body_type::dynamic: return b2_dynamicBody;
  }
  return b2_staticBody;
}

collider* collider_of(b2Fixture* f) { return reinterpret_cast<collider*>(f->GetUserData().pointer); }

}  // namespace

namespace detail {

// A trigger's shape on a static or kinematic body, in meters on its body, as Box2D would hold it.
struct own_shape {
  b2PolygonShape poly;
  b2CircleShape circle;
  bool box = true;
  const b2Shape* shape() const { return box ? static_cast<const b2Shape*>(&poly) : &circle; }
  // Its box, test margin and core as last worked out, and the bits of the body transform they were worked out
  // at: most triggers stand still, and those that do need none of it again.
  bool placed = false;
  std::uint32_t at[4] = {};
  b2AABB aabb;
  float margin = 0.0f;
  core_rect core{};
  bool has_core = false;
};

void own_shape_deleter::operator()(own_shape* s) const { delete s; }

struct body_record final : activity_watcher {
  // Anything that could switch the body on (or the record was just changed) brings it back into the step.
  void activity_changed(scene_object&) override { wake(); }
  void wake() {
    idle = false;
    if (!listed && world != nullptr) {
      listed = true;
      world->woken_.push_back(this);
    }
  }

  scene_object* obj = nullptr;
  std::uint64_t id = 0;
  rigid_body* rb = nullptr;
  std::vector<collider*> colliders;
  target_joint* joint_comp = nullptr;
  b2Body* body = nullptr;
  b2MouseJoint* joint = nullptr;
  // The object's world position and rotation as last synchronised: a difference means code moved it.
  vec2 last_pos{};
  float last_rot = 0.0f;
  // The body's transform as last synchronised: a difference after the step means physics moved it.
  b2Vec2 body_pos{0.0f, 0.0f};
  float body_angle = 0.0f;
  bool kinematic_move = false;
  b2Vec2 saved_velocity{0.0f, 0.0f};
  bool mass_dirty = true;
  bool refresh_proxies = false;
  bool warned_position = false;
  // Switched off at the last step, its body disabled and without a joint, and nothing changed since: the step
  // passes it by.
  bool idle = false;
  // In the world's list of records the step goes through, or of those woken since the last step.
  bool listed = false;
  physics_world* world = nullptr;

  body_type type() const { return rb ? rb->type() : body_type::static_body; }
};

class physics_contacts final : public b2ContactListener {
 public:
  explicit physics_contacts(physics_world& w) : world_(w) {}
  // Only bookkeeping here: Box2D is locked during the step, notices go out after it.
  void BeginContact(b2Contact* c) override {
    world_.touch_begin(collider_of(c->GetFixtureA()), collider_of(c->GetFixtureB()));
  }
  void EndContact(b2Contact* c) override { world_.touch_end(collider_of(c->GetFixtureA()), collider_of(c->GetFixtureB())); }

 private:
  physics_world& world_;
};

}  // namespace detail

using detail::body_record;

// ---- physics_component ----

physics_component::~physics_component() = default;

void physics_component::awake() {
  if (world_ != nullptr) return;
  physics_world* w = physics_world::of(owner_scene());
  if (w == nullptr) {
    log::debug("physics: no physics_world in scene '" + owner_scene().name() + "' for object '" + object().name() +
               "'");
    return;
  }
  w->attach(*this);
}

// ---- rigid_body ----

rigid_body::~rigid_body() {
  if (physics_world* w = world()) w->detach(*this);
}

b2Body* rigid_body::body() const {
  const body_record* r = record();
  return r != nullptr ? r->body : nullptr;
}

bool rigid_body::has_body() const { return body() != nullptr; }

void rigid_body::set_simulated(bool s) {
  simulated_ = s;
  if (body_record* r = record()) r->wake();
}

void rigid_body::set_type(body_type t) {
  type_ = t;
  if (body_record* r = record()) r->wake();
  b2Body* b = body();
  if (b == nullptr || b->GetType() == to_b2(t)) return;
  b->SetType(to_b2(t));
  world()->apply_mass(*record());
}

vec2 rigid_body::velocity() const {
  if (b2Body* b = body()) {
    const b2Vec2 v = b->GetLinearVelocity();
    if (v.x == last_set_vx_ && v.y == last_set_vy_) return velocity_;
    return {world()->to_units(v.x), world()->to_units(v.y)};
  }
  if (type_ == body_type::static_body) return {};
  return velocity_;
}

void rigid_body::set_velocity(vec2 v) {
  if (!finite(v)) {
    log::debug("physics: non-finite velocity ignored on '" + object().name() + "'");
    return;
  }
  velocity_ = v;
  if (b2Body* b = body()) {
    last_set_vx_ = world()->to_m(v.x);
    last_set_vy_ = world()->to_m(v.y);
    b->SetLinearVelocity(b2Vec2(last_set_vx_, last_set_vy_));
  }
}

float rigid_body::angular_velocity() const {
  if (b2Body* b = body()) return b->GetAngularVelocity() * kRadToDeg;
  return type_ == body_type::static_body ? 0.0f : angular_velocity_;
}

void rigid_body::set_angular_velocity(float degrees_per_second) {
  if (!finite(degrees_per_second)) {
    log::debug("physics: non-finite angular velocity ignored on '" + object().name() + "'");
    return;
  }
  angular_velocity_ = degrees_per_second;
  if (b2Body* b = body()) b->SetAngularVelocity(fixed_rotation_ ? 0.0f : degrees_per_second * kDegToRad);
}

void rigid_body::set_gravity_scale(float s) {
  if (!finite(s)) {
    log::debug("physics: non-finite gravity scale ignored on '" + object().name() + "'");
    return;
  }
  gravity_scale_ = s;
  if (b2Body* b = body()) b->SetGravityScale(s);
}

void rigid_body::set_fixed_rotation(bool f) {
  fixed_rotation_ = f;
  if (b2Body* b = body()) {
    b->SetFixedRotation(f);
    world()->apply_mass(*record());
  }
}

void rigid_body::set_mass(float m) {
  if (!finite(m) || m <= 0.0f) {
    log::debug("physics: mass must be positive, ignored on '" + object().name() + "'");
    return;
  }
  mass_ = m;
  if (body() != nullptr) world()->apply_mass(*record());
}

void rigid_body::set_linear_damping(float d) {
  if (!finite(d) || d < 0.0f) {
    log::debug("physics: linear damping must be >= 0, ignored on '" + object().name() + "'");
    return;
  }
  linear_damping_ = d;
  if (b2Body* b = body()) b->SetLinearDamping(d);
}

vec2 rigid_body::position() const {
  if (b2Body* b = body()) {
    const b2Vec2 p = b->GetPosition();
    return {world()->to_units(p.x), world()->to_units(p.y)};
  }
  return object().world_position().xy();
}

// ---- colliders ----

collider::~collider() {
  if (physics_world* w = world()) w->detach(*this);
}

void collider::set_offset(vec2 o) {
  if (!finite(o)) {
    log::debug("physics: non-finite collider offset ignored");
    return;
  }
  offset_ = o;
}

void collider::set_friction(float f) {
  if (!finite(f) || f < 0.0f) {
    log::debug("physics: friction must be >= 0, ignored");
    return;
  }
  friction_ = f;
}

void collider::set_bounciness(float b) {
  if (!finite(b) || b < 0.0f) {
    log::debug("physics: bounciness must be >= 0, ignored");
    return;
  }
  bounciness_ = b;
}

void box_collider::set_size(vec2 s) {
  if (!finite(s) || s.x < 0.0f || s.y < 0.0f) {
    log::debug("physics: box size must be finite and >= 0, ignored");
    return;
  }
  size_ = s;
}

void circle_collider::set_radius(float r) {
  if (!finite(r) || r < 0.0f) {
    log::debug("physics: circle radius must be finite and >= 0, ignored");
    return;
  }
  radius_ = r;
}

// ---- target_joint ----

target_joint::~target_joint() {
  if (physics_world* w = world()) w->detach(*this);
}

bool target_joint::in_world() const {
  const body_record* r = record();
  return r != nullptr && r->joint != nullptr;
}

void target_joint::set_target(vec2 p) {
  if (!finite(p)) {
    log::debug("physics: non-finite joint target ignored");
    return;
  }
  target_ = p;
  has_target_ = true;
}

void target_joint::set_max_force(float f) {
  if (!finite(f) || f < 0.0f) {
    log::debug("physics: joint max force must be >= 0, ignored");
    return;
  }
  max_force_ = f;
}

void target_joint::set_frequency(float hz) {
  if (!finite(hz) || hz <= 0.0f) {
    log::debug("physics: joint frequency must be > 0, ignored");
    return;
  }
  frequency_ = hz;
}

void target_joint::set_damping_ratio(float r) {
  if (!finite(r) || r < 0.0f) {
    log::debug("physics: joint damping ratio must be >= 0, ignored");
    return;
  }
  damping_ratio_ = r;
}

// ---- contact_listener ----

void contact_listener::contact_begin(scene_object& other) {
  if (!handler_) return;
  // A copy, so a handler that replaces itself does not destroy the function it runs in.
  handler h = handler_;
  h(other.name(), other);
}

// ---- physics_world ----

physics_world::physics_world(vec2 gravity, float pixels_per_meter) : gravity_(gravity), ppm_(pixels_per_meter) {
  if (!finite(ppm_) || ppm_ <= 0.0f) {
    log::debug("physics: pixels per meter must be > 0, using the default");
    ppm_ = default_pixels_per_meter;
  }
  if (!finite(gravity_)) {
    log::debug("physics: non-finite gravity, using the default");
    gravity_ = default_gravity;
  }
  world_ = std::make_unique<b2World>(b2Vec2(to_m(gravity_.x), to_m(gravity_.y)));
  // Bodies never sleep: a sleeping body misses teleports, gravity changes and trigger entries.
  world_->SetAllowSleeping(false);
  // Nothing here applies forces (gravity and velocities only), so there are none to clear after a step.
  world_->SetAutoClearForces(false);
  listener_ = std::make_unique<detail::physics_contacts>(*this);
  world_->SetContactListener(listener_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  touches_.reserve(64);
  pending_.reserve(64);
  overlaps_.reserve(64);
  dynamic_overlaps_.reserve(64);
  overlaps_next_.reserve(64);
  entries_.reserve(64);
  dynamic_entries_.reserve(64);
  awake_.reserve(128);
  still_.reserve(128);
  busy_.reserve(128);
  woken_.reserve(128);
  merged_.reserve(128);
}

physics_world::~physics_world() {
  // The scene destroys its systems before its objects: the components outlive the world and must not
  // reach into it from their destructors.
  for (auto& r : records_) {
    if (r->obj->watcher() == r.get()) r->obj->set_watcher(nullptr);
    if (r->rb != nullptr) {
      r->rb->world_ = nullptr;
      r->rb->record_ = nullptr;
    }
    for (collider* c : r->colliders) {
      c->world_ = nullptr;
      c->record_ = nullptr;
      c->fixture_ = nullptr;
      c->own_.reset();
    }
    if (r->joint_comp != nullptr) {
      r->joint_comp->world_ = nullptr;
      r->joint_comp->record_ = nullptr;
    }
  }
  world_->SetContactListener(nullptr);
  world_.reset();  // frees every body, fixture and joint
  records_.clear();
}

void physics_world::set_gravity(vec2 g) {
  if (!finite(g)) {
    log::debug("physics: non-finite gravity ignored");
    return;
  }
  gravity_ = g;
  world_->SetGravity(b2Vec2(to_m(g.x), to_m(g.y)));
}

bool physics_world::set_pixels_per_meter(float ppm) {
  if (!finite(ppm) || ppm <= 0.0f) {
    log::debug("physics: pixels per meter must be > 0, ignored");
    return false;
  }
  if (body_count() > 0) {
    log::debug("physics: pixels per meter can only change before bodies exist, ignored");
    return false;
  }
  ppm_ = ppm;
  world_->SetGravity(b2Vec2(to_m(gravity_.x), to_m(gravity_.y)));
  return true;
}

void physics_world::set_iterations(int velocity_iterations, int position_iterations) {
  velocity_iterations_ = std::clamp(velocity_iterations, 1, 100);
  position_iterations_ = std::clamp(position_iterations, 1, 100);
}

void physics_world::set_continuous(bool on) {
  continuous_ = on;
  world_->SetContinuousPhysics(on);
}

std::size_t physics_world::body_count() const {
  std::size_t n = 0;
  for (const auto& r : records_) n += r->body != nullptr ? 1 : 0;
  return n;
}

// ---- registration ----

body_record& physics_world::record_for(scene_object& o) {
  for (auto& r : records_) {
    if (r->obj == &o) {
      r->wake();  // a component joins or leaves
      return *r;
    }
  }
  records_.push_back(std::make_unique<body_record>());
  body_record& r = *records_.back();
  r.obj = &o;
  r.id = next_id_++;
  r.world = this;
  o.set_watcher(&r);
  r.wake();
  return r;
}

void physics_world::attach(physics_component& c) {
  if (c.world_ != nullptr) return;
  scene_object& o = c.object();
  if (auto* rb = dynamic_cast<rigid_body*>(&c)) {
    body_record& r = record_for(o);
    if (r.rb != nullptr) {
      log::debug("physics: a second rigid_body on '" + o.name() + "' is ignored");
      return;
    }
    r.rb = rb;
    if (r.body != nullptr) apply_body_props(r);  // the object had an implicit static body
  } else if (auto* col = dynamic_cast<collider*>(&c)) {
    body_record& r = record_for(o);
    col->id_ = next_id_++;
    r.colliders.push_back(col);
  } else if (auto* j = dynamic_cast<target_joint*>(&c)) {
    body_record& r = record_for(o);
    if (r.joint_comp != nullptr) {
      log::debug("physics: a second target_joint on '" + o.name() + "' is ignored");
      return;
    }
    r.joint_comp = j;
  } else {
    return;
  }
  c.world_ = this;
  c.record_ = &record_for(o);
}

void physics_world::detach(rigid_body& c) {
  body_record* r = c.record_;
  c.world_ = nullptr;
  c.record_ = nullptr;
  if (r == nullptr) return;
  r->wake();
  r->rb = nullptr;
  if (r->body != nullptr) {
    destroy_joint(*r);  // only dynamic bodies are pulled
    r->body->SetType(b2_staticBody);
  }
  if (r->colliders.empty() && r->joint_comp == nullptr) remove_record(r);
}

void physics_world::detach(collider& c) {
  body_record* r = c.record_;
  if (r != nullptr) {
    r->wake();
    if (c.in_world()) {
      destroy_fixture(c);
      r->mass_dirty = true;
    }
    r->colliders.erase(std::remove(r->colliders.begin(), r->colliders.end(), &c), r->colliders.end());
  }
  c.world_ = nullptr;
  c.record_ = nullptr;
  if (r != nullptr && r->rb == nullptr && r->colliders.empty() && r->joint_comp == nullptr) remove_record(r);
}

void physics_world::detach(target_joint& c) {
  body_record* r = c.record_;
  c.world_ = nullptr;
  c.record_ = nullptr;
  if (r == nullptr) return;
  r->wake();
  destroy_joint(*r);
  r->joint_comp = nullptr;
  if (r->rb == nullptr && r->colliders.empty()) remove_record(r);
}

void physics_world::remove_record(body_record* r) {
  if (r->obj->watcher() == r) r->obj->set_watcher(nullptr);
  if (r->listed) {
    std::erase(busy_, r);
    std::erase(woken_, r);
  }
  destroy_joint(*r);
  for (collider* c : r->colliders) {
    if (c->in_world()) destroy_fixture(*c);
  }
  if (r->body != nullptr) {
    world_->DestroyBody(r->body);
    r->body = nullptr;
  }
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [r](const touch& t) { return t.a == r || t.b == r; }),
                 touches_.end());
  for (auto& p : pending_) {
    if (p.first == r || p.second == r) p = {nullptr, nullptr};
  }
  records_.erase(std::remove_if(records_.begin(), records_.end(), [r](const auto& u) { return u.get() == r; }),
                 records_.end());
}

// ---- bodies ----

void physics_world::apply_body_props(body_record& r) {
  b2Body* b = r.body;
  if (rigid_body* rb = r.rb) {
    b->SetType(to_b2(rb->type_));
    b->SetFixedRotation(rb->fixed_rotation_);
    b->SetGravityScale(rb->gravity_scale_);
    b->SetLinearDamping(rb->linear_damping_);
    rb->last_set_vx_ = to_m(rb->velocity_.x);
    rb->last_set_vy_ = to_m(rb->velocity_.y);
    b->SetLinearVelocity(b2Vec2(rb->last_set_vx_, rb->last_set_vy_));
    b->SetAngularVelocity(rb->fixed_rotation_ ? 0.0f : rb->angular_velocity_ * kDegToRad);
  } else {
    b->SetType(b2_staticBody);
  }
  apply_mass(r);
}

void physics_world::make_body(body_record& r, bool enabled) {
  vec2 pos = r.obj->world_position().xy();
  float rot = r.obj->world_rotation();
  if (!finite(pos) || !finite(rot)) {
    log::debug("physics: non-finite position of '" + r.obj->name() + "', body starts at the origin");
    r.warned_position = true;
    pos = {};
    rot = 0.0f;
  }
  b2BodyDef bd;
  bd.type = b2_staticBody;
  bd.position.Set(to_m(pos.x), to_m(pos.y));
  bd.angle = rot * kDegToRad;
  bd.allowSleep = false;
  bd.enabled = enabled;
  bd.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
  r.body = world_->CreateBody(&bd);
  r.last_pos = pos;
  r.last_rot = rot;
  apply_body_props(r);
  r.body_pos = r.body->GetPosition();
  r.body_angle = r.body->GetAngle();
}

void physics_world::apply_mass(body_record& r) {
  r.mass_dirty = false;
  b2Body* b = r.body;
  if (b == nullptr || b->GetType() != b2_dynamicBody) return;
  // The mass is the rigid body's, whatever the colliders' area; the inertia keeps the shapes' spread.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  const float m = r.rb != nullptr ? r.rb->mass_ : 1.0f;
  if (md.mass > 0.0f) {
    md.I *= m / md.mass;
  } else {
    md.center.SetZero();
    md.I = 0.0f;
  }
  md.mass = m;
  b->SetMassData(&md);
}

// ---- fixtures ----

bool physics_world::shape_in_meters(const body_record& r, collider& c, vec2 ws, float out[4]) {
  float a = 0.0f;
  float b = 0.0f;
  if (c.box_) {
    const vec2 size = static_cast<box_collider&>(c).size();
    a = std::max(kMinExtent, to_m(std::fabs(size.x * ws.x)) * 0.5f);
    b = std::max(kMinExtent, to_m(std::fabs(size.y * ws.y)) * 0.5f);
  } else {
    const float radius = static_cast<circle_collider&>(c).radius();
    a = std::max(kMinExtent, to_m(radius * std::max(std::fabs(ws.x), std::fabs(ws.y))));
  }
  out[0] = a;
  out[1] = b;
  out[2] = to_m(c.offset_.x * ws.x);
  out[3] = to_m(c.offset_.y * ws.y);
  for (int i = 0; i < 4; ++i) {
    if (!finite(out[i])) {
      if (!c.warned_) log::debug("physics: collider on '" + r.obj->name() + "' has a non-finite size, left out");
      c.warned_ = true;
      return false;
    }
  }
  return true;
}

void physics_world::make_fixture(body_record& r, collider& c, const float s[4]) {
  b2PolygonShape poly;
  b2CircleShape circle;
  b2FixtureDef fd;
  if (c.box_) {
    poly.SetAsBox(s[0], s[1], b2Vec2(s[2], s[3]), 0.0f);
    fd.shape = &poly;
  } else {
    circle.m_radius = s[0];
    circle.m_p.Set(s[2], s[3]);
    fd.shape = &circle;
  }
  fd.density = 1.0f;
  fd.friction = c.friction_;
  fd.restitution = c.bounciness_;
  fd.isSensor = c.trigger_;
  fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.fixture_ = r.body->CreateFixture(&fd);
  pairs_due_ = true;
  c.built_a_ = s[0];
  c.built_b_ = s[1];
  c.built_cx_ = s[2];
  c.built_cy_ = s[3];
  c.built_trigger_ = c.trigger_;
  c.built_friction_ = c.friction_;
  c.built_bounciness_ = c.bounciness_;
}

void physics_world::make_own(collider& c, const float s[4]) {
  if (c.own_ == nullptr) c.own_.reset(new detail::own_shape);
  detail::own_shape& o = *c.own_;
  o.box = c.box_;
  o.placed = false;
  if (c.box_) {
    o.poly.SetAsBox(s[0], s[1], b2Vec2(s[2], s[3]), 0.0f);
  } else {
    o.circle.m_radius = s[0];
    o.circle.m_p.Set(s[2], s[3]);
  }
  c.built_a_ = s[0];
  c.built_b_ = s[1];
  c.built_cx_ = s[2];
  c.built_cy_ = s[3];
  c.built_trigger_ = true;
  c.built_friction_ = c.friction_;
  c.built_bounciness_ = c.bounciness_;
}

void physics_world::end_overlaps_of(const collider& c) {
  for (auto* held : {&overlaps_, &dynamic_overlaps_}) {
    for (std::size_t i = 0; i < held->size();) {
      if ((*held)[i].a == &c || (*held)[i].b == &c) {
        const fixture_pair p = (*held)[i];
        held->erase(held->begin() + static_cast<std::ptrdiff_t>(i));
        touch_end(p.a, p.b);
      } else {
        ++i;
      }
    }
  }
}

void physics_world::destroy_fixture(collider& c) {
  if (!c.in_world()) return;
  // Overlaps this world tracks itself end here; Box2D ends its own contacts inside DestroyFixture.
  end_overlaps_of(c);
  c.own_.reset();
  if (b2Fixture* f = c.fixture_) {
    f->GetBody()->DestroyFixture(f);
    c.fixture_ = nullptr;
  }
}

void physics_world::sync_colliders(body_record& r) {
  vec2 ws{};
  bool have_ws = false;
  const bool dynamic = r.body->GetType() == b2_dynamicBody;
  for (collider* c : r.colliders) {
    if (!c->enabled()) {
      if (c->in_world()) {
        destroy_fixture(*c);
        r.mass_dirty = true;
      }
      continue;
    }
    if (!have_ws) {
      ws = r.obj->world_scale();
      have_ws = true;
    }
    float w = 0.0f;
    float h = 0.0f;
    if (c->box_) {
      const vec2 size = static_cast<box_collider&>(*c).size();
      w = size.x;
      h = size.y;
    } else {
      w = static_cast<circle_collider&>(*c).radius();
    }
    // A trigger on a body that does not move by itself is the world's to test; anything else is Box2D's.
    const bool own = c->trigger_ && !dynamic;
    if (own ? c->fixture_ != nullptr : c->own_ != nullptr) {
      // Handed from one to the other: a running contact ends here and begins anew where it goes on.
      destroy_fixture(*c);
      r.mass_dirty = true;
    }
    // Most steps change nothing about a shape: the same inputs make the same meters.
    const bool same = c->in_world() && w == c->from_w_ && h == c->from_h_ && c->offset_.x == c->from_ox_ &&
                      c->offset_.y == c->from_oy_ && ws.x == c->from_sx_ && ws.y == c->from_sy_;
    if (!same) {
      float s[4];
      if (!shape_in_meters(r, *c, ws, s)) {
        if (c->in_world()) {
          destroy_fixture(*c);
          r.mass_dirty = true;
        }
        continue;
      }
      c->from_w_ = w;
      c->from_h_ = h;
      c->from_ox_ = c->offset_.x;
      c->from_oy_ = c->offset_.y;
      c->from_sx_ = ws.x;
      c->from_sy_ = ws.y;
      if (own) {
        // Built or reshaped in place: a running contact goes on.
        make_own(*c, s);
        continue;
      }
      b2Fixture* f = c->fixture_;
      if (f == nullptr) {
        make_fixture(r, *c, s);
        r.mass_dirty = true;
        continue;
      }
      if (s[0] != c->built_a_ || s[1] != c->built_b_ || s[2] != c->built_cx_ || s[3] != c->built_cy_) {
        // Reshaped in place, so a running contact goes on (no second begin for a resize).
        if (c->box_) {
          static_cast<b2PolygonShape*>(f->GetShape())->SetAsBox(s[0], s[1], b2Vec2(s[2], s[3]), 0.0f);
        } else {
          auto* circle = static_cast<b2CircleShape*>(f->GetShape());
          circle->m_radius = s[0];
          circle->m_p.Set(s[2], s[3]);
        }
        c->built_a_ = s[0];
        c->built_b_ = s[1];
        c->built_cx_ = s[2];
        c->built_cy_ = s[3];
        r.mass_dirty = true;
        r.refresh_proxies = true;
      }
    }
    b2Fixture* f = c->fixture_;
    if (f == nullptr) continue;
    // Compared with what was handed over, which Box2D keeps as given, so the fixture stays untouched.
    if (c->built_trigger_ != c->trigger_) {
      f->SetSensor(c->trigger_);
      c->built_trigger_ = c->trigger_;
    }
    if (c->built_friction_ != c->friction_) {
      f->SetFriction(c->friction_);
      c->built_friction_ = c->friction_;
    }
    if (c->built_bounciness_ != c->bounciness_) {
      f->SetRestitution(c->bounciness_);
      c->built_bounciness_ = c->bounciness_;
    }
  }
}

// ---- joints ----

void physics_world::destroy_joint(body_record& r) {
  if (r.joint == nullptr) return;
  world_->DestroyJoint(r.joint);
  r.joint = nullptr;
}

void physics_world::sync_joint(body_record& r) {
  target_joint* j = r.joint_comp;
  b2Body* b = r.body;
  const bool want = j != nullptr && j->enabled() && b != nullptr && b->IsEnabled() && b->GetType() == b2_dynamicBody;
  if (!want) {
    destroy_joint(r);
    return;
  }
  const float m = b->GetMass();
  const float omega = 2.0f * kPi * j->frequency_;
  const float stiffness = m * omega * omega;
  const float damping = 2.0f * m * j->damping_ratio_ * omega;
  const float max_force = to_m(j->max_force_);  // mass x units / s^2 -> kg x m / s^2
  if (r.joint == nullptr) {
    if (!j->has_target_) {
      const b2Vec2 p = b->GetPosition();
      j->target_ = {to_units(p.x), to_units(p.y)};
      j->has_target_ = true;
    }
    b2MouseJointDef jd;
    jd.bodyA = ground_;
    jd.bodyB = b;
    jd.target = b->GetPosition();  // anchors the pull at the body's origin
    jd.maxForce = max_force;
    jd.stiffness = stiffness;
    jd.damping = damping;
    r.joint = static_cast<b2MouseJoint*>(world_->CreateJoint(&jd));
  }
  r.joint->SetMaxForce(max_force);
  r.joint->SetStiffness(stiffness);
  r.joint->SetDamping(damping);
  const b2Vec2 t(to_m(j->target_.x), to_m(j->target_.y));
  if (t.x != r.joint->GetTarget().x || t.y != r.joint->GetTarget().y) r.joint->SetTarget(t);
}

// ---- the step ----

void physics_world::sync_before(body_record& r, float dt) {
  const bool active =
      r.obj->active_in_hierarchy() && (r.rb == nullptr || (r.rb->simulated_ && r.rb->enabled()));
  if (r.body == nullptr) make_body(r, active);
  b2Body* b = r.body;
  const b2BodyType type = to_b2(r.type());
  if (b->GetType() != type) {
    b->SetType(type);
    r.mass_dirty = true;
  }
  if (!active) {
    // Nothing of a switched-off body takes part in the step: its shapes, mass and place wait until it is on.
    if (b->IsEnabled()) b->SetEnabled(false);
    destroy_joint(r);
    r.idle = true;
    return;
  }
  // Shapes are brought up to date before a body comes on, so Box2D takes in the ones it has now.
  sync_colliders(r);
  if (!b->IsEnabled()) {
    b->SetEnabled(true);
    pairs_due_ = true;
  }
  if (r.mass_dirty) apply_mass(r);

  {
    const vec2 pos = r.obj->world_position().xy();
    const float rot = r.obj->world_rotation();
    if (!finite(pos) || !finite(rot)) {
      if (!r.warned_position) log::debug("physics: non-finite position of '" + r.obj->name() + "' ignored");
      r.warned_position = true;
    } else if (pos != r.last_pos || rot != r.last_rot) {
      const b2Vec2 target(to_m(pos.x), to_m(pos.y));
      const b2Vec2 delta = target - b->GetPosition();
      if (type == b2_kinematicBody && rot == r.last_rot && delta.LengthSquared() <= kMaxKinematicMove * kMaxKinematicMove) {
        // Driven there during the step, so it pushes what is in the way.
        r.saved_velocity = b->GetLinearVelocity();
        b->SetLinearVelocity((1.0f / dt) * delta);
        r.kinematic_move = true;
      } else {
        b->SetTransform(target, rot * kDegToRad);
        pairs_due_ = true;
        r.refresh_proxies = false;
      }
      r.last_pos = pos;
      r.last_rot = rot;
    }
    if (r.refresh_proxies) {
      b->SetTransform(b->GetPosition(), b->GetAngle());
      pairs_due_ = true;
    }
    r.refresh_proxies = false;
    r.body_pos = b->GetPosition();
    r.body_angle = b->GetAngle();
    if (type != b2_staticBody) ++moving_;
    awake_.push_back(&r);
    if (type != b2_dynamicBody) still_.push_back(&r);
  }
  if (r.joint_comp != nullptr || r.joint != nullptr) sync_joint(r);
}

void physics_world::sync_after(body_record& r) {
  b2Body* b = r.body;
  if (b == nullptr || !b->IsEnabled()) return;
  if (r.kinematic_move) {
    // The object is where the code put it; the body followed.
    b->SetLinearVelocity(r.saved_velocity);
    r.kinematic_move = false;
    r.body_pos = b->GetPosition();
    r.body_angle = b->GetAngle();
    return;
  }
  if (b->GetType() == b2_staticBody) return;
  const b2Vec2 p = b->GetPosition();
  const float a = b->GetAngle();
  if (p.x != r.body_pos.x || p.y != r.body_pos.y) {
    const float z = r.obj->world_position().z;
    r.obj->set_world_position({to_units(p.x), to_units(p.y), z});
    r.last_pos = r.obj->world_position().xy();
    r.body_pos = p;
  }
  if (a != r.body_angle) {
    const float parent_rot = r.obj->world_rotation() - r.obj->local_rotation();
    r.obj->set_local_rotation(a * kRadToDeg - parent_rot);
    r.last_rot = r.obj->world_rotation();
    r.body_angle = a;
  }
}

namespace {

using detail::core_rect;

// A shape's core as an axis-aligned rectangle: centre and half extents in meters. A circle's core is its
// centre point. The boxes are built unrotated on their body, so their core is a rectangle as long as the body
// is not turned; false for anything else.
bool shape_core(const b2Shape& s, const b2Transform& xf, core_rect& out) {
  const b2Shape* shape = &s;
  if (shape->GetType() == b2Shape::e_circle) {
    const b2Vec2 c = b2Mul(xf, static_cast<const b2CircleShape*>(shape)->m_p);
    out = {c.x, c.y, 0.0f, 0.0f, shape->m_radius};
    return true;
  }
  if (shape->GetType() != b2Shape::e_polygon || xf.q.s != 0.0f || xf.q.c != 1.0f) return false;
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  if (poly->m_count != 4) return false;
  const b2Vec2* v = poly->m_vertices;
  const b2Vec2 lo = v[0];
  const b2Vec2 hi = v[2];
  // The corners in the order SetAsBox gives them, or not a plain box.
  if (!(v[1].x == hi.x && v[1].y == lo.y && v[3].x == lo.x && v[3].y == hi.y && lo.x <= hi.x && lo.y <= hi.y)) {
    return false;
  }
  out = {xf.p.x + 0.5f * (lo.x + hi.x), xf.p.y + 0.5f * (lo.y + hi.y), 0.5f * (hi.x - lo.x), 0.5f * (hi.y - lo.y),
         shape->m_radius};
  return true;
}

// Box2D's overlap test works in world coordinates, so its error grows with their size: a few float steps of
// the largest coordinate. This is ten times that, for coordinates up to `size` meters.
float test_margin(float size) { return 64.0f * b2_epsilon * (1.0f + size); }

// Decides the plain cases of b2TestOverlap from the cores' distance: -1 when the shapes are clearly apart,
// 1 when they clearly overlap, 0 when it is close enough to the edge that Box2D's own test must settle it.
// Beyond the margin the plain cases come out as that test would. Cores that overlap count by how deep they
// do, so a shape well inside another is plain at any distance from the origin.
int plain_overlap(const core_rect& a, const core_rect& b) {
  // Signed distances between the cores along each axis (negative: they overlap on that axis).
  const float sx = std::fabs(a.cx - b.cx) - (a.hx + b.hx);
  const float sy = std::fabs(a.cy - b.cy) - (a.hy + b.hy);
  const float reach = a.radius + b.radius;
  const float size = std::max({std::fabs(a.cx), std::fabs(a.cy), std::fabs(b.cx), std::fabs(b.cy)}) +
                     std::max({a.hx, a.hy, b.hx, b.hy}) + reach;
  const float margin = test_margin(size);
  if (sx <= 0.0f && sy <= 0.0f) return reach - std::max(sx, sy) > margin ? 1 : 0;
  const float gx = std::max(0.0f, sx);
  const float gy = std::max(0.0f, sy);
  const float d2 = gx * gx + gy * gy;
  const float far = reach + margin;
  if (d2 > far * far) return -1;
  const float near = reach - margin;
  if (near > 0.0f && d2 < near * near) return 1;
  return 0;
}

}  // namespace

namespace {

float box_size(const b2AABB& box) {
  return std::max(std::max(std::fabs(box.lowerBound.x), std::fabs(box.lowerBound.y)),
                  std::max(std::fabs(box.upperBound.x), std::fabs(box.upperBound.y)));
}

}  // namespace

void physics_world::add_entry(std::vector<overlap_entry>& to, const collider& c, bool own) {
  const b2Body* b = c.record_->body;
  const b2Transform& xf = b->GetTransform();
  if (own) {
    detail::own_shape& o = *c.own_;
    const std::uint32_t at[4] = {std::bit_cast<std::uint32_t>(xf.p.x), std::bit_cast<std::uint32_t>(xf.p.y),
                                 std::bit_cast<std::uint32_t>(xf.q.s), std::bit_cast<std::uint32_t>(xf.q.c)};
    if (!o.placed || !std::equal(at, at + 4, o.at)) {
      o.shape()->ComputeAABB(&o.aabb, xf, 0);
      o.margin = test_margin(box_size(o.aabb));
      o.has_core = shape_core(*o.shape(), xf, o.core);
      std::copy(at, at + 4, o.at);
      o.placed = true;
    }
    to.push_back({&c, o.shape(), b, c.id_, o.aabb.lowerBound.x, o.aabb.lowerBound.y, o.aabb.upperBound.x,
                  o.aabb.upperBound.y, o.margin, o.core, o.has_core, true, true});
    return;
  }
  const b2Shape* shape = c.fixture_->GetShape();
  const b2AABB& box = c.fixture_->GetAABB(0);
  overlap_entry e{&c,
                  shape,
                  b,
                  c.id_,
                  box.lowerBound.x,
                  box.lowerBound.y,
                  box.upperBound.x,
                  box.upperBound.y,
                  test_margin(box_size(box)),
                  {},
                  false,
                  c.fixture_->IsSensor(),
                  false};
  e.has_core = shape_core(*shape, xf, e.core);
  to.push_back(e);
}

namespace {

// Whether two entries' shapes overlap by Box2D's test: their boxes first (Box2D's test, ends included, is
// surely right beyond the margin), then their cores where plain, else Box2D's own test.
template <class entry>
bool entries_overlap(const entry& t, const entry& o) {
  const float gap = std::max(std::max(o.lx - t.ux, t.lx - o.ux), std::max(o.ly - t.uy, t.ly - o.uy));
  if (gap > std::max(t.margin, o.margin)) return false;
  const int plain = t.has_core && o.has_core ? plain_overlap(t.core, o.core) : 0;
  if (plain != 0) return plain > 0;
  // A polygon first, as Box2D orders a contact of a box and a circle.
  const bool swap = t.shape->GetType() == b2Shape::e_circle && o.shape->GetType() != b2Shape::e_circle;
  const entry& a = swap ? o : t;
  const entry& b = swap ? t : o;
  return b2TestOverlap(a.shape, 0, b.shape, 0, a.body->GetTransform(), b.body->GetTransform());
}

}  // namespace

void physics_world::update_overlaps(std::vector<fixture_pair>& held) {
  const auto less = [](const fixture_pair& x, const fixture_pair& y) {
    return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb;
  };
  const auto same = [](const fixture_pair& x, const fixture_pair& y) { return x.ida == y.ida && x.idb == y.idb; };
  std::sort(overlaps_next_.begin(), overlaps_next_.end(), less);
  overlaps_next_.erase(std::unique(overlaps_next_.begin(), overlaps_next_.end(), same), overlaps_next_.end());
  // Both lists are sorted: walk them together.
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < held.size() || j < overlaps_next_.size()) {
    if (j == overlaps_next_.size() || (i < held.size() && less(held[i], overlaps_next_[j]))) {
      touch_end(held[i].a, held[i].b);
      ++i;
    } else if (i == held.size() || less(overlaps_next_[j], held[i])) {
      touch_begin(overlaps_next_[j].a, overlaps_next_[j].b);
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  held.swap(overlaps_next_);
  overlaps_next_.clear();
}

namespace {

// Calls pair(a, b) for each two entries whose boxes come within their margins of each other: the entries
// sorted by their left sides, each meets those that start before its right side ends. The sort moves indices,
// not the entries; it puts them in the same order either way.
template <class entry, class fn>
void sweep(const std::vector<entry>& entries, std::vector<std::uint32_t>& order, fn&& pair) {
  order.resize(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(),
            [&entries](std::uint32_t a, std::uint32_t b) { return entries[a].lx < entries[b].lx; });
  float reach = 0.0f;
  for (const entry& e : entries) reach = std::max(reach, e.margin);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const entry& t = entries[order[i]];
    for (std::size_t k = i + 1; k < order.size() && !(entries[order[k]].lx - t.ux > reach); ++k) {
      pair(t, entries[order[k]]);
    }
  }
}

}  // namespace

void physics_world::overlap_pass() {
  // Every trigger on a static or kinematic body meets the shapes of the other such bodies, after the step.
  entries_.clear();
  for (body_record* rp : still_) {
    for (collider* c : rp->colliders) {
      if (c->own_ != nullptr) {
        add_entry(entries_, *c, true);
      } else if (c->fixture_ != nullptr) {
        add_entry(entries_, *c, false);
      }
    }
  }
  sweep(entries_, order_, [this](const overlap_entry& t, const overlap_entry& o) {
    if (t.body == o.body || !(t.sensor || o.sensor) || !entries_overlap(t, o)) return;
    if (t.id < o.id) {
      overlaps_next_.push_back({t.id, o.id, t.col, o.col});
    } else {
      overlaps_next_.push_back({o.id, t.id, o.col, t.col});
    }
  });
  update_overlaps(overlaps_);
  // What went out of touch with a dynamic body before the step is let go only now: a body that stopped being
  // dynamic goes on touching the trigger it lies in.
  for (const fixture_pair& p : ended_) touch_end(p.a, p.b);
  ended_.clear();
}

void physics_world::dynamic_overlap_pass() {
  // The triggers this world keeps meet the shapes of the dynamic bodies where the step finds them, as Box2D
  // meets a trigger of its own.
  dynamic_entries_.clear();
  bool any_dynamic = false;
  for (body_record* rp : awake_) {
    if (rp->body->GetType() != b2_dynamicBody) continue;
    for (collider* c : rp->colliders) any_dynamic = any_dynamic || c->fixture_ != nullptr;
  }
  if (any_dynamic) {
    for (body_record* rp : awake_) {
      const bool dynamic = rp->body->GetType() == b2_dynamicBody;
      for (collider* c : rp->colliders) {
        if (c->own_ != nullptr) {
          add_entry(dynamic_entries_, *c, true);
        } else if (dynamic && c->fixture_ != nullptr) {
          add_entry(dynamic_entries_, *c, false);
        }
      }
    }
    sweep(dynamic_entries_, order_, [this](const overlap_entry& t, const overlap_entry& o) {
      if (t.own == o.own || !entries_overlap(t, o)) return;
      if (t.id < o.id) {
        overlaps_next_.push_back({t.id, o.id, t.col, o.col});
      } else {
        overlaps_next_.push_back({o.id, t.id, o.col, t.col});
      }
    });
  }
  // Begins now; ends after the step's other passes (see overlap_pass).
  const auto less = [](const fixture_pair& x, const fixture_pair& y) {
    return x.ida != y.ida ? x.ida < y.ida : x.idb < y.idb;
  };
  std::sort(overlaps_next_.begin(), overlaps_next_.end(), less);
  std::size_t i = 0;
  for (const fixture_pair& p : overlaps_next_) {
    while (i < dynamic_overlaps_.size() && less(dynamic_overlaps_[i], p)) ended_.push_back(dynamic_overlaps_[i++]);
    if (i < dynamic_overlaps_.size() && !less(p, dynamic_overlaps_[i])) {
      ++i;
    } else {
      touch_begin(p.a, p.b);
    }
  }
  while (i < dynamic_overlaps_.size()) ended_.push_back(dynamic_overlaps_[i++]);
  dynamic_overlaps_.swap(overlaps_next_);
  overlaps_next_.clear();
}

void physics_world::touch_begin(const collider* ca, const collider* cb) {
  if (ca == nullptr || cb == nullptr || ca->record_ == nullptr || cb->record_ == nullptr) return;
  body_record* a = ca->record_;
  body_record* b = cb->record_;
  if (a == b) return;
  if (b->id < a->id) std::swap(a, b);
  for (touch& t : touches_) {
    if (t.a == a && t.b == b) {
      ++t.count;
      return;
    }
  }
  touches_.push_back({a, b, 1});
  pending_.emplace_back(a, b);
}

void physics_world::touch_end(const collider* ca, const collider* cb) {
  if (ca == nullptr || cb == nullptr || ca->record_ == nullptr || cb->record_ == nullptr) return;
  body_record* a = ca->record_;
  body_record* b = cb->record_;
  if (b->id < a->id) std::swap(a, b);
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    if (touches_[i].a == a && touches_[i].b == b) {
      if (--touches_[i].count <= 0) {
        touches_[i] = touches_.back();
        touches_.pop_back();
      }
      return;
    }
  }
}

void physics_world::deliver() {
  const auto tell = [](scene_object& self, scene_object& other) {
    // Index loop: a handler may add components to its object.
    for (std::size_t k = 0; k < self.components().size(); ++k) {
      if (auto* l = dynamic_cast<contact_listener*>(self.components()[k].get())) l->contact_begin(other);
    }
  };
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const auto [a, b] = pending_[i];
    if (a == nullptr || b == nullptr) continue;
    ++contacts_sent_;
    scene_object& oa = *a->obj;
    scene_object& ob = *b->obj;
    tell(oa, ob);
    tell(ob, oa);
  }
  pending_.clear();
}

void physics_world::fixed_step(float dt) {
  if (!finite(dt) || dt <= 0.0f) return;
  moving_ = 0;
  awake_.clear();
  still_.clear();
  if (!woken_.empty()) {
    // Both lists in the order the records were made (the order of their ids), as the step takes them.
    const auto by_id = [](const body_record* a, const body_record* b) { return a->id < b->id; };
    std::sort(woken_.begin(), woken_.end(), by_id);
    // Into a list of its own, since a merge in place takes a buffer from the heap each time.
    merged_.clear();
    std::merge(busy_.begin(), busy_.end(), woken_.begin(), woken_.end(), std::back_inserter(merged_), by_id);
    busy_.swap(merged_);
    woken_.clear();
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < busy_.size(); ++i) {
    body_record* r = busy_[i];
    sync_before(*r, dt);
    if (r->idle) {
      r->listed = false;
    } else {
      busy_[kept++] = r;
    }
  }
  busy_.resize(kept);
  dynamic_overlap_pass();
  if (moving_ == 0 && world_->GetContactCount() == 0 && dt == last_box2d_dt_) {
    // Only static bodies and nothing new: a Box2D step would move nothing and touch nothing, and would only
    // take in the broad-phase moves (which pair static bodies with none), as this does.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
  } else {
    world_->Step(dt, velocity_iterations_, position_iterations_);
    last_box2d_dt_ = dt;
    pairs_due_ = false;
  }
  // Nothing between the reading of the components and here switches a body on or off or changes its type.
  for (body_record* r : awake_) sync_after(*r);
  overlap_pass();
  ++steps_;
  deliver();
}

}  // namespace eng
