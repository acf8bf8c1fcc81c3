/*
 * Builds one strip item per loaded picture and reports where the items stand. BuildItems records
 * each item under its picture's name, and ItemPlaces later reads the current positions through
 * those names.
 */
#include "pretend/logic/PtdSelection.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdSelection)

PtdSelection::PtdSelection() = default;
PtdSelection::~PtdSelection() = default;

void PtdSelection::BuildItems() {
    m_items.clear();
    m_order.clear();
    platform::Image* ref = m_reference.get();
    const std::string holder = "ptd selection " + platform::ToString(this);
    const auto sprites = LoadUniqueSprites(m_spriteFolder, holder);
    if (!ref) {
        // Logged only when there are pictures to show; an empty folder needs no reference.
        if (!sprites.empty()) platform::Log::Error(holder + ": no reference image; the strip has no items");
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        platform::Image* img = ref;
        // The reference itself serves as the first item. With three pictures and a reference named
        // "Item", the items are Item, Item1 and Item2.
        if (i > 0) {
            platform::GameObject* copy = platform::Runtime::Current().Instantiate(ref->gameObject(), gameObject(), false);
            if (!copy) continue;
            copy->SetName(ref->gameObject()->name() + std::to_string(i));
            img = copy->GetComponent<platform::Image>();
        }
        ShowItem(img, sprites[i], m_maxSize);
        m_items[sprites[i]->name] = img->transform();
        // The map sorts by name, so this list is what preserves the loading order.
        m_order.push_back(sprites[i]->name);
    }
}

void PtdSelection::ItemPlaces(std::vector<platform::Vector2>& positions, std::vector<std::string>& names) const {
    for (const std::string& name : m_order) {
        auto it = m_items.find(name);
        // Items that no longer exist are skipped in both lists, so equal indexes still mean the
        // same item.
        if (it == m_items.end() || !it->second) continue;
        positions.push_back(it->second->localPosition());
        names.push_back(name);
    }
}

}  // namespace Quorvin::Pretend
