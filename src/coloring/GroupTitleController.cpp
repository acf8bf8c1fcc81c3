/*
 * Builds a row of titles from one template and keeps a single one highlighted, underlined and as
 * near the middle of the bar as the scroll limits allow. Set-up has to run first: it measures the
 * bar, fills the title list and hands the strip to the scroll. A newly chosen title then goes
 * through OnTitleSelect to SetSelected, which changes the looks and moves the strip, and on to the
 * level select, which is told the index. The per-frame update advances both the scroll and the
 * glide, and centres the title again when the bar's width changes.
 */
#include "coloring/GroupTitleController.h"

#include <algorithm>
#include <string>

#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectGroups.h"
#include "coloring/GroupTitle.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "tween/CTweenMove.h"

namespace Puddlefern::Coloring {

PF_FIELDS(GroupTitleController)

namespace RTE = Quorvin::RectTransformExtensions;

void GroupTitleController::InitGroupTitleController(ColoringLevelSelectGroups& controller, ColoringLevelGroupData& data,
                                                    int selectedTitle, bool withMyPictures) {
    m_selectedTitle = selectedTitle;
    m_controller = &controller;
    m_rect = transform();
    m_lineHalfWidth = m_lineIndicator ? RTE::Width(m_lineIndicator.get()) / 2 : 0.0f;
    m_screenHalfWidth = RTE::Width(m_rect.get()) / 2;
    m_chainer = std::make_unique<Quorvin::Tween::CTweenChainer>();
    m_titles.clear();

    platform::GameObject* tmpl = m_groupTitleTemplate.get();
    if (!tmpl || !tmpl->GetComponent<GroupTitle>() || !tmpl->parent()) {
        platform::Log::Error("group titles " + gameObject()->ToString() +
                             ": the title template is missing or has no GroupTitle");
        return;
    }
    platform::GameObject* strip = tmpl->parent();
    m_titleArea = strip->transform();

    float x = 20;
    // Maps title indexes to groups: with "My pictures" shown and three groups there are five
    // titles, and title 2 is m_groupData[0]; without it there are four, and title 1 is
    // m_groupData[0].
    const int first = withMyPictures ? 2 : 1;  // the title of the first authored group
    const int titles = static_cast<int>(data.m_groupData.size()) + first;
    for (int t = 0; t < titles; ++t) {
        platform::GameObject* obj = t == 0 ? tmpl : platform::Runtime::Current().Instantiate(tmpl, strip);
        if (!obj) continue;
        obj->SetName("Title" + std::to_string(t));
        GroupTitle* title = obj->GetComponent<GroupTitle>();
        const bool mine = withMyPictures && t == 1;
        const std::string name = t == 0 ? std::string("All")
                                 : mine ? std::string("My pictures")
                                        : data.m_groupData[t - first].m_groupName;
        title->InitTitle(*this, name, x, m_horizontalScroll.get());
        // Title 0 belongs to no group, so t - first would be negative for it.
        if (t > 0) title->SetIcon(mine ? m_myPicturesIcon : data.m_groupData[t - first].m_groupIcon);
        m_titles.emplace_back(title);
        x += title->GetTextWidth() + m_spaceX;
    }

    if (m_lineIndicator) m_lineIndicator->SetAsLastSibling();
    // x has already moved past the last title's gap, so the strip ends with 30 spare units: titles
    // 60 and 100 wide start at 20 and 110, and the strip is 240 wide.
    RTE::SetWidth(m_titleArea.get(), x);
    if (m_horizontalScroll) m_horizontalScroll->InitScroll(m_titleArea.get(), -100, 0);

    // Checked only now because the number of titles is known once they are built. SetSelected
    // ignores an index out of range, which would leave no title highlighted.
    if (m_selectedTitle < 0 || m_selectedTitle >= static_cast<int>(m_titles.size())) {
        platform::Log::Error("group titles: there is no title " + std::to_string(m_selectedTitle) + "; showing \"All\"");
        m_selectedTitle = 0;
    }
    SetSelected(m_selectedTitle, false);
}

void GroupTitleController::UpdateGroupTitleController(float dt) {
    // A resize or rotation: new scroll limits for the new bar width, measured
    // from the strip's start as at set-up, and the chosen title centred again.
    if (m_rect && m_titleArea && RTE::Width(m_rect.get()) / 2 != m_screenHalfWidth) {
        // Stored before SetSelected runs, which centres with this value.
        m_screenHalfWidth = RTE::Width(m_rect.get()) / 2;
        // Drops a glide still aimed at a position worked out for the old width.
        if (m_chainer) m_chainer->Clear();
        RTE::SetX(m_titleArea.get(), 0);
        if (m_horizontalScroll) m_horizontalScroll->RefreshScrollBorder();
        SetSelected(m_selectedTitle, false);
    }
    if (m_horizontalScroll) m_horizontalScroll->UpdateScroll(dt);
    if (m_chainer) m_chainer->Update(dt);
}

void GroupTitleController::OnTitleSelect(GroupTitle* selected) {
    auto it = std::find_if(m_titles.begin(), m_titles.end(), [&](const auto& t) { return t.get() == selected; });
    if (it == m_titles.end()) return;
    int index = static_cast<int>(it - m_titles.begin());
    if (index == m_selectedTitle) return;
    // Must come before m_selectedTitle changes, since SetSelected reads the old index from it to
    // remove the previous highlight.
    SetSelected(index, true);
    if (m_controller) m_controller->SelectGroup(index);
    m_selectedTitle = index;
}

// Does not store the index; the caller does. Passing the current index is fine: the title is
// switched off and on again, then centred.
void GroupTitleController::SetSelected(int index, bool useAnimation) {
    const int n = static_cast<int>(m_titles.size());
    if (index < 0 || index >= n) return;
    if (m_selectedTitle >= 0 && m_selectedTitle < n)
        if (GroupTitle* old = m_titles[m_selectedTitle].get()) old->SetSelected(false);
    GroupTitle* title = m_titles[index].get();
    if (!title) return;
    title->SetSelected(true);
    const float x = title->GetPosition().x;
    const float halfText = title->GetTextWidth() / 2;
    if (m_lineIndicator) RTE::SetX(m_lineIndicator.get(), x + halfText - m_lineHalfWidth);
    // The strip position that puts the title's middle at the bar's middle. In a bar 800 wide, a
    // title at 500 that is 100 wide gives 400 - 500 - 50 = -150, and its middle at 550 lands on
    // 400.
    AutoScroll(m_screenHalfWidth - x - halfText, useAnimation);
}

void GroupTitleController::AutoScroll(float posX, bool useAnimation) {
    if (!m_titleArea) return;
    if (m_horizontalScroll)
        posX = std::clamp(posX, m_horizontalScroll->GetMinScrollPos(), m_horizontalScroll->GetMaxScrollPos());
    if (m_chainer) m_chainer->Clear();
    // A fresh chainer for each move, so an earlier glide cannot go on pulling the strip elsewhere.
    // A move without animation takes the same path with a duration of zero.
    m_chainer = std::make_unique<Quorvin::Tween::CTweenChainer>(Quorvin::Tween::TweenerType::Simultaneous);
    auto move = std::make_shared<Quorvin::Tween::CTweenMove>(
        m_titleArea->gameObject(), platform::Vector2{posX, RTE::Y(m_titleArea.get())}, useAnimation ? 0.1f : 0.0f,
        Quorvin::Tween::Easing::OutQuad, Quorvin::Tween::TargetType::RectTransform);
    m_chainer->Add(Quorvin::Tween::TweenRef(move));
    m_chainer->PlayExistingAll();
}

}  // namespace Puddlefern::Coloring
