/*
 * Fills a strip with containers, one per loaded picture, and reports their places. BuildItems uses
 * the reference for the first picture and copies it for the rest. The container's own name carries
 * the picture name, so no separate name table is kept.
 */
#include "pretend/logic/PtdSelectionWithContainer.h"

#include "platform/FieldTypes.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdSelectionWithContainer)

PtdSelectionWithContainer::PtdSelectionWithContainer() = default;
PtdSelectionWithContainer::~PtdSelectionWithContainer() = default;

void PtdSelectionWithContainer::BuildItems() {
    m_containers.clear();
    platform::GameObject* ref = m_reference.get();
    const std::string holder = "ptd selection with container " + platform::ToString(this);
    const auto sprites = LoadUniqueSprites(m_spriteFolder, holder);
    if (!ref) {
        if (!sprites.empty()) platform::Log::Error(holder + ": no reference container; the strip has no items");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The copies are made after the reference has taken the first picture and its name, so
        // each copy needs both replaced below.
        platform::GameObject* container = i == 0 ? ref : platform::Runtime::Current().Instantiate(ref, gameObject(), false);
        if (!container) continue;
        platform::GameObject* child = container->childCount() > 0 ? container->GetChild(0) : nullptr;
        platform::Image* img = child ? child->GetComponent<platform::Image>() : nullptr;
        // Logged before the renaming, so the message shows the name the container had until then.
        // The container still joins the strip.
        if (!img) platform::Log::Error(holder + ": container " + container->name() + " has no image child");
        ShowItem(img, sprites[i], m_maxSize);
        // ItemPlaces reads this name back, so renaming a container later changes what its item is
        // called.
        container->SetName(sprites[i]->name);
        m_containers.emplace_back(container);
    }
}

void PtdSelectionWithContainer::ItemPlaces(std::vector<platform::Vector2>& positions,
                                           std::vector<std::string>& names) const {
    for (const auto& c : m_containers) {
        // A container that is gone adds neither a position nor a name, which keeps the two lists
        // in step.
        if (!c) continue;
        positions.push_back(c->transform()->localPosition());
        names.push_back(c->name());
    }
}

}  // namespace Quorvin::Pretend
