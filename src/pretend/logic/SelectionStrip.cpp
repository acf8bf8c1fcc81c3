#include "pretend/logic/SelectionStrip.h"

#include <set>

#include "core/ImageExtensions.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend::SelectionStrip {

std::vector<std::shared_ptr<platform::Sprite>> LoadUniqueSprites(std::string_view folder, const std::string& holder) {
    std::vector<std::shared_ptr<platform::Sprite>> out;
    std::set<std::string> names;
    for (auto& sprite : platform::Resources::LoadAllSprites(folder)) {
        if (!sprite) continue;
        if (!names.insert(sprite->name).second) {
            platform::Log::Error(holder + ": picture " + sprite->name + " of " + std::string(folder) +
                                 " is there twice; the first is kept");
            continue;
        }
        out.push_back(std::move(sprite));
    }
    return out;
}

void ShowItem(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, float maxSize) {
    if (!img) return;
    img->raycastTarget = false;
    img->sprite = std::move(sprite);
    if (maxSize > 0) ImageExtensions::SetMaxSize(img, maxSize);
}

bool ToLocal(const platform::RectTransform* area, platform::Vector2 screen, platform::Vector2& local) {
    return area && area->ScreenPointToLocal(screen, local);
}

int Nearest(const std::vector<platform::Vector2>& positions, platform::Vector2 local, float radius) {
    int best = -1;
    float bestDist = radius;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const float d = platform::Vector2::Distance(positions[i], local);
        if (d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace Quorvin::Pretend::SelectionStrip
