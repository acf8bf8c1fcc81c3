/*
 * Builds one thumbnail per picture, then shows, hides and places them for the chosen title.
 * InitGroupThumbController makes all the objects hidden and fixes their order; RefreshThumbs does
 * every layout after that, on a change of title or width. Two numberings meet here: m_thumbs and
 * level texts count the book's pictures from 0, while m_order and the group lists count from 1.
 * The child's own pictures sit apart in m_myThumbs.
 */
#include "coloring/GroupThumbController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectGroups.h"
#include "coloring/GroupThumb.h"
#include "coloring/FinishedBadge.h"
#include "coloring/LevelThumbSprite.h"
#include "coloring/MyPictures.h"
#include "coloring/MyPicturesPanel.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/FileDrop.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

PF_FIELDS(GroupThumbController)

namespace RTE = Quorvin::RectTransformExtensions;

// A null myPictures means there is no "My pictures" title; an empty list still gives one, which
// shifts the titles of the authored groups by one.
void GroupThumbController::InitGroupThumbController(ColoringLevelSelectGroups& controller, ColoringLevelGroupData& data,
                                                    int totalLevel, int selectedTitle, int selectedLevel,
                                                    const std::vector<int>* myPictures) {
    m_controller = &controller;
    m_data = &data;
    m_rect = transform();
    m_textureSave = std::make_unique<ColoringSaveTexture>();
    // Emptied before the template check, so that after an early return RefreshThumbs finds no
    // thumbnails and does nothing.
    m_thumbs.clear();
    m_myThumbs.clear();
    m_withMyPictures = myPictures != nullptr;

    platform::GameObject* tmpl = m_groupThumbTemplate.get();
    if (!tmpl || !tmpl->GetComponent<GroupThumb>() || !tmpl->parent()) {
        platform::Log::Error("group thumbnails " + gameObject()->ToString() +
                             ": the thumbnail template is missing or has no GroupThumb");
        return;
    }
    platform::GameObject* strip = tmpl->parent();
    m_thumbArea = strip->transform();
    const int gameIndex = controller.GetCurrentGameIndex();
    for (int i = 0; i < totalLevel; ++i) {
        // The template itself becomes picture 0, and the others are copied from it.
        platform::GameObject* obj = i == 0 ? tmpl : platform::Runtime::Current().Instantiate(tmpl, strip);
        if (!obj) {
            m_thumbs.emplace_back(nullptr);  // keeps the list indexed by picture
            continue;
        }
        obj->SetName("Thumb" + std::to_string(i));
        // Stays hidden until RefreshThumbs has given it a place.
        obj->SetActive(false);
        GroupThumb* thumb = obj->GetComponent<GroupThumb>();
        thumb->InitThumb(*this, "", 0, 0, m_verticalScroll.get());
        const std::string level = std::to_string(i);
        thumb->SetSprite(LevelThumbSprite(*m_textureSave, gameIndex, level, controller.GetLevelThumb(level)));
        ShowFinishedBadge(thumb->m_image.get(), gameIndex, level);
        thumb->SetLevel(level);
        m_thumbs.emplace_back(thumb);
    }
    if (myPictures) {
        const std::string game = std::to_string(MyPictures::kGameIndex);
        for (std::size_t k = 0; k < myPictures->size(); ++k) {
            // The object's name uses the position k, but the sprite, badge and level go by the id.
            const int id = (*myPictures)[k];
            platform::GameObject* obj = platform::Runtime::Current().Instantiate(tmpl, strip);
            if (!obj) continue;
            obj->SetName("MyThumb" + std::to_string(k));
            obj->SetActive(false);
            GroupThumb* thumb = obj->GetComponent<GroupThumb>();
            thumb->InitThumb(*this, "", 0, 0, m_verticalScroll.get());
            MyPictures* mine = controller.GetMyPictures();
            thumb->SetSprite(LevelThumbSprite(*m_textureSave, MyPictures::kGameIndex, std::to_string(id),
                                              mine ? mine->LineArtThumbSprite(id) : nullptr));
            ShowFinishedBadge(thumb->m_image.get(), MyPictures::kGameIndex, std::to_string(id));
            thumb->SetLevel(MyPictures::LevelText(id));
            m_myThumbs.emplace_back(thumb);
        }
        // Where the backend can pick a file, the group ends with a "+" tile.
        if (platform::FileDrop::HasPicker())
            if (platform::GameObject* obj = platform::Runtime::Current().Instantiate(tmpl, strip)) {
                obj->SetName("AddPicture");
                obj->SetActive(false);
                GroupThumb* thumb = obj->GetComponent<GroupThumb>();
                thumb->InitThumb(*this, "", 0, 0, m_verticalScroll.get());
                thumb->SetSprite(platform::Resources::LoadSprite("UI/btn_add"));
                // Being last in m_myThumbs, the tile is laid out after the child's pictures and
                // shows only under their title.
                thumb->SetLevel(MyPicturesPanel::kAddTile);
                m_myThumbs.emplace_back(thumb);
            }
    }
    if (m_verticalScroll) m_verticalScroll->InitScroll(m_thumbArea.get(), 0, 150);

    // The book's pictures in display order; one that no group names still
    // shows under "All", at the end.
    m_order.clear();
    // Drops repeats and numbers outside the book. With 4 pictures and a display order of 3, 1, 3,
    // 9, m_order becomes 3, 1 and then the unplaced 2, 4.
    std::set<int> placed;
    for (int p : data.DisplayOrder())
        if (p >= 1 && p <= totalLevel && placed.insert(p).second) m_order.push_back(p);
    for (int p = 1; p <= totalLevel; ++p)
        if (!placed.count(p)) {
            platform::Log::Error("group thumbnails: picture " + std::to_string(p) + " is in no group");
            m_order.push_back(p);
        }

    RefreshThumbs(selectedTitle, selectedLevel);
}

