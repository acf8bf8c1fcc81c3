/*
 * Looks up whether a picture is finished and shows or hides a star, kept as a named child of the
 * thumbnail's object. Later calls find that child by its name and reuse it, so renaming it
 * elsewhere would lead to a second star.
 */
#include "coloring/FinishedBadge.h"

#include <charconv>

#include "coloring/ColoringPersister.h"
#include "core/PersisterLookup.h"
#include "core/QuorEngine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace Puddlefern::Coloring {

namespace {
constexpr const char* kBadgeName = "FinishedBadge";
}

void ShowFinishedBadge(platform::Image* thumbnail, int gameIndex, const std::string& level) {
    if (!thumbnail) return;
    // Stays -1 when the text doesn't start with a number, and the picture then counts as
    // unfinished, as it does without a persister.
    int n = -1;
    std::from_chars(level.data(), level.data() + level.size(), n);
    auto* p = Quorvin::Serialization::FindPersister<ColoringPersister>(Quorvin::Core::QuorEngine::Instance());
    const bool finished = p && n >= 0 && p->IsFinished(gameIndex, n);
    platform::GameObject* owner = thumbnail->gameObject();
    platform::GameObject* badge = nullptr;
    for (int i = 0; i < owner->childCount(); ++i)
        if (owner->GetChild(i)->name() == kBadgeName) badge = owner->GetChild(i);
    if (!badge) {
        // An unfinished picture without a badge needs no object at all.
        if (!finished) return;
        platform::Scene* scene = platform::Runtime::Current().ActiveScene();
        if (!scene) return;
        badge = scene->CreateObject(kBadgeName, owner);
        platform::RectTransform* rt = badge->transform();
        // In the top-right corner, a third of the thumbnail's width.
        rt->SetAnchorMin({0.7f, 0.7f});
        rt->SetAnchorMax({1.0f, 1.0f});
        // No size beyond the anchors, so the star's rectangle follows the thumbnail's size.
        rt->SetSizeDelta({0, 0});
        auto* img = badge->AddComponent<platform::Image>();
        img->sprite = platform::Resources::LoadSprite("Stickers/star");
        img->preserveAspect = true;
        img->raycastTarget = false;
    }
    badge->SetActive(finished);
}

}  // namespace Puddlefern::Coloring
