/*
 * Turns JSON into game objects in two steps: BuildObject recursively creates objects, components
 * and children, then RunFixups runs the callbacks that were queued through Defer meanwhile. A Pass
 * holds one file's ids and callbacks, and m_pass points at the one being built; a nested template
 * swaps in its own and then puts the outer one back. LoadSceneText and Build are the outer entry
 * points and restart the object count that nested templates share. Until a file has passed both
 * steps its objects belong to local pointers, so a failure simply destroys them.
 */
#include "platform/SceneLoader.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/TypeRegistry.h"

namespace platform {

namespace {
// A template that includes itself is caught by its path in BuildObject; this limit bounds long
// chains of different templates.
constexpr int kMaxTemplateDepth = 16;
// Objects one scene or one template copy may build, templates inside it
// counted: a few templates that each include the next many times would
// otherwise multiply past any memory.
constexpr int kMaxObjectsPerBuild = 100'000;
}  // namespace

// Ids are looked up per file: each template copy gets a fresh Pass, so two copies of one template
// can hold the same ids without a clash, and a fixup inside a template finds only that template's
// ids.
struct SceneLoader::Pass final : SceneResolver {
    const TypeRegistry* registry = nullptr;
    // The pointers do not own. They stay valid while the tree is assembled, because moving a
    // unique_ptr does not move its object.
    std::map<std::string, GameObject*, std::less<>> ids;
    struct Fixup {
        std::string path;
        std::function<std::string(SceneResolver&)> fn;
    };
    // Run in the order they were queued, once all ids of the file are known, so a field may refer
    // to an object that comes later in the file.
    std::vector<Fixup> fixups;

    GameObject* FindObject(std::string_view id) override {
        auto it = ids.find(id);
        return it == ids.end() ? nullptr : it->second;
    }
    const TypeRegistry& Registry() override { return *registry; }
};

SceneLoader::SceneLoader(const TypeRegistry& registry, std::string assetsRoot)
    : m_registry(registry), m_assetsRoot(std::move(assetsRoot)) {}

SceneLoader::~SceneLoader() = default;

// Queues onto the file now being built. With no build under way m_pass is null and the call does
// nothing.
void SceneLoader::Defer(std::string jsonPath, std::function<std::string(SceneResolver&)> fixup) {
    if (m_pass) m_pass->fixups.push_back({std::move(jsonPath), std::move(fixup)});
}

// A sprite that fails to load becomes a placeholder named after the path, so the result is not
// null and the build goes on.
std::shared_ptr<Sprite> SceneLoader::LoadSprite(std::string_view path) {
    auto s = Resources::LoadSprite(path);  // logs a missing one
    return s ? s : Sprite::Missing(std::string(path));
}
std::shared_ptr<AudioClip> SceneLoader::LoadClip(std::string_view path) { return Resources::LoadAudioClip(path); }

std::shared_ptr<TemplateAsset> SceneLoader::LoadTemplate(std::string_view path, std::string& error) {
    return ReadTemplate(path, error);
}

// Successful reads are kept in m_templates under the path and shared with later callers. Failures
// are not kept, so the next call tries the disk again.
std::shared_ptr<TemplateAsset> SceneLoader::ReadTemplate(std::string_view path, std::string& error) {
    if (auto it = m_templates.find(path); it != m_templates.end()) return it->second;
    // Refuses a leading slash and ".." anywhere in the text, so a name such as "a..b" fails too,
    // before any file name is made from it.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) {
        error = "bad template path \"" + std::string(path) + "\"";
        return nullptr;
    }
    // Read here rather than through Resources, which logs lines of its own:
    // the caller reports the one error line.
    std::string file;
    // The first folder that has the file wins, so a path present in both is read from templates.
    for (const char* folder : {"/templates/", "/resources/"})
        if (std::string f = m_assetsRoot + folder + std::string(path) + ".json"; Files::Exists(f)) {
            file = std::move(f);
            break;
        }
    if (file.empty()) {
        error = "no template \"" + std::string(path) + "\"";
        return nullptr;
    }
    auto text = Files::ReadAllText(file);
    std::string err;
    auto j = text ? JsonText::Parse(*text, &err, true) : std::nullopt;
    if (!j || !j->is_object()) {
        // Three cases share this line: no text was read, the text parsed but is not an object, or
        // the parser left its own message in err.
        error = file + ": " + (!text ? "cannot be read" : j ? "a template must be one object" : err);
        return nullptr;
    }
    auto t = std::make_shared<TemplateAsset>();
    t->path = std::string(path);
    t->file = file;
    t->root = std::move(*j);
    m_templates.emplace(std::string(path), t);
    return t;
}

