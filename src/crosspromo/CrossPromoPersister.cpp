/*
 * Keeps two catalogues, the stored one and the last one downloaded, and lets the second replace
 * the first only by way of the file. Init must run first, since it supplies the serializer that
 * saving and reloading need. SetDownloadedData parses and checks a download, the static
 * comparisons tell whether it differs from the stored lists, and OnLoadSuccess writes it out and
 * reads it back. IsIntervalValid limits how often an attempt may start.
 */
#include "crosspromo/CrossPromoPersister.h"

#include "core/IDataSerializer.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace CrossPromo {

namespace {

constexpr std::size_t kMaxCatalogueBytes = std::size_t{1} << 20;

// A list longer than the cap refuses the catalogue; false with the reason in `error`.
bool WithinCap(const std::vector<IconData>& list, const char* key, std::string& error) {
    // Exactly 100 entries still pass; 101 are refused.
    if (list.size() <= CrossPromoPersister::kMaxEntries) return true;
    error = std::string("\"") + key + "\" has " + std::to_string(list.size()) + " entries, more than " +
            std::to_string(CrossPromoPersister::kMaxEntries);
    return false;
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

void CrossPromoPersister::CheckStoredDataExist(bool loaded) {
    // Only a failed load goes on, so an existing catalogue is not overwritten with an empty one.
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
    // Filled apart from the member, so a catalogue that fails halfway through can simply be
    // dropped.
    CrossPromoPersisterData data;
    bool ok = root.has_value();
    if (ok) {
        // The same field reading as the stored file's.
        platform::ReadContext ctx;
        ctx.file = "catalogue";
        ok = platform::FieldTraits<CrossPromoPersisterData>::Read(data, *root, ctx);
        if (!ok) error = ctx.error;
    }
    // The checks stop at the first failure, so the logged reason is that of the earliest one.
    ok = ok && WithinCap(data.banners, "banners", error) && WithinCap(data.popups, "popups", error);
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
    // Reading the file back, instead of copying the record, keeps memory equal to what the next
    // start will load.
    RefreshStoredData();
}

void CrossPromoPersister::RefreshStoredData() {
    if (!m_dataSerializer) return;
    if (auto loaded = m_dataSerializer->Load<CrossPromoPersisterData>(GetPath())) m_storedData = *loaded;
}

bool CrossPromoPersister::IsIntervalValid(std::int64_t interval) {
    std::int64_t now = CrossPromoUtils::GetCurrentSecond();
    // With an interval of 3600 and a last attempt at second 1000, 4599 is refused and 4600 passes.
    // A refusal does not move the mark, so repeated calls cannot postpone the next attempt.
    if (now - m_lastTimeLoad < interval) return false;
    m_lastTimeLoad = now;
    return true;
}

// Compares counts only: two lists of three different icons are similar, so the entries need their
// own check.
bool CrossPromoPersister::IsTotalDataSimilar(const std::vector<IconData>& storedIcon,
                                             const std::vector<IconData>& downloadedIcon) {
    return storedIcon.size() == downloadedIcon.size();
}

// A valid index makes order matter: if A, B becomes B, A, both entries count as new. An index of
// -1 or past the end accepts a match anywhere.
bool CrossPromoPersister::IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon,
                                         int iconIndex) {
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < storedIcon.size())
        return IsIconsEqual(storedIcon[static_cast<std::size_t>(iconIndex)], downloadedIcon);
    for (const IconData& s : storedIcon)
        if (IsIconsEqual(s, downloadedIcon)) return true;
    return false;
}

// The link counts too, so a new link under an unchanged image is a change.
bool CrossPromoPersister::IsIconsEqual(const IconData& icon1, const IconData& icon2) {
    return icon1.img == icon2.img && icon1.url == icon2.url;
}

}  // namespace CrossPromo
