/*
 * These helpers keep no state of their own: callers hold the picture map and the stock of copies.
 * LoadSprites and MakeCopies prepare these, and SizeCopy is meant to run after a copy has been
 * given its picture, because it starts from that picture's native size.
 */
#include "pretend/spawning/CopyStock.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend::CopyStock {

SpriteMap LoadSprites(const std::vector<std::string>& folders, const std::string& holder) {
    SpriteMap out;
    for (const std::string& folder : folders)
        for (auto& sprite : platform::Resources::LoadAllSprites(folder)) {
            if (!sprite) continue;
            // Folder order decides which picture wins, as earlier folders are entered first.
            if (out.count(sprite->name)) {
                platform::Log::Error(holder + ": picture " + sprite->name + " of " + folder +
                                     " is there twice; the first is kept");
                continue;
            }
            out.emplace(sprite->name, std::move(sprite));
        }
    return out;
}

std::vector<platform::Ref<platform::Image>> MakeCopies(platform::Image* tmpl, platform::RectTransform* area, int count) {
    std::vector<platform::Ref<platform::Image>> out;
    if (!tmpl) return out;
    // Without an area the copies become siblings of the template. The template itself stays under
    // its own parent in either case.
    platform::GameObject* parent = area ? area->gameObject() : tmpl->gameObject()->parent();
    for (int i = 0; i < count; ++i) {
        platform::Image* img = tmpl;
        // Index 0 is the template, so a count of 3 for "Star" gives Star, Star1 and Star2.
        if (i > 0) {
            platform::GameObject* copy = platform::Runtime::Current().Instantiate(tmpl->gameObject(), parent, false);
            // A failed copy is skipped, so the result can be shorter than count.
            if (!copy) continue;
            copy->SetName(tmpl->gameObject()->name() + std::to_string(i));
            img = copy->GetComponent<platform::Image>();
            if (!img) continue;
        }
        img->gameObject()->SetActive(false);
        out.emplace_back(img);
    }
    return out;
}

void SizeCopy(platform::Image* img, float maxSize, float ratio) {
    if (!img || (maxSize <= 0 && ratio <= 0)) return;
    // Starting again from the native size keeps a reused copy from piling up earlier scalings.
    img->SetNativeSize();
    platform::RectTransform* rt = img->transform();
    platform::Vector2 size = rt->sizeDelta();
    if (ratio > 0) size = size * ratio;
    const float larger = std::max(size.x, size.y);
    // A 200 by 100 picture with ratio 0.5 becomes 100 by 50; maxSize 80 then shrinks it to 80 by
    // 40, while maxSize 150 leaves it. Without a ratio, maxSize also enlarges: 100 by 50 becomes
    // 150 by 75.
    if (maxSize > 0 && larger > 0 && !(ratio > 0 && larger < maxSize)) size = size * (maxSize / larger);
    rt->SetSizeDelta(size);
}

}  // namespace Quorvin::Pretend::CopyStock
