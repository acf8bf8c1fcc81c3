/*
 * Writes drag reports into the shared journal, with the busy state read at the moment of the drop
 * call.
 */
#include "PtdTouchTestComponents.h"

#include "PtdTestComponents.h"
#include "pretend/objects/PtdObject.h"

namespace ptdtest {

void DragReportJournal::BeginInteraction(PtdObject* obj) { Journal().push_back("Began:" + obj->ObjectId()); }

void DragReportJournal::ProcessInteraction(PtdObject* obj) {
    Journal().push_back("Dropped:" + obj->ObjectId() + (obj->IsInAction() ? ":busy" : ":free"));
}

}  // namespace ptdtest
