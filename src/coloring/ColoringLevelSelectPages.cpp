/*
 * Shows the pictures one page at a time and opens the one that is tapped. InitPages works out the
 * number of pages and the page of the current picture, and RenderPage fills the slots of the
 * active container. A page turn swaps the two containers, changes the page number and renders
 * again. The book's pictures and the added ones share one running count, the added ones last, and
 * the page arithmetic in InitPages and RenderPage has to agree on it.
 */
#include "coloring/ColoringLevelSelectPages.h"

#include "coloring/ColoringLevelSelectController.h"
#include "coloring/ColoringPersister.h"
#include "coloring/FinishedBadge.h"
#include "coloring/LevelThumbSprite.h"
#include "coloring/MyPictures.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "tween/CTweenScale.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelSelectPages)

namespace RTE = Quorvin::RectTransformExtensions;

void ColoringLevelSelectPages::InitPages(ColoringLevelSelectController& controller) {
    m_controller = &controller;
    int current = controller.GetCurrentLevel();
    // RenderPage uses this without a test, so it has to exist before the first page is drawn.
    m_textureSave = std::make_unique<ColoringSaveTexture>();
    m_totalLevel = controller.GetTotalLevel();
    m_myPictures.clear();
    if (ColoringPersister* p = controller.Persister())
        for (const MyPicture& mine : p->GetMyPictures().Pictures()) m_myPictures.push_back(mine.Id);
    const int shown = m_totalLevel + static_cast<int>(m_myPictures.size());

    // The first container's slot count sets the page size for both. The second needs as many: with
    // 4 slots against 6, the last two pictures of each page it shows would not appear.
    m_maxThumbnailInPage = m_levelThumbnail.empty() ? 0 : static_cast<int>(m_levelThumbnail[0].m_levelImage.size());
    m_activePlaceholder = 0;
    // Leaving here also keeps the divisions below from dividing by zero.
    if (m_maxThumbnailInPage == 0) {
        platform::Log::Error("paged level select " + gameObject()->ToString() + ": the first page container has no slots");
        return;
    }
    // Integer division truncates toward zero, so no picture yet (-1) opens page 1.
    // The added pictures follow the book's, on its last page and after.
    m_totalPage = shown > 0 ? (shown - 1) / m_maxThumbnailInPage + 1 : 1;
    // With 6 slots and 20 pictures there are 19 / 6 + 1 = 4 pages, and picture 13 lies on page 13
    // / 6 + 1 = 3.
    m_currentPage = current / m_maxThumbnailInPage + 1;
    if (m_currentPage > m_totalPage) m_currentPage = 1;

    if (m_placeholder2) m_placeholder2->SetActive(false);
    // The slots of every container are set up now, because a page turn only renders and does not
    // repeat this step.
    for (auto& page : m_levelThumbnail)
        for (const auto& slot : page.m_levelImage)
            if (ColoringLevelSelectThumbnail* t = slot.get()) t->InitLevelSelectThumbnail(*this);
    RenderPage();

    m_tweener = std::make_unique<Quorvin::Tween::CTweenChainer>();
    if (m_next) m_tweener->Add(m_next->gameObject(), true);
    if (m_prev) m_tweener->Add(m_prev->gameObject(), true);
}

