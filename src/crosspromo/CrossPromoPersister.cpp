/*
 * Keeps two catalogues apart: the stored one, which is loaded from the file and read by the views,
 * and the downloaded one, held until its images have arrived. Init must run first, as it sets the
 * serializer and loads the stored one. SetDownloadedData then checks a catalogue's text and keeps
 * the result, and OnLoadSuccess writes it to the file and reads the file back as the stored one.
 * The static comparisons let the manager tell whether the two differ.
 */
#include "crosspromo/CrossPromoPersister.h"

#include "core/IDataSerializer.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace CrossPromo {

namespace {

// 1,048,576 bytes, the same cap the manager sets on the download.
constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} << 20;

// One list of the catalogue into `out`; false with the reason in `error`.
bool ReadList(const platform::Json& root, const char* key, std::vector<IconData>& out, std::string& error) {
    auto it = root.find(key);
    if (it == root.end()) {
        error = std::string("no list \"") + key + "\"";
        return false;
    }
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return false;
    }
    // Exactly 100 entries still pass; 101 refuse the list before any entry is read.
    if (it->size() > CrossPromoPersister::kMaxEntries) {
        error = std::string("\"") + key + "\" has " + std::to_string(it->size()) + " entries, more than " +
                std::to_string(CrossPromoPersister::kMaxEntries);
        return false;
    }
    out.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
        const platform::Json& e = (*it)[i];
        std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            error = where + " is not an object";
            return false;
        }
        IconData icon;
        auto img = e.find("img");
        if (img == e.end() || !img->is_string()) {
            error = where + ".img is not a text";
            return false;
        }
        icon.img = img->get<std::string>();
        auto url = e.find("url");
        // A missing url is allowed and stays empty, but one that is present has to be a text, so a
        // null refuses the catalogue.
        if (url != e.end()) {
            if (!url->is_string()) {
                error = where + ".url is not a text";
                return false;
            }
            icon.url = url->get<std::string>();
        }
        out.push_back(std::move(icon));
    }
    return true;
}

}  // namespace

std::string CrossPromoPersister::GetPath() {
    return platform::Files::Combine(platform::Files::PersistentDataPath(), filename);
}

void CrossPromoPersister::Init(Quorvin::Serialization::IDataSerializer& serializer) {
    m_dataSerializer = &serializer;
    auto loaded = serializer.Load<CrossPromoPersisterData>(GetPath());
    if (loaded) m_storedData = *loaded;
    m_downloadedData = CrossPromoPersisterData();
    CheckStoredDataExist(loaded.has_value());
}

// When nothing was loaded, saves an empty catalogue to the file, so that the next start has one to
// load.
void CrossPromoPersister::CheckStoredDataExist(bool loaded) {
    if (loaded) return;
    platform::Log::Info("cross promo : cross promo doesnt exist, create new");
    m_storedData = CrossPromoPersisterData();
    if (m_dataSerializer) m_dataSerializer->Save(m_storedData, GetPath());
}

bool CrossPromoPersister::SetDownloadedData(std::string_view jsonString) {
    std::string error;
    platform::JsonLimits limits;
    limits.maxBytes = kMaxCatalogueBytes;
    limits.maxDepth = 8;
    auto root = platform::JsonText::Parse(jsonString, &error, false, limits);
    // Filled apart from m_downloadedData, as ReadList can fail halfway: good banners with a bad
    // third pop-up leave two pop-ups here and the member untouched.
    CrossPromoPersisterData data;
    if (root && !root->is_object()) error = "the catalogue is not an object";
    bool ok = root && root->is_object() && ReadList(*root, "banners", data.banners, error) &&
              ReadList(*root, "popups", data.popups, error);
    if (!ok) {
        platform::Log::Error("cross promo : catalogue refused: " + error);
        return false;
    }
    m_downloadedData = std::move(data);
    return true;
}

void CrossPromoPersister::OnLoadSuccess() {
    if (!m_dataSerializer) return;
    if (!m_dataSerializer->Save(m_downloadedData, GetPath())) return;  // the stored catalogue stays
    // Reads back what was just saved, so that memory follows the file.
    RefreshStoredData();
}

void CrossPromoPersister::RefreshStoredData() {
    if (!m_dataSerializer) return;
    if (auto loaded = m_dataSerializer->Load<CrossPromoPersisterData>(GetPath())) m_storedData = *loaded;
}

bool CrossPromoPersister::IsIntervalValid(std::int64_t interval) {
    std::int64_t now = CrossPromoUtils::GetCurrentSecond();
    // With an interval of 3600 and a last attempt at 10000, a call at 13599 is refused, while one
    // at 13600 passes and becomes the new start. A refused call leaves the time alone, so frequent
    // calls cannot push the next download back.
    if (now - m_lastTimeLoad < interval) return false;
    m_lastTimeLoad = now;
    return true;
}

// Compares the counts only; IsInStoredData compares the entries.
bool CrossPromoPersister::IsTotalDataSimilar(const std::vector<IconData>& storedIcon,
                                             const std::vector<IconData>& downloadedIcon) {
    return storedIcon.size() == downloadedIcon.size();
}

bool CrossPromoPersister::IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon,
                                         int iconIndex) {
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < storedIcon.size())
        return IsIconsEqual(storedIcon[static_cast<std::size_t>(iconIndex)], downloadedIcon);
    for (const IconData& s : storedIcon)
        if (IsIconsEqual(s, downloadedIcon)) return true;
    return false;
}

bool CrossPromoPersister::IsIconsEqual(const IconData& icon1, const IconData& icon2) {
    return icon1.img == icon2.img && icon1.url == icon2.url;
}

}  // namespace CrossPromo