bool SceneLoader::LoadScene(const std::string& file, Scene& scene, std::string& error) {
    auto text = Files::ReadAllText(file);
    if (!text) {
        error = file + ": cannot be read";
        return false;
    }
    return LoadSceneText(*text, file, scene, error);
}

// `file` is used only in messages here. The scene itself is not changed until the whole text has
// been built and resolved.
bool SceneLoader::LoadSceneText(std::string_view text, const std::string& file, Scene& scene, std::string& error) {
    std::string parseError;
    auto j = JsonText::Parse(text, &parseError, true);
    if (!j) {
        error = file + ": " + parseError;
        return false;
    }
    ReadContext ctx;
    ctx.file = file;
    ctx.allowUnknownFields = false;  // scene data names only fields that exist, nested records too
    if (!j->is_object()) {
        ctx.Fail("a scene file is one object");
        error = ctx.error;
        return false;
    }
    // Read into a local that starts from the scene's present value: a file without the field keeps
    // that value, and a refused file leaves it untouched.
    float dragThreshold = scene.m_dragThreshold;
    // Only noted during the loop and built afterwards, so a fault in a top-level field is reported
    // before any object is made.
    const Json* objects = nullptr;
    for (auto it = j->begin(); it != j->end(); ++it) {
        ReadContext::Scope s(ctx, it.key());
        if (it.key() == "dragThreshold") {
            if (!it->is_number() || it->get<double>() < 0 || !detail::NumberToFloat(*it, dragThreshold))
                ctx.Fail("expected a number of pixels, at least 0");
        } else if (it.key() == "objects") {
            if (!it->is_array())
                ctx.Fail("expected a list of objects");
            else
                objects = &*it;
        } else {
            ctx.Fail("unknown field");
        }
        if (!ctx.error.empty()) break;
    }
    Pass pass;
    pass.registry = &m_registry;
    // BuildTemplateTree must not reset this count, or each nested template would start again from
    // zero and the limit would no longer cover the whole build.
    m_objectsBuilt = 0;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (ctx.error.empty() && objects) {
        Pass* outer = m_pass;
        m_pass = &pass;
        ReadContext::Scope s(ctx, "objects");
        for (size_t i = 0; i < objects->size() && ctx.error.empty(); ++i) {
            ReadContext::Scope e(ctx, "[" + std::to_string(i) + "]");
            if (auto obj = BuildObject((*objects)[i], ctx, pass)) roots.push_back(std::move(obj));
        }
        m_pass = outer;
    }
    // m_pass is already restored at this point, so a fixup that calls Defer cannot grow the list
    // RunFixups is walking.
    if (ctx.error.empty()) RunFixups(pass, ctx);
    if (!ctx.error.empty()) {
        error = ctx.error;
        return false;
    }
    // The commit point: all checks that can refuse the file lie above, so the scene gets the
    // threshold and all the roots together.
    scene.m_dragThreshold = dragThreshold;
    for (auto& r : roots) scene.AdoptRoot(std::move(r));
    return true;
}