void ColoringLevelSelectPages::UpdatePages(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void ColoringLevelSelectPages::RenderPage() {
    ColoringLevelSelectController* controller = m_controller.get();
    if (!controller || m_activePlaceholder >= static_cast<int>(m_levelThumbnail.size())) return;
    const auto& slots = m_levelThumbnail[m_activePlaceholder].m_levelImage;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        ColoringLevelSelectThumbnail* slot = slots[i].get();
        if (!slot) continue;
        // The running number of the slot's picture, from 0: with 6 slots, slot 2 of page 3 gets 6
        // * 2 + 2 = 14.
        int k = m_maxThumbnailInPage * (m_currentPage - 1) + i;
        // With 20 book pictures and 3 added ones, 20 to 22 are the added ones, at places 0 to 2 of
        // m_myPictures; 23 fails this test and its slot is hidden below.
        if (k >= m_totalLevel && k - m_totalLevel < static_cast<int>(m_myPictures.size())) {
            const int id = m_myPictures[static_cast<std::size_t>(k - m_totalLevel)];
            ColoringPersister* p = controller->Persister();
            if (platform::Image* image = slot->m_image.get()) {
                image->sprite = LevelThumbSprite(*m_textureSave, MyPictures::kGameIndex, std::to_string(id),
                                                 p ? p->GetMyPictures().LineArtThumbSprite(id) : nullptr);
                ShowFinishedBadge(image, MyPictures::kGameIndex, std::to_string(id));
            }
            slot->SetActive(true);
            // The slot carries the added picture's text form, which the controller's ToGame tells
            // apart from a plain book index.
            slot->SetLevel(MyPictures::LevelText(id));
            continue;
        }
        if (k > m_totalLevel - 1) {
            slot->SetActive(false);
            continue;
        }
        std::string s = std::to_string(k);
        if (platform::Image* image = slot->m_image.get()) {
            image->sprite =
                LevelThumbSprite(*m_textureSave, controller->GetCurrentGameIndex(), s, controller->GetLevelThumb(s));
            ShowFinishedBadge(image, controller->GetCurrentGameIndex(), s);
        }
        // Slots are reused from page to page, so one that was hidden on a short last page has to
        // be switched on again.
        slot->SetActive(true);
        slot->SetLevel(s);
    }
    if (m_pageText) m_pageText->SetText(std::to_string(m_currentPage) + " / " + std::to_string(m_totalPage));
}

void ColoringLevelSelectPages::NextPage() { ButtonPress(m_next.get()); }
void ColoringLevelSelectPages::PrevPage() { ButtonPress(m_prev.get()); }
void ColoringLevelSelectPages::Home() { ButtonPress(m_home.get()); }

void ColoringLevelSelectPages::ButtonPress(platform::RectTransform* button) {
    if (!button) return;
    const std::string name = button->gameObject()->name();
    // The button shrinks at once and the tween brings it back to full size, which depends on
    // UpdatePages ticking m_tweener.
    RTE::SetScale(button, {0.9f, 0.9f});
    if (m_tweener) {
        auto touch = std::make_shared<Quorvin::Tween::CTweenScale>("tw_touch", button->gameObject(), platform::Vector2{1, 1},
                                                                   0.05f, 0.0f, Quorvin::Tween::Easing::Linear,
                                                                   Quorvin::Tween::TargetType::RectTransform);
        m_tweener->PlayOnly({Quorvin::Tween::TweenRef(touch)}, [] {});
    }
    ColoringLevelSelectController* controller = m_controller.get();
    // The scene object's name decides the action, so renaming one of these buttons in the scene
    // data would leave it with the shrink alone.
    if (name == "NextButton") {
        if (controller) controller->OnPlaySound("levelpageselect");
        SetPlaceholder(true);
    } else if (name == "PrevButton") {
        if (controller) controller->OnPlaySound("levelpageselect");
        SetPlaceholder(false);
    } else if (name == "Home") {
        if (controller) {
            controller->OnPlaySound("pop");
            controller->ToMenu();
        }
    }
}

void ColoringLevelSelectPages::SetPlaceholder(bool isNext) {
    // Read before either container is switched, since both lines below and the new index depend on
    // the old state. If the first is showing, the second comes on and the index becomes 1; the
    // next turn reverses that.
    bool a = m_placeholder1 && m_placeholder1->activeSelf();
    if (m_placeholder2) m_placeholder2->SetActive(a);
    if (m_placeholder1) m_placeholder1->SetActive(!a);
    m_activePlaceholder = a ? 1 : 0;
    // The pages wrap round: of 4 pages, next from 4 gives 1 and previous from 1 gives 4. With a
    // single page the number stays 1, though the containers still swap.
    if (isNext)
        m_currentPage = m_currentPage + 1 > m_totalPage ? 1 : m_currentPage + 1;
    else
        m_currentPage = m_currentPage == 1 ? m_totalPage : m_currentPage - 1;
    // Comes last because it draws m_currentPage into the container m_activePlaceholder names, and
    // both have just changed.
    RenderPage();
}

void ColoringLevelSelectPages::ToGame(const std::string& level) {
    if (m_controller) m_controller->OnPlaySound("levelselect");
    Blackout(level);
}

void ColoringLevelSelectPages::Blackout(const std::string& level) {
    // This view has no groups, so 0 is recorded as the group.
    if (m_controller) m_controller->ToGame(level, 0);
}

}  // namespace Puddlefern::Coloring
