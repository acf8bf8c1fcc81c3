// The cross-promotion persister: the catalogue the views show (kept in
// "crosspromo.txt" so they work offline and from the first frame), the one
// just downloaded, and when the last download was tried. Saving all
// persisters leaves the file alone: it changes only when a complete new
// catalogue has arrived.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/IPersister.h"
#include "crosspromo/CrossPromoPersisterData.h"
#include "platform/Component.h"

namespace CrossPromo {

class CrossPromoPersister : public platform::Component, public Quorvin::Serialization::IPersister<CrossPromoPersisterData> {
    PF_COMPONENT_NOFIELDS(CrossPromoPersister)
public:
    static constexpr const char* filename = "crosspromo.txt";
    // A downloaded list longer than this is refused as a whole.
    static constexpr std::size_t kMaxEntries = 100;
    static std::string GetPath();

    // IPersister. Save, Reset and StartPersister do nothing.
    bool Save(Quorvin::Serialization::IDataSerializer&) override { return true; }
    void Reset(Quorvin::Serialization::IDataSerializer&) override {}
    void Init(Quorvin::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Quorvin::Serialization::GamePersisters&) override {}

    const CrossPromoPersisterData& StoredData() const { return m_storedData; }
    const CrossPromoPersisterData& DownloadedData() const { return m_downloadedData; }

    // Reads a downloaded catalogue as the stored file is read: an object with
    // the lists "banners" and "popups" of objects with the texts "img" and
    // "url", where a missing or null list is empty and a missing or null text
    // is "". A wrong type, or a list over the cap, is logged and gives false,
    // leaving the downloaded record as it was.
    bool SetDownloadedData(std::string_view jsonString);
    // Stores the downloaded catalogue in the file and shows it.
    void OnLoadSuccess();
    // The next attempt ignores the interval.
    void OnLoadFailed() { m_lastTimeLoad = 0; }
    void CleanDownloadedData() { m_downloadedData = CrossPromoPersisterData(); }
    void RefreshStoredData();
    void CheckStoredDataExist(bool loaded);

    // False while fewer than `interval` seconds passed since the last attempt
    // that passed; otherwise remembers now and returns true.
    bool IsIntervalValid(std::int64_t interval);
    static bool IsTotalDataSimilar(const std::vector<IconData>& storedIcon, const std::vector<IconData>& downloadedIcon);
    // With a valid index: equal to the stored entry there; otherwise equal to any stored entry.
    static bool IsInStoredData(const std::vector<IconData>& storedIcon, const IconData& downloadedIcon, int iconIndex);
    static bool IsIconsEqual(const IconData& icon1, const IconData& icon2);

    // Second of the last attempt that passed the interval; 0 at start and after a failure.
    std::int64_t m_lastTimeLoad = 0;

private:
    CrossPromoPersisterData m_storedData;
    CrossPromoPersisterData m_downloadedData;
    Quorvin::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace CrossPromo
