/*
 * Builds a JSON snapshot of the world without changing it. dumpWorld() writes the scene and clock,
 * then walks the object tree from its roots into one flat list, and adds the camera, material
 * offsets, registered state, preferences and log. An object's entry gathers its transforms and
 * what its components show. Keys that depend on a component are left out when the object has none
 * of that kind, so a reader must test for them.
 */
#include "platform/host/Dump.h"

#include "platform/core/Type.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/physics/BoxVolume.h"
#include "platform/physics/WorldBox.h"
#include "platform/render/Materials.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLabel.h"
#include "platform/view/Camera.h"

namespace plat {

namespace {

// An axis-aligned world box in the xy plane: {"min": [x, y], "max": [x, y]}.
nlohmann::json writeBounds(float x0, float y0, float x1, float y1) {
  // In nlohmann::json a brace list whose elements are all pairs starting with a string becomes an
  // object, while the inner lists of two numbers become arrays.
  return {{"min", {x0, y0}}, {"max", {x1, y1}}};
}

// The "sprite", "text" and "particles" keys describe the first component of their kind, as the
// contains() tests keep a later one from replacing it. The "components" array still lists later
// ones, in order, without those already removed.
nlohmann::json dumpObject(const Object& o) {
  nlohmann::json j;
  j["path"] = o.path();
  j["name"] = o.name;
  j["tag"] = o.tag;
  j["active"] = o.activeSelf();
  j["position"] = writeVec3(o.position());
  j["localPosition"] = writeVec3(o.localPosition);
  j["rotation"] = writeVec3(o.localRotation);
  j["scale"] = writeVec3(o.localScale);
  nlohmann::json comps = nlohmann::json::array();
  for (auto& c : o.components()) {
    if (c->removed()) continue;
    comps.push_back({{"type", c->type().name}, {"enabled", c->enabled()}});
    if (auto* s = dynamic_cast<const Sprite*>(c.get()); s && !j.contains("sprite")) {
      j["sprite"] = {{"image", s->image},
                     {"color", writeColor(s->color)},
                     {"order", s->order},
                     {"size", {s->size.x, s->size.y}}};
      if (!s->material.empty()) j["sprite"]["material"] = s->material;
      const Bounds b = s->worldBounds();
      j["sprite"]["bounds"] = writeBounds(b.min.x, b.min.y, b.max.x, b.max.y);
    }
    if (auto* t = dynamic_cast<const TextLabel*>(c.get()); t && !j.contains("text"))
      j["text"] = t->text;
    if (auto* p = dynamic_cast<const Particles*>(c.get()); p && !j.contains("particles"))
      j["particles"] = {{"playing", p->isPlaying()}, {"living", p->living().size()}};
    // Triggers and touch areas have separate keys, so an object with one of each reports both.
    if (auto* v = dynamic_cast<const BoxVolume*>(c.get())) {
      const char* key = v->isTrigger ? "trigger" : "touchArea";
      if (!j.contains(key)) {
        j[key] = {{"enabled", v->enabled()},
                  {"center", writeVec3(v->center)},
                  {"size", writeVec3(v->size)}};
        // Where it takes touches and triggers now (absent while it takes none).
        if (WorldBox box; activeWorldBox(*v, box)) {
          const float ex = box.extentX(), ey = box.extentY();
          j[key]["bounds"] = writeBounds(box.center.x - ex, box.center.y - ey, box.center.x + ex,
                                         box.center.y + ey);
        }
      }
    }
  }
  j["components"] = comps;
  return j;
}

// The texture offset of every material a living sprite names or that was set, by name.
nlohmann::json dumpMaterials(const World& world) {
  // The service may not exist; a material named by a sprite is then still listed, with a zero
  // offset.
  const Materials* known = world.findService<Materials>();
  nlohmann::json out = nlohmann::json::object();
  auto add = [&](const std::string& name) {
    Vec2 v = known ? known->offset(name) : Vec2{};
    out[name] = {v.x, v.y};
  };
  if (known)
    for (auto& [name, offset] : known->offsets()) add(name);
  // A name met twice is written again with the same value, since both loops go through add().
  for (auto& o : world.objects())
    for (auto& c : o->components())
      if (auto* s = dynamic_cast<const Sprite*>(c.get()); s && !s->material.empty())
        add(s->material);
  return out;
}

// Puts a parent before its children. The list is flat, so the nesting can be read from "path"
// alone.
void walk(const Object& o, nlohmann::json& out) {
  out.push_back(dumpObject(o));
  for (auto* c : o.children()) walk(*c, out);
}

}  // namespace

nlohmann::json dumpWorld(const World& world) {
  nlohmann::json j;
  j["scene"] = world.sceneName();
  j["frame"] = world.time.frameCount;
  j["time"] = world.time.time;
  nlohmann::json objs = nlohmann::json::array();
  for (Object* r : world.roots()) walk(*r, objs);
  j["objects"] = objs;
  // The "camera" key is present either way: null when the object or its Camera component is
  // missing.
  if (Object* cam = world.find("Main Camera"); cam && cam->get<Camera>()) {
    auto* c = cam->get<Camera>();
    j["camera"] = {
        {"position", writeVec3(cam->position())}, {"size", c->size}, {"aspect", c->aspect}};
  } else {
    j["camera"] = nullptr;
  }
  j["materials"] = dumpMaterials(world);
  j["state"] = stateRegistry().dump();
  j["prefs"] = world.prefs.toJson();
  j["log"] = world.log.lines();
  j["logDropped"] = world.log.dropped();  // older lines than those shown, kept only in the file
  return j;
}

}  // namespace plat
