// Builds scenes and templates from their JSON files. Everything is built
// aside first, then references are resolved; only a file that is sound in
// every part reaches the scene, otherwise one error line names the file and
// the JSON path of the first fault.
//
// Scene file:    {"dragThreshold": 10, "objects": [ <object>, ... ]}
// Object:        {"id", "name", "active", "rect": {...}, "components": [...], "children": [...]}
//                or {"template": "template:path", "id", "name", "active", "rect"} for a template copy
// Component:     {"type": "Image", "enabled": true, <fields>...}
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldTypes.h"
#include "platform/TemplateAsset.h"

namespace platform {

class Scene;
class TypeRegistry;

class SceneLoader final : public SceneServices {
public:
    SceneLoader(const TypeRegistry& registry, std::string assetsRoot);
    ~SceneLoader() override;

    // Fills the empty `scene` from `file`; false with `error` set when refused.
    bool LoadScene(const std::string& file, Scene& scene, std::string& error);
    bool LoadSceneText(std::string_view text, const std::string& file, Scene& scene, std::string& error);

    // Builds a template under `parent`, or as a root of `scene` when there is no parent.
    // The objects are not awake yet. Null with `error` set when it cannot be built.
    GameObject* Build(const TemplateAsset& tmpl, Scene* scene, GameObject* parent, std::string& error);

    // Reads a template file: "templates/<path>.json", else "resources/<path>.json".
    std::shared_ptr<TemplateAsset> ReadTemplate(std::string_view path, std::string& error);

    // SceneServices
    void Defer(std::string jsonPath, std::function<std::string(SceneResolver&)> fixup) override;
    std::shared_ptr<Sprite> LoadSprite(std::string_view path) override;
    std::shared_ptr<AudioClip> LoadClip(std::string_view path) override;
    std::shared_ptr<TemplateAsset> LoadTemplate(std::string_view path, std::string& error) override;

private:
    struct Pass;  // one file's ids and pending fixups
    std::unique_ptr<GameObject> BuildObject(const Json& j, ReadContext& ctx, Pass& pass);
    bool ReadComponent(GameObject& obj, const Json& j, ReadContext& ctx);
    std::unique_ptr<GameObject> BuildTemplateTree(const TemplateAsset& tmpl, std::string& error);
    bool RunFixups(Pass& pass, ReadContext& ctx);

    const TypeRegistry& m_registry;
    std::string m_assetsRoot;
    Pass* m_pass = nullptr;
    int m_depth = 0;                      // nested templates being built
    int m_objectsBuilt = 0;               // by the current scene or template copy, nested templates included
    std::vector<std::string> m_building;  // their paths, outermost first
    std::map<std::string, std::shared_ptr<TemplateAsset>, std::less<>> m_templates;
};

}  // namespace platform
