// What the field operations are handed while they work: the reading
// context (file, JSON path, first error, the scene loader's services and the
// references it resolves once a file is built) and the cloning context (the
// map from originals to their copies).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

namespace platform {

class AudioClip;
class GameObject;
class Sprite;
class TemplateAsset;
class TypeRegistry;

// What a deferred reference sees once every object of the scene exists.
struct SceneResolver {
    virtual ~SceneResolver() = default;
    virtual GameObject* FindObject(std::string_view id) = 0;
    virtual const TypeRegistry& Registry() = 0;
};

// Services the scene loader offers while fields are read from scene data.
struct SceneServices {
    virtual ~SceneServices() = default;
    // `fixup` runs after the whole file is built; it returns an error text or "".
    virtual void Defer(std::string jsonPath, std::function<std::string(SceneResolver&)> fixup) = 0;
    virtual std::shared_ptr<Sprite> LoadSprite(std::string_view path) = 0;
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view path) = 0;
    // Null plus an error in the context when the template cannot be loaded.
    virtual std::shared_ptr<TemplateAsset> LoadTemplate(std::string_view path, std::string& error) = 0;
};

struct ReadContext {
    std::string file;                // named in messages
    std::vector<std::string> path;   // JSON path of the value being read
    std::string error;               // first error: "<file>: <path>: <message>"
    SceneServices* scene = nullptr;  // set when reading scene or template data
    bool allowUnknownFields = true;  // records ignore fields they do not know

    std::string PathText() const {
        std::string p;
        for (const auto& s : path) {
            if (!s.empty() && s[0] == '[')
                p += s;
            else
                p += (p.empty() ? "" : ".") + s;
        }
        return p.empty() ? "(top)" : p;
    }
    bool Fail(std::string_view msg) {
        if (error.empty()) error = file + ": " + PathText() + ": " + std::string(msg);
        return false;
    }
    struct Scope {
        ReadContext& c;
        Scope(ReadContext& ctx, std::string part) : c(ctx) { c.path.push_back(std::move(part)); }
        ~Scope() { c.path.pop_back(); }
    };
};

struct CloneContext {
    // Original object or component -> its copy.
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* o) const {
        if (!o) return nullptr;
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    }
};

}  // namespace platform