void GroupThumbController::UpdateGroupThumbController(float dt) {
    // A resize or rotation: the same group laid out for the new width, scrolled
    // as far as it was (within the new limits).
    if (m_rect && m_thumbArea && RTE::Width(m_rect.get()) != m_laidWidth) {
        // Read first, because RefreshThumbs puts the area back to 0; the -1 keeps it from
        // scrolling to a picture. The limits used below are those of the new layout.
        const float y = RTE::Y(m_thumbArea.get());
        RefreshThumbs(m_shownTitle, -1);
        if (m_verticalScroll)
            RTE::SetY(m_thumbArea.get(),
                      std::clamp(y, m_verticalScroll->GetMinScrollPos(), m_verticalScroll->GetMaxScrollPos()));
    }
    if (m_verticalScroll) m_verticalScroll->UpdateScroll(dt);
}

GroupThumbController::Columns GroupThumbController::ColumnsFor(float width, float thumbWidth) {
    Columns c;
    // Written as negated comparisons so that NaN is turned away as well as zero and negative
    // widths.
    if (!(thumbWidth > 0) || !(width > 0)) return c;
    // n columns need only n - 1 gaps, hence the gap added to the width. With thumbnails 300 wide
    // and a gap of 20, a width of 1000 fits 1020 / 320, so 3.
    const int fit = static_cast<int>(std::floor((width + m_spaceY) / (thumbWidth + m_spaceY)));
    c.count = std::clamp(fit, m_minColumns, m_maxColumns);
    // Resizes the thumbnails only when the limits changed the count. In the same example, a width
    // of 500 fits 1; if the minimum is 2, the scale is (250 - 20) / 300, about 0.77.
    if (c.count != fit) c.scale = (width / static_cast<float>(c.count) - m_spaceY) / thumbWidth;
    return c;
}

void GroupThumbController::OnChangeSelectedTitle(int selectedGroup, int selectedLevel) {
    RefreshThumbs(selectedGroup, selectedLevel);
    if (m_controller) m_controller->PlaySound("pop");
}

