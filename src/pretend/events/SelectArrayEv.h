// A selection over a list of ids, moved by its own step receivers
// (SelectableEv, each with a signed step). A list without ids never matches:
// it is reported once and the selection stays empty.
#pragma once

#include <string>
#include <vector>

#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

class SelectableEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    SelectableEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_delta", m_delta);
    }
    int m_delta = 0;  // the step of the selection
};

class SelectArrayEv {
public:
    template <class V>
    void Fields(V& v) {
        v("m_selectEvs", m_selectEvs);
        v("m_ids", m_ids);
    }
    std::vector<SelectableEv> m_selectEvs;
    std::vector<std::string> m_ids;

    // At the first step receiver that matches, moves the selection by its
    // step, clamped into the list; false when none matches or the list is empty.
    bool Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope);
    // Selects the last id equal to key (ignoring case); unchanged when none is.
    void SetSelected(const std::string& key);
    // The selected id; empty for a list without ids.
    const std::string& GetSelected() const;
    int SelectedIndex() const { return m_idx; }
    // Reports a list without ids once, naming `holder`; holders call it when
    // they initialise. False for such a list.
    bool CheckIds(const std::string& holder);

private:
    int m_idx = 0;
    bool m_reported = false;
};

}  // namespace Quorvin::Pretend
