/*
 * Shows one picture on m_target, looked up by a current key and value, and changes it on received
 * events. A match updates m_key or m_value, stores it in the owner's data and calls Render, which
 * sets the sprite and refreshes m_curValueData, the list an animation steps through. InitComponent
 * has to run first, since it builds the lookup table; OnLoaded then puts saved choices over the
 * defaults.
 */
#include "pretend/logic/PtdArrayable.h"

#include "core/ImageExtensions.h"
#include "core/StringExt.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"
#include "tween/LoopData.h"
#include "tween/TweenLerpData.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdArrayable)

PtdArrayable::PtdArrayable() = default;
PtdArrayable::~PtdArrayable() = default;

void PtdArrayable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    const std::string holder = "ptd arrayable " + platform::ToString(this);
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    m_collections.clear();
    for (const ArrayImageData& row : m_keyData) {
        if (m_collections.count(row.m_id)) {
            platform::Log::Error(holder + ": key " + row.m_id + " is there twice; the first is kept");
            continue;
        }
        auto& values = m_collections[row.m_id];
        // emplace does not overwrite, so the first picture under a value id stays.
        for (const SpriteData& sd : row.m_valueData)
            if (!values.emplace(sd.m_id, sd.m_sprite).second)
                platform::Log::Error(holder + ": value " + sd.m_id + " of key " + row.m_id +
                                     " is there twice; the first is kept");
    }
    for (SelectArrayEv& list : m_selectKeyEvs) list.CheckIds(holder);
    if (platform::Image* img = m_target.get()) {
        // Taken before any event can change alpha or size, because Reinit restores these values.
        m_originAlpha = ImageExtensions::Alpha(img);
        const platform::Vector3 s = img->transform()->localScale();
        m_originScale = {s.x, s.y};
    }
    m_animTween.reset();
    Render(true);
}

void PtdArrayable::Render(bool isInit) {
    auto row = m_collections.find(m_key);
    // An unknown key leaves the shown picture and m_curValueData as they were.
    if (row == m_collections.end()) return;
    platform::Image* img = m_target.get();
    auto pic = row->second.find(m_value);
    if (img && pic != row->second.end()) {
        img->sprite = pic->second;
        // The first render keeps the image's own size and alpha.
        if (!isInit) {
            if (m_maxSize > 0) ImageExtensions::SetMaxSize(img, m_maxSize);
            ImageExtensions::SetAlpha(img, m_onAppearAlpha);
        }
    }
    // Filled from the key alone, so an animation can run even when m_value names none of its
    // pictures. It stays empty for a key without pictures.
    m_curValueData.reset();
    for (const ArrayImageData& data : m_keyData)
        if (StringExt::IsEqual(data.m_id, m_key)) {
            if (!data.m_valueData.empty()) m_curValueData = data.m_valueData;
            break;
        }
}

void PtdArrayable::SetKey(std::string key) {
    // A running animation shows the old key's pictures: it ends with the key.
    if (key != m_key) m_animTween.reset();
    m_key = std::move(key);
}

