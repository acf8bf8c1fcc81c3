// Pretend events: the matching rule as a table over the comparison types and
// scopes, sendability and the text form, receivers and senders read from
// scene-style JSON through the field registration, and the selection list.
#include <gtest/gtest.h>

#include <string>

#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "pretend/events/ActivatorEv.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/events/SelectArrayEv.h"
#include "pretend/events/StickableEv.h"
#include "pretend/events/TrackerEv.h"

namespace {

using namespace Quorvin::Pretend;
using Quorvin::ComparisonType;

TEST(PtdEvents, MatchingRuleOverComparisonsAndScopes) {
    using C = ComparisonType;
    using S = EventScope;
    // The receiver's values are scope, event id pattern and its comparison, then optionally a
    // sender pattern and its comparison. The sent event lists the sender id first and the event id
    // second.
    struct Case {
        BaseReceiverEv receiver;
        BaseSenderEv sent;
        S scope;
        bool want;
        const char* why;
    };
    // Traced for the sibling example: the scopes are equal, "OPEN" equals "open" without regard to
    // case, and "box_red" starts with "box", so it matches. The rows after it change one part at a
    // time: another scope, or a sender "lid" that does not start with "box".
    const Case cases[] = {
        // Event id, by each comparison (sent value first, pattern second).
        {{S::Global, "open", C::Match}, {"", "OPEN"}, S::Global, true, "Match ignores case"},
        {{S::Global, "open", C::Match}, {"", "opens"}, S::Global, false, "Match needs the same length"},
        {{S::Global, "pen", C::Contain}, {"", "open"}, S::Global, true, "sent id contains the pattern"},
        {{S::Global, "open", C::Contain}, {"", "pen"}, S::Global, false, "not the other way round"},
        {{S::Global, "PEN", C::Contain}, {"", "open"}, S::Global, false, "Contain is case-sensitive"},
        {{S::Global, "op", C::StartsWith}, {"", "open"}, S::Global, true, "StartsWith"},
        {{S::Global, "OP", C::StartsWith}, {"", "open"}, S::Global, false, "StartsWith is ordinal"},
        {{S::Global, "en", C::EndsWith}, {"", "open"}, S::Global, true, "EndsWith"},
        {{S::Global, "a", C::NotEqual}, {"", "A"}, S::Global, false, "NotEqual: not Match"},
        {{S::Global, "a", C::NotEqual}, {"", "b"}, S::Global, true, "NotEqual of another letter"},
        {{S::Global, "", C::Contain}, {"", "anything"}, S::Global, true, "empty Contain pattern: every id"},
        {{S::Global, "", C::StartsWith}, {"", "x"}, S::Global, true, "empty StartsWith pattern"},
        {{S::Global, "", C::Match}, {"", "x"}, S::Global, false, "empty Match pattern: only an empty id"},
        {{S::Global, "x", static_cast<C>(9)}, {"", "x"}, S::Global, false, "an unknown comparison is false"},
        // Scope: exactly one scope per receiver.
        {{S::Global, "e", C::Match}, {"", "e"}, S::Sibling, false, "Global does not hear a sibling"},
        {{S::Global, "e", C::Match}, {"", "e"}, S::Internal, false, "Global does not hear its own object"},
        {{S::Internal, "e", C::Match}, {"", "e"}, S::Global, false, "Internal hears only its own object"},
        // Sender id: compared outside Internal only.
        {{S::Sibling, "open", C::Match, "box", C::StartsWith}, {"box_red", "OPEN"}, S::Sibling, true, "the sibling example"},
        {{S::Sibling, "open", C::Match, "box", C::StartsWith},
         {"box_red", "OPEN"},
         S::Internal,
         false,
         "the same event from the receiver's own object"},
        {{S::Sibling, "open", C::Match, "box", C::StartsWith},
         {"lid", "open"},
         S::Sibling,
         false,
         "the sender pattern fails"},
        {{S::Internal, "tap", C::Match, "door", C::Match},
         {"window", "tap"},
         S::Internal,
         true,
         "Internal ignores the sender id"},
        {{S::Global, "tap", C::Match, "", C::Match},
         {"door", "tap"},
         S::Global,
         false,
         "an empty Match sender pattern needs an empty sender id"},
    };
    // A failed expectation does not stop the loop, so one run reports each wrong row with its
    // reason text.
    for (const auto& c : cases) EXPECT_EQ(c.receiver.Matches(c.sent, c.scope, false), c.want) << c.why;
    // ignoreScope skips the scope and the sender id.
    BaseReceiverEv r(S::Internal, "tap", C::Match, "door", C::Match);
    // Global differs from Internal and "window" from "door", so only the event id can make this
    // true: "TAP" equals "tap" under Match.
    EXPECT_TRUE(r.Matches(BaseSenderEv("window", "TAP"), S::Global, true));
}

TEST(PtdEvents, SendabilityAndTextForm) {
    EXPECT_FALSE(BaseSenderEv().IsSendable());
    EXPECT_FALSE(BaseSenderEv("", "").IsSendable());
    // One of the two ids is enough to make an event sendable; here it is the sender id alone.
    EXPECT_TRUE(BaseSenderEv("door", "").IsSendable());
    EXPECT_TRUE(BaseSenderEv("tap").IsSendable());
    // The constructor with one argument takes the event id, not the sender id, which stays empty.
    EXPECT_EQ(BaseSenderEv("tap").m_senderId, "");
    // The text puts the event id first, the reverse of the constructor's order.
    EXPECT_EQ(BaseSenderEv("door", "tap").ToString(), "Event ID = tap, Sender ID = door");
    // A copy keeps its kind.
    CollisionSenderEv col(BaseSenderEv("s", "hit"), OnCollideData{});
    // Cloned into a base pointer on purpose: a copy cut down to the base class would make the cast
    // below return null.
    std::unique_ptr<BaseSenderEv> copy = col.Clone();
    ASSERT_NE(dynamic_cast<CollisionSenderEv*>(copy.get()), nullptr);
    EXPECT_EQ(copy->m_eventId, "hit");
}

// A record holding event fields as components hold them.
struct Holder {
    std::vector<ActivatorEv> acts;
    AudioVisualEv av;
    StickableEv stick;
    TrackNumberEv track;
    TapSenderEv tap;
    template <class V>
    void Fields(V& v) {
        // These names are the keys looked up in the JSON, so they must be spelled as in the text
        // the test parses. "acts" is a list of records, the others are single nested records.
        v("acts", acts);
        v("av", av);
        v("stick", stick);
        v("track", track);
        v("tap", tap);
    }
};

TEST(PtdEvents, RecordsReadFromJsonThroughTheFieldRegistration) {
    Holder h;
    std::string err;
    // Stops the test on failure, since the checks below read what was parsed; the parser's message
    // is printed then.
    ASSERT_TRUE(platform::JsonRecord::FromJson(R"({
        "acts": [{"m_type": 2, "m_eventId": "on", "m_compareEvType": 2, "m_senderId": "b", "m_compareSenderType": 3, "m_flag": true}],
        "av": {"m_type": 0, "m_eventId": "x", "m_tween": {"m_tweenId": "tw_open", "m_shouldStop": true},
               "m_sfxs": [{"m_sfxName": "pop"}], "m_onDoneTweenEv": {"m_senderId": "s", "m_eventId": "done"}},
        "stick": {"m_offset": [3, 4], "m_duration": 0.5, "m_onStickedEv": {"m_eventId": "stuck"}},
        "track": {"m_recordId": "stars", "m_isTemporary": true, "m_threshold": 3, "m_onDoneEv": {"m_eventId": "three"}},
        "tap": {"m_senderId": "t", "m_eventId": "tap1", "m_sfxs": [{"m_sfxName": "click"}]}
    })",
                                               h, &err))
        << err;
    // Must hold before element 0 is read.
    ASSERT_EQ(h.acts.size(), 1u);
    // Enums are stored as plain numbers: scope 2 reads as Sibling, comparison 2 as StartsWith and
    // 3 as EndsWith. Reordering either enum would change the meaning of existing scene data.
    EXPECT_EQ(h.acts[0].m_type, EventScope::Sibling);
    EXPECT_EQ(h.acts[0].m_compareEvType, ComparisonType::StartsWith);
    EXPECT_EQ(h.acts[0].m_compareSenderType, ComparisonType::EndsWith);
    EXPECT_TRUE(h.acts[0].m_flag);
    // The parsed record works as a receiver: "online" starts with "on", "bob" ends with "b", and
    // the scope is Sibling.
    EXPECT_TRUE(h.acts[0].Matches(BaseSenderEv("bob", "online"), EventScope::Sibling, false));
    EXPECT_EQ(h.av.m_tween.m_tweenId, "tw_open");
    EXPECT_TRUE(h.av.m_tween.m_shouldStop);
    ASSERT_EQ(h.av.m_sfxs.size(), 1u);
    EXPECT_EQ(h.av.m_onDoneTweenEv.ToString(), "Event ID = done, Sender ID = s");
    // A vector is written as an array, so the second number of [3, 4] is y.
    EXPECT_EQ(h.stick.m_offset.y, 4.0f);
    EXPECT_EQ(h.stick.m_onStickedEv.m_eventId, "stuck");
    EXPECT_EQ(h.track.m_threshold, 3);
    EXPECT_TRUE(h.track.m_isTemporary);
    EXPECT_EQ(h.tap.m_sfxs[0].m_sfxName, "click");
    // Missing fields keep their defaults; a wrong type refuses the record.
    EXPECT_FALSE(platform::JsonRecord::FromJson(R"({"acts": [{"m_flag": "yes"}]})", h, &err));
}

