// The privacy prompt's state file "privacypolicy.txt": whether the user has
// still to accept.
#pragma once

namespace PrivacyPolicy {

struct PrivacyPolicyPersisterData {
    template <class V>
    void Fields(V& v) {
        v("m_firstStart", m_firstStart);
    }

    bool m_firstStart = true;  // not accepted yet

    void ResetData() { m_firstStart = true; }
};

}  // namespace PrivacyPolicy