// Tries keys, values, selection lists and animations in that order, and the first match ends the
// search. Activation comes before the activity check, so an event that switches the component on
// can also change its picture.
bool PtdArrayable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    PtdObject* owner = Owner();
    for (const ArrayableEv& r : m_keyEvs)
        if (r.Matches(ev, scope, false)) {
            SetKey(ev.m_eventId);
            if (owner) owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::ArrayableKey), m_key));
            Render(false);
            return true;
        }
    for (const ArrayableEv& r : m_valueEvs)
        if (r.Matches(ev, scope, false)) {
            m_value = ev.m_eventId;
            if (owner) owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::ArrayableValue), m_value));
            Render(false);
            return true;
        }
    for (std::size_t i = 0; i < m_selectKeyEvs.size(); ++i) {
        SelectArrayEv& list = m_selectKeyEvs[i];
        // Matches also moves the list's selection, so lists after the first match are not asked
        // and keep theirs.
        if (!list.Matches(ev, scope, false)) continue;
        SetKey(list.GetSelected());
        if (owner) {
            owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::ArrayableKey), m_key));
            // The list's index is saved beside the key so that OnLoaded knows which selection to
            // bring back in step.
            owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::ArrayableSelectKey), static_cast<int>(i)));
        }
        Render(false);
        return true;
    }
    for (const ArrayableAnimEv& r : m_animEvs) {
        if (!r.Matches(ev, scope, false)) continue;
        if (!m_curValueData) return false;
        std::vector<Tween::TweenLerpData> nodes;
        nodes.reserve(m_curValueData->size());
        // One node per picture: three pictures make three nodes, and SetTargetData uses the node
        // index 0, 1 or 2 to choose the sprite. The 0 to 1 values only give the tween something to
        // run over.
        for (std::size_t n = 0; n < m_curValueData->size(); ++n)
            nodes.emplace_back(std::vector<float>{0.0f}, std::vector<float>{1.0f}, r.m_duration, 0.0f);
        m_animTween = std::make_unique<Tween::CTween<Tween::TweenAnimData>>(
            static_cast<Tween::ITweenTarget<Tween::TweenAnimData>*>(this), gameObject()->name());
        m_animTween->Play(std::move(nodes), Tween::LoopData());
        return true;
    }
    return false;
}

void PtdArrayable::UpdateComponent(float dt) {
    // A false result means the tween has ended; dropping it leaves its last picture on show.
    if (m_animTween && !m_animTween->UpdateTween(dt)) m_animTween.reset();
}

Tween::TweenAnimData& PtdArrayable::GetTargetData(Tween::TweenAnimData& data) {
    // The same start value as the nodes have.
    data.TargetData = {0.0f};
    return data;
}

void PtdArrayable::SetTargetData(const Tween::TweenAnimData& data) {
    platform::Image* img = m_target.get();
    if (!img || !m_curValueData) return;
    // An index outside the list leaves the picture unchanged.
    if (data.CurIdx < 0 || data.CurIdx >= static_cast<int>(m_curValueData->size())) return;
    img->sprite = (*m_curValueData)[static_cast<std::size_t>(data.CurIdx)].m_sprite;
}

void PtdArrayable::Reinit() {
    PtdComponentActive::Reinit();
    m_animTween.reset();
    // Restores alpha and scale only; key, value and sprite are not touched here.
    if (platform::Image* img = m_target.get()) {
        ImageExtensions::SetAlpha(img, m_originAlpha);
        img->transform()->SetLocalScale({m_originScale.x, m_originScale.y, 1});
    }
}

void PtdArrayable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner) return;
    SaveObjectData& data = owner->ObjectData();
    std::string saved;
    // The key goes first, so that the saved value below is looked up under the saved key.
    if (data.TryGetString(OwnKey(SaveKeys::ArrayableKey), saved)) {
        SetKey(saved);
        Render(false);
    }
    if (data.TryGetString(OwnKey(SaveKeys::ArrayableValue), saved)) {
        m_value = saved;
        Render(false);
    }
    int list = 0;
    if (data.TryGetInt(OwnKey(SaveKeys::ArrayableSelectKey), list)) {
        // The lists may have changed since the save: with two lists, a saved 2 is logged and its
        // pair removed.
        if (list < 0 || list >= static_cast<int>(m_selectKeyEvs.size())) {
            platform::Log::Error("ptd arrayable " + platform::ToString(this) + ": saved selection list " +
                                 std::to_string(list) + " is outside its " + std::to_string(m_selectKeyEvs.size()) +
                                 " lists; ignored");
            data.RemovePair(OwnKey(SaveKeys::ArrayableSelectKey));
        } else {
            // Needs m_key restored above. With ids a, b, c and a saved b, the next step of 1 then
            // selects c instead of counting from the start.
            m_selectKeyEvs[static_cast<std::size_t>(list)].SetSelected(m_key);
        }
    }
}

}  // namespace Quorvin::Pretend