// indexLevel counts from 1 as in the group lists, indexGroup from 0; a group out of range contains
// nothing.
bool GroupThumbController::IsLevelInGroup(int indexLevel, int indexGroup) const {
    const ColoringLevelGroupData* data = m_data.get();
    if (!data || indexGroup < 0 || indexGroup >= static_cast<int>(data->m_groupData.size())) return false;
    const auto& list = data->m_groupData[indexGroup].m_levelIndex;
    return std::find(list.begin(), list.end(), indexLevel) != list.end();
}

// Title 0 shows all the book's pictures. selectedLevel counts from 0, and a negative one leaves
// the grid at its top.
void GroupThumbController::RefreshThumbs(int selectedTitle, int selectedLevel) {
    if (m_thumbs.empty() || !m_thumbArea || !m_thumbs[0]) return;
    const float W = RTE::Width(m_rect.get());
    const float w = RTE::Width(m_thumbs[0]->transform());
    const Columns cols = ColumnsFor(W, w);
    const float h = m_thumbs[0]->GetHeight() * cols.scale;
    m_shownTitle = selectedTitle;
    // Remembered so that UpdateGroupThumbController lays out again only when the width differs.
    m_laidWidth = W;
    // Column i is centred at (i + 0.5) / count of the width; with two columns
    // that is a quarter and three quarters across.
    const float pitch = W / static_cast<float>(cols.count);
    // Gives the left edge: for a width of 1000, two columns and thumbnails 300 wide at scale 1,
    // the columns start at 100 and 600.
    auto columnX = [&](int i) { return pitch * (static_cast<float>(i) + 0.5f) - w * cols.scale / 2; };

    float y = 0;
    int n = 0;
    auto place = [&](GroupThumb* thumb, bool shown) {
        if (shown) {
            // Rows go down in negative y. The step comes before a row's first thumbnail, not after
            // its last, so y ends as the top of the last row.
            if (n >= 1 && n % cols.count == 0) y -= h + m_spaceY;
            thumb->SetPosition(columnX(n % cols.count), y);
            RTE::SetScale(thumb->transform(), {cols.scale, cols.scale});
            thumb->gameObject()->SetActive(true);
            ++n;
        } else {
            thumb->SetPosition(0, 0);
            thumb->gameObject()->SetActive(false);
        }
    };
    // Title 1 is "My pictures" when there is one; the authored groups follow.
    const bool mine = m_withMyPictures && selectedTitle == 1;
    // With "My pictures" present, title 2 is group 0; otherwise title 1 is.
    const int firstGroup = m_withMyPictures ? 2 : 1;
    for (int p : m_order) {
        if (p - 1 >= static_cast<int>(m_thumbs.size())) continue;
        GroupThumb* thumb = m_thumbs[p - 1].get();
        if (!thumb) continue;
        place(thumb, !mine && (selectedTitle == 0 || IsLevelInGroup(p, selectedTitle - firstGroup)));
    }
    // Also run when another title is shown, to hide these.
    for (const auto& ref : m_myThumbs)
        if (GroupThumb* thumb = ref.get()) place(thumb, mine);
    // The last row's own height and gap are added to the distance above it: with h = 200, a gap of
    // 20 and 5 pictures in 2 columns, y is -440 and the height 660. It is set before the scroll
    // limits are refreshed.
    RTE::SetHeight(m_thumbArea.get(), h + m_spaceY - y);
    RTE::SetY(m_thumbArea.get(), 0);
    if (m_verticalScroll) m_verticalScroll->RefreshScrollBorder();
    // Moves the area up by the picture's offset, so a row at -440 comes to the top. A picture
    // hidden under this title sits at 0 and causes no scroll.
    if (selectedLevel >= 0 && selectedLevel < static_cast<int>(m_thumbs.size()) && m_thumbs[selectedLevel])
        RTE::SetY(m_thumbArea.get(), -m_thumbs[selectedLevel]->GetPosition().y);
}

void GroupThumbController::ToGame(const std::string& level) {
    if (m_controller) m_controller->ToGame(level);
}

}  // namespace Puddlefern::Coloring
