// The cross-promotion catalogue: the banner's icons and the pop-up's pictures,
// each an image address and the link its tap opens. Both the state file
// "crosspromo.txt" and a downloaded catalogue have this shape, and both are
// read alike: a missing or null list is empty, a missing or null text is "".
#pragma once

#include <string>
#include <vector>

namespace CrossPromo {

struct CrossPromoPersisterData {
    struct IconData {
        static constexpr bool kNullIsMissing = true;
        template <class V>
        void Fields(V& v) {
            v("img", img);
            v("url", url);
        }
        std::string img;  // the image's address; its last segment names the cached file
        std::string url;  // opened on a tap; empty: no link
    };

    static constexpr bool kNullIsMissing = true;
    template <class V>
    void Fields(V& v) {
        v("banners", banners);
        v("popups", popups);
    }

    std::vector<IconData> banners;  // the strip's icons, in display order
    std::vector<IconData> popups;   // the pop-up's pictures, in rotation order

    CrossPromoPersisterData() { ResetData(); }
    void ResetData() {
        banners = {};
        popups = {};
    }
};

using IconData = CrossPromoPersisterData::IconData;

}  // namespace CrossPromo
