// Makes the tween target of a TargetType for a scene object and value kind
// T. A target class that does not animate T is still built (a canvas-group
// target still adds its group) but gives no target; so does an object that
// lacks the widget. Both are logged.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tween/ITweenTarget.h"
#include "tween/TargetCanvasGroup.h"
#include "tween/TargetImage.h"
#include "tween/TargetRectTransform.h"
#include "tween/TargetText.h"

namespace Quorvin::Tween {

const char* TargetTypeName(TargetType type);

namespace detail {
// Whether the target found the widget it drives.
inline bool HasWidget(const TargetImage& t) { return t.m_image.get() != nullptr; }
inline bool HasWidget(const TargetCanvasGroup& t) { return t.m_canvasGroup.get() != nullptr; }
inline bool HasWidget(const TargetRectTransform& t) { return t.m_rectTransform.get() != nullptr; }
inline bool HasWidget(const TargetText& t) { return t.m_text.get() != nullptr; }

template <class T, class Target>
std::unique_ptr<ITweenTarget<T>> CreateTarget(platform::GameObject* go, TargetType type) {
    if (!go) {
        platform::Log::Error(std::string("tween target ") + TargetTypeName(type) + ": no object to animate");
        return nullptr;
    }
    auto target = std::make_unique<Target>(go);
    if constexpr (!std::is_base_of_v<ITweenTarget<T>, Target>) {
        platform::Log::Error(std::string("tween target ") + TargetTypeName(type) + " on " + go->name() +
                             " cannot animate this kind of value");
        return nullptr;
    } else {
        if (!HasWidget(*target)) {
            platform::Log::Error(std::string("tween target ") + TargetTypeName(type) + ": " + go->name() +
                                 " has no such widget");
            return nullptr;
        }
        return target;
    }
}
}  // namespace detail

template <class T>
class TweenTargetFactory {
public:
    using CreateTweenTarget = std::function<std::unique_ptr<ITweenTarget<T>>(platform::GameObject*)>;

    TweenTargetFactory() {
        m_targets.emplace(TargetType::Image, &CreateTargetImage);
        m_targets.emplace(TargetType::CanvasGroup, &CreateTargetCanvasGroup);
        m_targets.emplace(TargetType::RectTransform, &CreateTargetRectTransform);
        m_targets.emplace(TargetType::Text, &CreateTargetText);
    }

    // The target, or none (logged) for an unknown type, an unsupported kind
    // or a missing widget.
    std::unique_ptr<ITweenTarget<T>> Create(TargetType targetType, platform::GameObject* go) const {
        auto it = m_targets.find(targetType);
        if (it == m_targets.end()) {
            platform::Log::Error("tween target type " + std::to_string(static_cast<int>(targetType)) + " does not exist");
            return nullptr;
        }
        return it->second(go);
    }

    static std::unique_ptr<ITweenTarget<T>> CreateTargetImage(platform::GameObject* go) {
        return detail::CreateTarget<T, TargetImage>(go, TargetType::Image);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetCanvasGroup(platform::GameObject* go) {
        return detail::CreateTarget<T, TargetCanvasGroup>(go, TargetType::CanvasGroup);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetRectTransform(platform::GameObject* go) {
        return detail::CreateTarget<T, TargetRectTransform>(go, TargetType::RectTransform);
    }
    static std::unique_ptr<ITweenTarget<T>> CreateTargetText(platform::GameObject* go) {
        return detail::CreateTarget<T, TargetText>(go, TargetType::Text);
    }

    std::map<TargetType, CreateTweenTarget> m_targets;
};

}  // namespace Quorvin::Tween