TEST(PtdEvents, SelectionListClampsAndAnEmptyListNeverMatches) {
    SelectArrayEv sel;
    sel.m_ids = {"red", "green", "blue"};
    sel.m_selectEvs = {SelectableEv(EventScope::Global, "next"), SelectableEv(EventScope::Global, "prev")};
    // The delta is the step that a matching event applies to the selected index.
    sel.m_selectEvs[0].m_delta = 1;
    sel.m_selectEvs[1].m_delta = -1;
    // No sender pattern is given, and an empty one under Contain accepts every sender id, here
    // "s".
    sel.m_selectEvs[0].m_compareSenderType = sel.m_selectEvs[1].m_compareSenderType = ComparisonType::Contain;
    const BaseSenderEv next("s", "next"), prev("s", "prev"), other("s", "other");
    // Matches is not a pure query here: it also moves the selection, so the order and number of
    // these calls matter. It returns true even when the index is already at its limit and cannot
    // move.
    EXPECT_TRUE(sel.Matches(prev, EventScope::Global, false));
    EXPECT_EQ(sel.GetSelected(), "red") << "at 0 a -1 step stays at 0";
    EXPECT_TRUE(sel.Matches(next, EventScope::Global, false));
    EXPECT_TRUE(sel.Matches(next, EventScope::Global, false));
    // From index 0 the three steps give 1, 2 and again 2, as the list has three ids.
    EXPECT_TRUE(sel.Matches(next, EventScope::Global, false));
    EXPECT_EQ(sel.GetSelected(), "blue") << "at 2 a +1 step stays at 2";
    // An event that fits none of the selectors is refused.
    EXPECT_FALSE(sel.Matches(other, EventScope::Global, false));
    sel.m_ids = {"a", "B", "b"};
    sel.SetSelected("b");
    EXPECT_EQ(sel.SelectedIndex(), 2) << "the last equal id";
    sel.SetSelected("zz");
    EXPECT_EQ(sel.SelectedIndex(), 2) << "unchanged when none is equal";

    // Capturing starts here, so the error count below covers only the empty list.
    platform::LogCapture log;
    SelectArrayEv empty;
    // The same selectors as before, so "next" would match if there were ids; the refusal comes
    // from the empty list alone.
    empty.m_selectEvs = sel.m_selectEvs;
    // The argument is the name that the error must carry, so that the log tells which component
    // has the empty list.
    EXPECT_FALSE(empty.CheckIds("Picture/PtdArrayable"));
    EXPECT_FALSE(empty.Matches(next, EventScope::Global, false));
    EXPECT_FALSE(empty.Matches(next, EventScope::Global, false));
    // With no ids there is nothing to index, and an empty string comes back.
    EXPECT_EQ(empty.GetSelected(), "");
    // Three calls ran into the empty list, yet only one error is logged, which keeps repeated
    // events from flooding the log.
    EXPECT_EQ(log.ErrorCount(), 1) << "reported once";
    EXPECT_TRUE(log.Contains("Picture/PtdArrayable"));
}

}  // namespace
