// The paged level select: a fixed grid of thumbnail slots that the child
// turns page by page (wrapping at both ends). Two page containers take turns,
// the new page drawn into the one that becomes visible. A picture coloured
// before shows its saved thumbnail, an untouched one its line art.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringLevelSelectThumbnail.h"
#include "coloring/ColoringSaveTexture.h"
#include "coloring/LevelSelect.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColoringLevelSelectPages : public LevelSelect {
    PF_COMPONENT(ColoringLevelSelectPages)
public:
    // The slots of one page container, in display order.
    struct Thumbnails {
        template <class V>
        void Fields(V& v) {
            v("m_levelImage", m_levelImage);
        }
        std::vector<platform::Ref<ColoringLevelSelectThumbnail>> m_levelImage;
    };

    template <class V>
    void Fields(V& v) {
        v("m_levelThumbnail", m_levelThumbnail);
        v("m_placeholder1", m_placeholder1);
        v("m_placeholder2", m_placeholder2);
        v("m_next", m_next);
        v("m_prev", m_prev);
        v("m_home", m_home);
        v("m_pageText", m_pageText);
    }

    // Entry 0: the slots in m_placeholder1; entry 1: those in m_placeholder2.
    std::vector<Thumbnails> m_levelThumbnail;
    platform::Ref<platform::GameObject> m_placeholder1;
    platform::Ref<platform::GameObject> m_placeholder2;
    // Buttons named "NextButton", "PrevButton" and "Home".
    platform::Ref<platform::RectTransform> m_next;
    platform::Ref<platform::RectTransform> m_prev;
    platform::Ref<platform::RectTransform> m_home;
    platform::Ref<platform::Text> m_pageText;  // "2 / 4"

    // LevelSelect
    void InitPages(ColoringLevelSelectController& controller) override;
    void UpdatePages(float dt) override;

    // Bound to the three buttons.
    void NextPage();
    void PrevPage();
    void Home();

    // Plays "levelselect" and opens the picture (always recording group 0).
    void ToGame(const std::string& level);

    int CurrentPage() const { return m_currentPage; }
    int TotalPage() const { return m_totalPage; }
    int ActivePlaceholder() const { return m_activePlaceholder; }

private:
    void ButtonPress(platform::RectTransform* button);
    void SetPlaceholder(bool isNext);
    void RenderPage();
    void Blackout(const std::string& level);

    platform::Ref<ColoringLevelSelectController> m_controller;
    std::unique_ptr<ColoringSaveTexture> m_textureSave;
    std::unique_ptr<Quorvin::Tween::CTweenChainer> m_tweener;
    int m_totalLevel = 0;
    std::vector<int> m_myPictures;  // the added pictures' ids, shown after the book's
    int m_totalPage = 1;
    int m_currentPage = 1;
    int m_activePlaceholder = 0;
    int m_maxThumbnailInPage = 0;
};

}  // namespace Puddlefern::Coloring