// A parent takes precedence over a scene when both are given. On success the tree belongs to one
// of them and the returned pointer does not own it; with neither, the finished tree is destroyed
// on return.
GameObject* SceneLoader::Build(const TemplateAsset& tmpl, Scene* scene, GameObject* parent, std::string& error) {
    m_objectsBuilt = 0;
    auto obj = BuildTemplateTree(tmpl, error);
    if (!obj) return nullptr;
    GameObject* p = obj.get();
    if (parent)
        parent->AdoptChild(std::move(obj));
    else if (scene)
        scene->AdoptRoot(std::move(obj));
    else {
        error = tmpl.file + ": nowhere to place the copy";
        return nullptr;
    }
    return p;
}

// Builds one copy with its own context and Pass, so messages name the template's file and JSON
// paths start at its root. The depth test comes before anything is pushed and so needs no undoing:
// depths 0 to 15 build, a 17th nested level is refused.
std::unique_ptr<GameObject> SceneLoader::BuildTemplateTree(const TemplateAsset& tmpl, std::string& error) {
    if (m_depth >= kMaxTemplateDepth) {
        error = tmpl.file + ": templates nest too deeply";
        return nullptr;
    }
    ++m_depth;
    // BuildObject searches this list for cycles. If A includes B and B includes A, the list holds
    // A and B when the second reference to A is met, and that reference is refused.
    m_building.push_back(tmpl.path);
    ReadContext ctx;
    ctx.file = tmpl.file.empty() ? "template " + tmpl.path : tmpl.file;
    ctx.allowUnknownFields = false;
    Pass pass;
    pass.registry = &m_registry;
    Pass* outer = m_pass;
    m_pass = &pass;
    auto obj = BuildObject(tmpl.root, ctx, pass);
    m_pass = outer;
    --m_depth;
    m_building.pop_back();
    // A nested template settles its own references here, before the including file applies its
    // fields to the copy.
    if (ctx.error.empty()) RunFixups(pass, ctx);
    if (!ctx.error.empty()) {
        error = ctx.error;
        return nullptr;
    }
    return obj;
}

// An empty string from a callback means success; the first message stops the run. The path saved
// with the fixup is used because the scopes that led to the field have closed by now.
bool SceneLoader::RunFixups(Pass& pass, ReadContext& ctx) {
    for (auto& f : pass.fixups) {
        std::string msg = f.fn(pass);
        if (!msg.empty()) {
            if (ctx.error.empty()) ctx.error = ctx.file + ": " + (f.path.empty() ? "(top)" : f.path) + ": " + msg;
            return false;
        }
    }
    return true;
}

namespace {
bool ReadRect(RectTransform& rt, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object");
    JsonReadVisitor v(j, ctx);
    rt.VisitFields(v);
    return v.CheckUnknown();
}
}  // namespace

// Builds one object and, through recursion, all below it. For a template reference it starts from
// the finished copy and lays the given name, active flag and rect over it.
std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& j, ReadContext& ctx, Pass& pass) {
    if (!j.is_object()) {
        ctx.Fail("expected an object");
        return nullptr;
    }
    // Counted before anything is created. A reference counts once here and its template's root
    // counts again, so a copy of a one-object template uses 2 of the 100000.
    if (++m_objectsBuilt > kMaxObjectsPerBuild) {
        ctx.Fail("more than " + std::to_string(kMaxObjectsPerBuild) + " objects to build");
        return nullptr;
    }
    std::unique_ptr<GameObject> obj;
    const Json* tmplRef = nullptr;
    // Looked up ahead of the loop because the object must exist before other fields can be
    // applied, wherever "template" stands among them.
    if (auto it = j.find("template"); it != j.end()) tmplRef = &*it;

    if (tmplRef) {
        ReadContext::Scope s(ctx, "template");
        std::string path;
        if (!detail::ParseAsset(*tmplRef, "template:", path)) {
            ctx.Fail("expected \"template:path\"");
            return nullptr;
        }
        if (std::find(m_building.begin(), m_building.end(), path) != m_building.end()) {
            ctx.Fail("the template \"" + path + "\" includes itself");
            return nullptr;
        }
        std::string err;
        auto t = ReadTemplate(path, err);
        // If the read fails obj stays null, so the one test below handles both a failed read and a
        // failed build, with the reason in err.
        if (t) obj = BuildTemplateTree(*t, err);
        if (!obj) {
            ctx.Fail(err);
            return nullptr;
        }
    } else {
        obj = std::make_unique<GameObject>();
    }

    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        ReadContext::Scope s(ctx, key);
        if (key == "template") continue;
        if (key == "id") {
            // The comma operator records the failure first and then yields nullptr as the return
            // value.
            if (!it->is_string() || it->get<std::string>().empty()) return ctx.Fail("expected a non-empty text"), nullptr;
            std::string id = it->get<std::string>();
            // emplace does not overwrite, so a repeated id is detected here instead of silently
            // redirecting earlier references. The id on a template copy belongs to the including
            // file.
            if (!pass.ids.emplace(id, obj.get()).second) return ctx.Fail("the id \"" + id + "\" is used twice"), nullptr;
        } else if (key == "name") {
            if (!it->is_string()) return ctx.Fail("expected a text"), nullptr;
            obj->SetName(it->get<std::string>());
        } else if (key == "active") {
            if (!it->is_boolean()) return ctx.Fail("expected a bool"), nullptr;
            obj->m_activeSelf = it->get<bool>();
        } else if (key == "rect") {
            if (!ReadRect(*obj->transform(), *it, ctx)) return nullptr;
        } else if (key == "components" && !tmplRef) {
            if (!it->is_array()) return ctx.Fail("expected a list of components"), nullptr;
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope e(ctx, "[" + std::to_string(i) + "]");
                if (!ReadComponent(*obj, (*it)[i], ctx)) return nullptr;
            }
        } else if (key == "children" && !tmplRef) {
            if (!it->is_array()) return ctx.Fail("expected a list of objects"), nullptr;
            for (size_t i = 0; i < it->size(); ++i) {
                ReadContext::Scope e(ctx, "[" + std::to_string(i) + "]");
                // Children share ctx and pass, so an id must be unique across the whole file, not
                // just among siblings. A failed child discards this object with all it has
                // gathered.
                auto child = BuildObject((*it)[i], ctx, pass);
                if (!child) return nullptr;
                obj->AdoptChild(std::move(child));
            }
        } else {
            // For a template copy, "components" and "children" fail their tests above and end up
            // here, so a copy cannot add to its template.
            return ctx.Fail(tmplRef ? "unknown field (a template copy takes id, name, active and rect)" : "unknown field"),
                   nullptr;
        }
    }
    return obj;
}

// The order matters: the type selects the component, the enabled flag is set before attaching, and
// the remaining fields are read last.
bool SceneLoader::ReadComponent(GameObject& obj, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object");
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) {
        ReadContext::Scope s(ctx, "type");
        return ctx.Fail("expected the component's type name");
    }
    std::string type = t->get<std::string>();
    std::unique_ptr<Component> c = m_registry.Create(type);
    if (!c) {
        ReadContext::Scope s(ctx, "type");
        return ctx.Fail("unknown type \"" + type + "\"");
    }
    if (auto e = j.find("enabled"); e != j.end()) {
        ReadContext::Scope s(ctx, "enabled");
        if (!e->is_boolean()) return ctx.Fail("expected a bool");
        c->SetEnabled(e->get<bool>());
    }
    // The component is in place before its fields are read: fixups that
    // look up components of this object see it.
    Component* comp = obj.Attach(std::move(c), false);
    // Gives field readers this loader as their scene services, which is how they reach Defer and
    // the asset loads.
    ctx.scene = this;
    JsonReadVisitor v(j, ctx);
    comp->VisitFields(v);
    // Both names were handled above and are not fields of the component, so they are exempted from
    // the unknown-field check.
    return v.CheckUnknown({"type", "enabled"});
}

}  // namespace platform
